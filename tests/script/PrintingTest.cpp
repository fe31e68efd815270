/*
 * Pins the exact text that Printing gives for reals, enum values, lists and tables, and how whole
 * lines are joined from such items. Most cases compare against a literal string, so a change of
 * one space or quote fails; the extreme reals are parsed back instead. The later line tests build
 * on the item forms checked before them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/Measure.h"
#include "model/Ornament.h"
#include "model/Pitch.h"
#include "script/Printing.h"

namespace skerrowin {
namespace {

TEST(Printing, RealsTakeTheShortestFormThatReadsBackWithADigitAfterThePoint) {
    // Large and small magnitudes are spelled out without an exponent, and negative zero keeps its
    // sign. Only nan and the infinity go without a point.
    const std::vector<std::pair<double, std::string>> cases{
        {412.0, "412.0"},
        {0.5, "0.5"},
        {0.1, "0.1"},
        {80.0, "80.0"},
        {-3.0, "-3.0"},
        {-0.0, "-0.0"},
        {626.6666666666666, "626.6666666666666"},
        {1e21, "1000000000000000000000.0"},
        {1e-7, "0.0000001"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    // Comparing text lets the NaN case pass, since a NaN never equals itself as a double.
    for (const auto& [value, text] : cases) EXPECT_EQ(Printing::real(value), text) << text;
}

TEST(Printing, RealsReadBackAsTheSameValueAtTheExtremes) {
    // 0.1 + 0.2 is 0.30000000000000004, so rounding to fewer digits would read back as 0.3,
    // another double.
    for (double value : {std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                         std::numeric_limits<double>::denorm_min(), 0.1 + 0.2, 783.3333333333334}) {
        const std::string text = Printing::real(value);
        EXPECT_NE(text.find('.'), std::string::npos) << text;
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
}

TEST(Printing, ItemsOfEveryKind) {
    EXPECT_EQ(Printing::item(true), "true");
    EXPECT_EQ(Printing::item(false), "false");
    EXPECT_EQ(Printing::item(std::int64_t{-42}), "-42");
    EXPECT_EQ(Printing::item("misure suonate:"), "misure suonate:");
    EXPECT_EQ(Printing::item(Pitch::lowA), "lowA");
    EXPECT_EQ(Printing::item(Value::thirtysecond), "thirtysecond");
    EXPECT_EQ(Printing::item(Ornament::gde), "gde");
    EXPECT_EQ(Printing::item(Barline::double_), "double");
    EXPECT_EQ(Printing::item(std::vector<std::int64_t>{}), "[]");
    EXPECT_EQ(Printing::item(std::vector<std::int64_t>{0, 0, 1}), "[0, 0, 1]");
    // Strings are quoted inside a list, though a string on its own is printed bare.
    EXPECT_EQ(Printing::item(std::vector<std::string>{"7:1", "9:2"}), "[\"7:1\", \"9:2\"]");
    EXPECT_EQ(Printing::item(std::vector<Pitch>{Pitch::highG, Pitch::f}), "[highG, f]");
    EXPECT_EQ(Printing::item(std::vector<double>{0.5, 2}), "[0.5, 2.0]");
    EXPECT_EQ(Printing::item(std::vector<bool>{true, false}), "[true, false]");
    EXPECT_EQ(Printing::item(std::vector<std::vector<std::int64_t>>{{0, 1}, {}, {2}}), "[[0, 1], [], [2]]");
    EXPECT_EQ(Printing::item(std::vector<std::vector<std::string>>{{"a"}}), "[[\"a\"]]");
    EXPECT_EQ(Printing::table(std::map<std::string, std::int64_t>{}), "[:]");
    // The map orders its keys by character code, so X comes before ^ whatever the order of
    // insertion.
    EXPECT_EQ(Printing::table(std::map<std::string, std::int64_t>{{"^3", 2}, {"X_4", 1}}),
              "[\"X_4\": 1, \"^3\": 2]");
}

TEST(Printing, ALineSeparatesItsItemsBySingleSpacesEvenAroundEmptyOnes) {
    EXPECT_EQ(Printing::line("tempo", 80.0, std::vector<int>{1}), "tempo 80.0 [1]");
    EXPECT_EQ(Printing::line("battute suonate:", ""), "battute suonate: ");
    // Three items take two separators, so the empty ends leave a space on each side.
    EXPECT_EQ(Printing::line("", "x", ""), " x ");
    std::ostringstream out;
    // The label's own trailing space adds to the separator, hence two spaces in the result.
    Printing::printTo(out, "dopo: ", std::vector<std::vector<std::int64_t>>{{0}});
    Printing::printTo(out, "finished=", false);
    EXPECT_EQ(out.str(), "dopo:  [[0]]\nfinished= false\n");
}

}  // namespace
}  // namespace skerrowin
