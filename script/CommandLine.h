#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The command-line option dispatch: a table of options, each with the number
// of arguments that must follow it, walked in order; the first option that
// applies selects its mode. Pure: nothing runs until the caller runs the mode.
namespace skerrowin::CommandLine {

// What an applying option found in the argument list.
struct Invocation {
    std::vector<std::string> arguments;  // the whole list, program path first
    std::size_t position = 0;            // index of the option's first occurrence
    std::vector<std::string> values;     // the elements that follow it, as many as it takes
};

// A mode bound to its arguments, ready to run.
using ModeRun = std::function<void()>;

// One row of the option table. `bind` turns the invocation into the mode's
// run; it gives none when the option's own further conditions fail, and the
// dispatch then goes on with the next row.
struct Option {
    std::string_view name;
    std::size_t argumentCount = 0;
    std::function<std::optional<ModeRun>(const Invocation&)> bind;
    // The mode measures or draws no text or glyph and writes no PDF, so it
    // runs without the GUI application, whose fonts take long to set up.
    bool drawsNothing = false;
};

// A row whose mode always applies once its arguments are present.
Option option(std::string_view name, std::size_t argumentCount, std::function<void(const Invocation&)> mode);

// The first occurrence of `name` (whole, case-sensitive, index 0 included)
// when `argumentCount` elements follow it; nothing otherwise. A later
// repetition is never looked at.
std::optional<Invocation> find(const std::vector<std::string>& arguments, std::string_view name,
                               std::size_t argumentCount);

// Whether `flag` stands anywhere in the list (whole, case-sensitive): the
// flags some modes read select nothing themselves.
bool present(const std::vector<std::string>& arguments, std::string_view flag);

// A row marked as drawing nothing.
Option drawingNothing(Option row);

// The mode the dispatch chose, and whether it draws nothing (Option::drawsNothing).
struct Choice {
    ModeRun run;
    bool drawsNothing = false;
};

// The run of the first row in table order that applies; nothing when none does.
std::optional<Choice> choose(const std::vector<std::string>& arguments, const std::vector<Option>& table);

// The elements after the program path that are neither the name of an option
// of `table` nor one of the elements that follow such a name as its arguments
// (as many as it takes, fewer at the end of the list), in their order: the
// files the desktop hands to the windowed application.
std::vector<std::string> operands(const std::vector<std::string>& arguments,
                                  const std::vector<Option>& table);

}  // namespace skerrowin::CommandLine
