#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Score.h"
#include "script/CommandLine.h"

// "--demo-tail DOCUMENT MEASURE [MARK=N ...]": the playing order of a tune
// after the end of one measure has become a first-time version.
namespace skerrowin::DemoTail {

// The option's further test: the document can be read and decoded, and the
// measure is a decimal integer naming one of its measures. The mode bound to
// them when all hold; nothing otherwise, and the dispatch goes on.
std::optional<CommandLine::ModeRun> bind(const CommandLine::Invocation& call);

// Makes the notes from the last note of measure m to its end the first-time
// version (a refusal leaves the tune as it was), applies the marks that
// follow the option's arguments ("end=N" an end repeat, "e1=N" and "e2=N" a
// first- or second-time ending on measure N; other elements are ignored) and
// prints "battute suonate:" and the measure of each played note ("7v1" for
// one of a version). A mark naming no measure ends the mode without a line.
// `position` is the option's index in `arguments`.
void run(const Score& score, std::int64_t m, const std::vector<std::string>& arguments, std::size_t position);

}  // namespace skerrowin::DemoTail
