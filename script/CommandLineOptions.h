#pragma once

#include <vector>

#include "script/CommandLine.h"

namespace skerrowin {

// The developer options, in the order the dispatch tests them, each bound to
// its mode. Every mode handles its own bad input and returns normally.
const std::vector<CommandLine::Option>& commandLineOptions();

}  // namespace skerrowin
