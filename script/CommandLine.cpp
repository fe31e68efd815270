/*
 * Matches the argument list against a table of options and picks at most one mode. choose() asks
 * find() about each row in table order, passes the invocation it gets to the row's bind, and
 * returns the first run that comes back, without calling it. operands() goes the other way, from
 * the arguments to the rows, and collects what no option claims. Nothing is kept between calls.
 */
#include "script/CommandLine.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace skerrowin::CommandLine {

Option option(std::string_view name, std::size_t argumentCount, std::function<void(const Invocation&)> mode) {
    // The run holds its own copies of the mode and the invocation, since the invocation built in
    // choose() is gone by the time the run is called.
    return {name, argumentCount,
            [mode = std::move(mode)](const Invocation& invocation) -> std::optional<ModeRun> {
                return [mode, invocation] { mode(invocation); };
            }};
}

std::optional<Invocation> find(const std::vector<std::string>& arguments, std::string_view name,
                               std::size_t argumentCount) {
    const auto found = std::find(arguments.begin(), arguments.end(), name);
    if (found == arguments.end()) return std::nullopt;
    // The difference below counts the name itself: with 4 elements and the name at index 2 it is
    // 2, so one argument fits and two do not.
    const auto position = static_cast<std::size_t>(std::distance(arguments.begin(), found));
    // Written as a subtraction: position + argumentCount could wrap around.
    if (argumentCount >= arguments.size() - position) return std::nullopt;
    Invocation invocation{arguments, position, {}};
    invocation.values.assign(found + 1, found + 1 + static_cast<std::ptrdiff_t>(argumentCount));
    return invocation;
}

bool present(const std::vector<std::string>& arguments, std::string_view flag) {
    return std::find(arguments.begin(), arguments.end(), flag) != arguments.end();
}

Option drawingNothing(Option row) {
    row.drawsNothing = true;
    return row;
}

std::optional<Choice> choose(const std::vector<std::string>& arguments, const std::vector<Option>& table) {
    for (const Option& row : table) {
        const std::optional<Invocation> invocation = find(arguments, row.name, row.argumentCount);
        if (!invocation) continue;
        if (std::optional<ModeRun> run = row.bind(*invocation))
            return Choice{std::move(*run), row.drawsNothing};
    }
    return std::nullopt;
}

std::vector<std::string> operands(const std::vector<std::string>& arguments,
                                  const std::vector<Option>& table) {
    std::vector<std::string> found;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        // Unlike in find(), a repeated name is recognised again, and a name short of arguments
        // takes what is left: with 5 elements, a name at index 3 that wants 3 skips only index 4.
        const auto row = std::find_if(table.begin(), table.end(),
                                      [&](const Option& option) { return option.name == arguments[i]; });
        if (row == table.end()) {
            found.push_back(arguments[i]);
            continue;
        }
        // Skips the option's arguments; written so that it cannot wrap around.
        i += std::min(row->argumentCount, arguments.size() - 1 - i);
    }
    return found;
}

}  // namespace skerrowin::CommandLine
