/*
 * Checks how a command line is matched against a table of options, first on a small table built
 * here and then on the real one. The fixture's bindings write what they were called with into one
 * shared member, so a test sees which row won and what it received. A dispatch clears that member,
 * lets the table choose and runs the choice, if there is one. Separate tests look at the search
 * for one option, at the arguments left over as operands, and at the rows and order of the real
 * table.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "script/CommandLine.h"
#include "script/CommandLineOptions.h"

namespace skerrowin {
namespace {

using CommandLine::Invocation;
using CommandLine::Option;

// What ran: the option's name, its position and its values.
struct Ran {
    std::string name;
    std::size_t position = 0;
    std::vector<std::string> values;
    bool operator==(const Ran&) const = default;
};

// A table in the shape of the real one: "--one" takes 1 argument, "--two"
// takes 2, "--checked" takes 1 but applies only when its value is "ok",
// "--none" takes none. The modes record what they were run with.
class Dispatch : public ::testing::Test {
protected:
    // Written only when a chosen mode runs; empty after a dispatch means that nothing applied.
    std::optional<Ran> ran;

    // The lambda keeps `name` as a view, so the text must outlive the option; the string literals
    // passed by table() do.
    Option recording(std::string_view name, std::size_t count) {
        return CommandLine::option(name, count, [this, name](const Invocation& call) {
            ran = Ran{std::string(name), call.position, call.values};
        });
    }

    std::vector<Option> table() {
        // A binding works in two steps: it either refuses with nullopt, or returns the run to be
        // started later. The inner lambda copies `call`, because it runs after the binding has
        // returned.
        Option checked{"--checked", 1, [this](const Invocation& call) -> std::optional<CommandLine::ModeRun> {
                           if (call.values[0] != "ok") return std::nullopt;
                           return [this, call] { ran = Ran{"--checked", call.position, call.values}; };
                       }};
        return {recording("--one", 1), recording("--two", 2), checked, recording("--none", 0)};
    }

    std::optional<Ran> dispatch(const std::vector<std::string>& arguments) {
        ran.reset();
        if (const auto choice = CommandLine::choose(arguments, table())) choice->run();
        return ran;
    }
};

TEST_F(Dispatch, FollowsTheRulesOfPositionArgumentsAndTableOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::optional<Ran> expected;
    };
    // In the repetition case the first "--two" stands at position 2 and takes the two arguments
    // behind it, "a" and the second "--two"; "b" and "c" stay unused. In the refused case
    // "--checked" comes earlier in the table, but "bad" makes it decline, so "--none" at position
    // 3 runs.
    const std::vector<Case> cases{
        {"no arguments", {"prog"}, std::nullopt},
        {"option last, its argument missing", {"prog", "--one"}, std::nullopt},
        {"another option taken as the argument", {"prog", "--one", "--none"}, Ran{"--one", 1, {"--none"}}},
        {"table order beats list order", {"prog", "--none", "--one", "x"}, Ran{"--one", 2, {"x"}}},
        {"only the first occurrence counts", {"prog", "--one", "x", "--one", "y"}, Ran{"--one", 1, {"x"}}},
        {"first occurrence takes the repetition as argument",
         {"prog", "junk", "--two", "a", "--two", "b", "c"},
         Ran{"--two", 2, {"a", "--two"}}},
        {"short of arguments: skipped, the next option applies",
         {"prog", "--none", "--two", "a"},
         Ran{"--none", 1, {}}},
        {"other letter case and joined arguments match nothing",
         {"prog", "--ONE", "x", "--one=x", "--None"},
         std::nullopt},
        {"the program path is searched too", {"--none"}, Ran{"--none", 0, {}}},
        {"a refused binding passes on to the next option",
         {"prog", "--checked", "bad", "--none"},
         Ran{"--none", 3, {}}},
        {"an accepted binding runs", {"prog", "--none", "--checked", "ok"}, Ran{"--checked", 2, {"ok"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(dispatch(c.arguments), c.expected) << c.what;
}

TEST_F(Dispatch, HandsTheModeTheWholeArgumentList) {
    std::vector<std::string> arguments{"prog", "--tie-same", "--two", "a", "b", "tail"};
    const std::optional<Invocation> found = CommandLine::find(arguments, "--two", 2);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->arguments, arguments);
    EXPECT_EQ(found->position, 2u);
    EXPECT_EQ(found->values, (std::vector<std::string>{"a", "b"}));
}

// With the option at position 1, adding the largest size_t would wrap to 0 and look as if it
// fitted a list of three. The empty list has no position at all, even for a count of 0.
TEST_F(Dispatch, AnArgumentCountBeyondTheListNeverWrapsAround) {
    const std::vector<std::string> arguments{"prog", "--one", "x"};
    EXPECT_FALSE(CommandLine::find(arguments, "--one", std::numeric_limits<std::size_t>::max()));
    EXPECT_FALSE(CommandLine::find({}, "--one", 0));
}

TEST_F(Dispatch, OperandsAreTheArgumentsOfNoOption) {
    using Texts = std::vector<std::string>;
    struct Case {
        const char* what;
        Texts arguments;
        Texts expected;
    };
    // Unlike the choice of a mode, an option short of arguments still uses up what follows:
    // "--two" takes the lone "b", leaving "a". An option name already taken as an argument opens
    // nothing: after "--one" has taken "--two", "a" is free.
    const std::vector<Case> cases{
        {"nothing but the program", {"prog"}, {}},
        {"files in their order", {"prog", "b.skwin", "a.skwin"}, {"b.skwin", "a.skwin"}},
        {"the program path is never a file", {"prog.skwin"}, {}},
        {"an option's arguments are not files", {"prog", "--one", "x", "y"}, {"y"}},
        {"an option short of arguments takes what there is", {"prog", "a", "--two", "b"}, {"a"}},
        {"an option taken as another's argument", {"prog", "--one", "--two", "a"}, {"a"}},
        {"a repeated option takes its arguments again", {"prog", "--one", "x", "--one", "y", "z"}, {"z"}},
        {"what no row names is a file", {"prog", "--ONE", "--one=x"}, {"--ONE", "--one=x"}},
        {"an option without arguments", {"prog", "--none", "a"}, {"a"}},
    };
    for (const Case& c : cases) EXPECT_EQ(CommandLine::operands(c.arguments, table()), c.expected) << c.what;
}

TEST(CommandLineOptions, TestsTheOptionsInTheirOrderWithTheirArgumentCounts) {
    // The names are copied into strings and the pairs compared as a list, so a changed order fails
    // as surely as a changed count.
    std::vector<std::pair<std::string, std::size_t>> rows;
    for (const Option& row : commandLineOptions())
        rows.emplace_back(std::string(row.name), row.argumentCount);
    const std::vector<std::pair<std::string, std::size_t>> expected{
        {"--edit-script", 3},     {"--demo-pdf", 1},          {"--demo-tail", 2},
        {"--demo-tail-blank", 2}, {"--demo-triplet-beam", 1}, {"--demo-triplet-quarter", 1},
        {"--demo-remove", 0},     {"--demo-gde", 0},          {"--score-pdf", 2},
        {"--bww-test", 1},        {"--bww-pdf", 2},           {"--bww-arrange", 4},
        {"--arrange-test", 4},    {"--demo-order", 0},        {"--demo-drag", 0},
        {"--demo-menu", 0},       {"--demo-play", 0}};
    EXPECT_EQ(rows, expected);
}

}  // namespace
}  // namespace skerrowin
