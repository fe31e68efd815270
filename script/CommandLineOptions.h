#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "playback/AudioOutput.h"
#include "script/CommandLine.h"

namespace skerrowin {

// What the modes need of the platform, handed in by the program: the sound
// device of --demo-play (missing, or a null result: silence).
struct ModeServices {
    std::function<std::unique_ptr<AudioOutput>()> audioOutput;
};

// The developer options, in the order the dispatch tests them, each bound to
// its mode. Every mode handles its own bad input and returns normally.
std::vector<CommandLine::Option> commandLineOptions(const ModeServices& services = {});

}  // namespace skerrowin
