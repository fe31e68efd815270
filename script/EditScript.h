#pragma once

#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The edit-script runner: applies a JSON list of editing operations to a tune
// read from a document, through a store with headless services, as a user
// would in the document window, and writes the resulting state (StateDump).
// Unusable input ends a run in order: no further operation, no state file,
// nothing printed. Main thread.
namespace skerrowin::EditScript {

// A script may not grow the tune beyond this many measures: an operation that
// leaves more (and more than before it) ends the run.
inline constexpr std::int64_t maxMeasures = 10'000;
// Longer scripts end the run before their first operation.
inline constexpr std::size_t maxOperations = 100'000;
inline constexpr qint64 maxScriptBytes = 16 << 20;
// Operations are objects in a list; a script whose arrays and objects nest
// deeper than this (inside members too) ends the run before its first operation.
inline constexpr int maxNesting = 64;

// The state file's text after applying `script` to the document `document`
// (both file contents); nothing when the run ends early.
std::optional<std::string> stateAfter(std::string_view document, std::string_view script);

// Reads the document (at most UserFiles::maxReadBytes, as every document)
// and the script (at most maxScriptBytes), runs, and writes the state file at
// `output` atomically. Paths are file-system paths, relative ones taken from
// the working directory. A run that ends early, or a state file that cannot
// be written, leaves `output` as it was.
void run(const std::string& input, const std::string& script, const std::string& output);

}  // namespace skerrowin::EditScript
