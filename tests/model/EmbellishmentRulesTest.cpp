/*
 * Checks the ornament rules against tables written out by hand: which ornament may stand on which
 * pitch after which previous note, how birls adapt, which choices a note offers, and the menu keys
 * and names. The rule tables are compact strings of pitch letters, decoded by small helpers and
 * compared with Ornaments::allows for every combination. Other tests go through chosen cases, some
 * asking both Ornaments and a Note whose prevPitch is set first. Totals at the end of two tests
 * catch an ornament that has no row, so a new ornament needs entries here too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ModelFixtures.h"
#include "model/Note.h"
#include "model/Ornament.h"
#include "model/Translations.h"

namespace skerrowin {
namespace {

using O = Ornament;
using P = Pitch;

// Pitches written as letters: G A B C D E F for low G to F, g and a for high
// G and high A. In a previous-note column "_" accepts no previous note and
// "=" a previous note of the same pitch.
constexpr std::string_view letters = "GABCDEFga";
// Stands in the pitch column only. It has no "_", so as a previous-note column it would refuse a
// note with nothing before it.
constexpr std::string_view any = "GABCDEFga";

// Relies on raw pitch values running from 0 for low G to 8 for high A, in the order of the
// letters: d has 4 and gives 'D'.
char letter(P p) { return letters[static_cast<std::size_t>(rawValue(p))]; }

std::string name(P p, std::optional<P> after) {
    return std::string(caseName(p)) + " after " + (after ? std::string(caseName(*after)) : "nothing");
}

// Ten entries, nothing and then the nine pitches; the count of checked cases depends on this
// number.
std::vector<std::optional<P>> everyPrevious() {
    std::vector<std::optional<P>> result{std::nullopt};
    for (P p : allPitches) result.push_back(p);
    return result;
}

// One ornament's rule. Both columns must accept: a pitch missing from the first rules the ornament
// out whatever note came before.
struct RuleRow {
    O ornament;
    std::string_view pitches;
    std::string_view previous;
};

// The rule table as the instrument dictates it; fullStrike follows apart.
const RuleRow ruleRows[] = {
    {O::none, any, "_GABCDEFga"},
    {O::graceG, "GABCDEF", "_GABCDEFg"},
    {O::graceD, "GABC", "_GABCEFga"},
    {O::graceE, "GABCD", "_GABCD"},
    {O::graceHiA, "GABCDEFg", "_GABCDEFga"},
    {O::strike, any, "="},
    {O::doubleStrike, "ABCDEFg", "_GABCDEFga"},
    {O::freeGrace, any, "_GABCDEFga"},
    {O::doubling, any, "_GABCDEFga"},
    {O::halfDoubling, "GABCDEF", "ga"},
    {O::highADoubling, "GABCDEF", "g"},
    {O::throwD, "D", "_GABCDEFga"},
    {O::closeThrowD, "D", "_GABCDEFga"},
    {O::grip, any, "_GABCDEFga"},
    {O::taorluath, any, "_GABCDEFga"},
    {O::darado, "B", "GC"},
    {O::birl, "A", "A"},
    {O::birl4, "A", "_GBCDEFga"},
    {O::birl5, "A", "_GABCDEFg"},
    {O::gde, any, "_GABCDEFga"},
};

// fullStrike: the previous notes accepted on each pitch, low G to high A.
const std::string_view fullStrikePrevious[9] = {
    "", "_GABCDEFga", "_GABCDEFga", "_GABCDEFga", "_GABCDEFga", "a", "a", "GABCDEFga", "",
};

// Reads one previous-note column. An empty column accepts nothing, not even the absence of a
// previous note, and "=" likewise refuses a missing one because it holds no "_".
bool acceptsPrevious(std::string_view column, P pitch, std::optional<P> after) {
    if (!after) return column.find('_') != std::string_view::npos;
    // Has to come before the letter search, which would never find a pitch in "=".
    if (column == "=") return *after == pitch;
    return column.find(letter(*after)) != std::string_view::npos;
}

TEST(EmbellishmentRules, EveryOrnamentPitchAndPreviousNote) {
    int checked = 0;
    for (const RuleRow& row : ruleRows) {
        for (P pitch : allPitches) {
            const bool onPitch = row.pitches.find(letter(pitch)) != std::string_view::npos;
            // Without a previous note as argument, allows answers for the pitch alone; this
            // differs from passing an empty one, which means that nothing precedes.
            EXPECT_EQ(Ornaments::allows(row.ornament, pitch), onPitch)
                << rawValue(row.ornament) << " on " << letter(pitch);
            for (const auto after : everyPrevious()) {
                const bool expected = onPitch && acceptsPrevious(row.previous, pitch, after);
                EXPECT_EQ(Ornaments::allows(row.ornament, pitch, after), expected)
                    << rawValue(row.ornament) << " on " << name(pitch, after);
                ++checked;
            }
        }
    }
    for (P pitch : allPitches) {
        const auto column = fullStrikePrevious[static_cast<std::size_t>(rawValue(pitch))];
        for (const auto after : everyPrevious())
            EXPECT_EQ(Ornaments::allows(O::fullStrike, pitch, after), acceptsPrevious(column, pitch, after))
                << "fullStrike on " << name(pitch, after);
        // For fullStrike the pitch-only answer is narrower than the full rule: on E it is false,
        // yet after high A the strike is allowed there. So it is checked apart from the column.
        const bool pitchRule = rawValue(pitch) >= rawValue(P::lowA) && rawValue(pitch) <= rawValue(P::d);
        EXPECT_EQ(Ornaments::allows(O::fullStrike, pitch), pitchRule) << letter(pitch);
        checked += 10;
    }
    // Each ornament contributes 9 pitches times 10 previous cases. The 20 rows and fullStrike make
    // 21 ornaments, hence 1890 checks; an ornament added without a row breaks the equality.
    EXPECT_EQ(checked, ornamentCount * 9 * 10) << "every ornament has a row";
}

// A plain birl stays only after low A and otherwise becomes birl4; birl5 becomes birl4 only after
// high A. A birl4 is left as it is even after low A, where the rule table refuses it, so the
// closing loop makes its promise for birl alone.
TEST(EmbellishmentRules, BirlAdjustment) {
    const struct {
        O ornament;
        std::optional<P> after;
        O expected;
    } cases[] = {
        {O::birl, P::lowA, O::birl},        {O::birl, P::b, O::birl4},
        {O::birl, std::nullopt, O::birl4},  {O::birl, P::highA, O::birl4},
        {O::birl5, P::highA, O::birl4},     {O::birl5, P::d, O::birl5},
        {O::birl5, std::nullopt, O::birl5}, {O::birl4, P::lowA, O::birl4},
        {O::birl4, P::highA, O::birl4},     {O::grip, P::highA, O::grip},
        {O::doubling, P::b, O::doubling},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ornaments::birlAdjusted(c.ornament, c.after), c.expected)
            << rawValue(c.ornament) << " after " << (c.after ? caseName(*c.after) : "nothing");
    // The store adjusts before it asks the rule: the adjusted birl always fits.
    for (const auto after : everyPrevious())
        EXPECT_TRUE(Ornaments::allows(Ornaments::birlAdjusted(O::birl, after), P::lowA, after))
            << name(P::lowA, after);
}

// Runs over all ornaments, so that a new one wrongly counted into either family is noticed.
TEST(EmbellishmentRules, OrnamentFamilies) {
    for (O o : allOrnaments) {
        EXPECT_EQ(Ornaments::isBirl(o), o == O::birl || o == O::birl4 || o == O::birl5) << rawValue(o);
        EXPECT_EQ(Ornaments::hasStrikeGrace(o), o == O::strike || o == O::fullStrike || o == O::doubleStrike)
            << rawValue(o);
    }
}

// The choice depends on ornament, pitch and previous note together: fullStrike on high G offers it
// after F but not after high A, and on D after high G but not after E.
TEST(EmbellishmentRules, DoubleStrikeChoice) {
    const struct {
        O ornament;
        P pitch;
        std::optional<P> after;
        bool expected;
    } cases[] = {
        {O::doubleStrike, P::f, P::highG, true},      {O::doubleStrike, P::f, P::f, false},
        {O::doubleStrike, P::f, std::nullopt, false}, {O::fullStrike, P::highG, P::f, true},
        {O::fullStrike, P::highG, P::lowG, true},     {O::fullStrike, P::highG, P::highA, false},
        {O::fullStrike, P::highG, P::highG, false},   {O::fullStrike, P::highG, std::nullopt, false},
        {O::fullStrike, P::d, P::highG, true},        {O::fullStrike, P::d, P::e, false},
        {O::strike, P::d, P::highG, false},           {O::doubling, P::d, P::highG, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ornaments::offersFirstGraceChoice(c.ornament, c.pitch, c.after), c.expected)
            << rawValue(c.ornament) << " on " << name(c.pitch, c.after);
        Note note(c.pitch, Value::quarter, false, c.ornament);
        // The Note's methods take no previous note as argument, so it must be set here before they
        // are asked; both routes must then agree.
        note.prevPitch = c.after;
        EXPECT_EQ(note.offersDoubleStrikeChoice(), c.expected)
            << rawValue(c.ornament) << " on " << name(c.pitch, c.after);
    }
}

// The three answers are independent of each other. On F after high G a doubling is half and still
// offers the choice; on D after high A it is half and offers none. On high G after high A it is
// the strike case instead and not half.
TEST(EmbellishmentRules, DoublingVariants) {
    const struct {
        O ornament;
        P pitch;
        std::optional<P> after;
        bool choice;
        bool highGStrike;
        bool half;
    } cases[] = {
        {O::doubling, P::d, P::e, true, false, false},
        {O::doubling, P::d, std::nullopt, true, false, false},
        {O::doubling, P::d, P::highA, false, false, true},
        {O::doubling, P::f, P::highG, true, false, true},
        {O::doubling, P::lowG, P::highA, false, false, true},
        {O::doubling, P::highG, P::highA, true, true, false},
        {O::doubling, P::highG, P::highG, true, false, false},
        {O::doubling, P::highA, P::highA, true, false, false},
        // doublingIsHalf does not look at the ornament.
        {O::grip, P::d, P::highG, false, false, true},
        {O::grip, P::highG, P::highA, false, false, false},
    };
    for (const auto& c : cases) {
        Note note(c.pitch, Value::quarter, false, c.ornament);
        note.prevPitch = c.after;
        EXPECT_EQ(note.offersDoublingChoice(), c.choice)
            << rawValue(c.ornament) << " on " << name(c.pitch, c.after);
        EXPECT_EQ(note.isHighGStrikeCase(), c.highGStrike)
            << rawValue(c.ornament) << " on " << name(c.pitch, c.after);
        EXPECT_EQ(note.doublingIsHalf(), c.half) << rawValue(c.ornament) << " on " << name(c.pitch, c.after);
    }
}

TEST(EmbellishmentRules, MenuOrderAndKeys) {
    const std::pair<O, char> menu[] = {
        {O::none, 'n'},         {O::gde, 'q'},       {O::graceG, 'w'}, {O::graceD, 'e'},
        {O::graceE, 'r'},       {O::graceHiA, 't'},  {O::strike, 'a'}, {O::fullStrike, 's'},
        {O::doubleStrike, 'd'}, {O::doubling, 'f'},  {O::throwD, 'g'}, {O::closeThrowD, 'z'},
        {O::grip, 'x'},         {O::taorluath, 'c'}, {O::darado, 'v'}, {O::birl, 'b'},
    };
    // Must stop the test on a mismatch, since the loop indexes menuOrder by this table's length.
    ASSERT_EQ(Ornaments::menuOrder.size(), std::size(menu));
    for (std::size_t i = 0; i < std::size(menu); ++i) {
        SCOPED_TRACE(std::string(rawValue(menu[i].first)) + " at menu position " + std::to_string(i));
        EXPECT_EQ(Ornaments::menuOrder[i], menu[i].first);
        EXPECT_EQ(Ornaments::key(menu[i].first), menu[i].second);
        EXPECT_EQ(Ornaments::forKey(menu[i].second), menu[i].first) << menu[i].second;
        // The keys list leaves out none, which is first in the menu, so it runs one place behind:
        // keys[0] is 'q' for menu position 1.
        if (i > 0) {
            EXPECT_EQ(Ornaments::keys[i - 1], menu[i].second);
        }
    }
    // These five are absent from the menu: 16 entries with keys and 5 without make up the 21
    // ornaments.
    for (O o : {O::freeGrace, O::halfDoubling, O::highADoubling, O::birl4, O::birl5})
        EXPECT_FALSE(Ornaments::key(o)) << rawValue(o);
    // The length is given explicitly so that the closing null character is tried as well; without
    // it the view would end before it. Capital Q and N show that keys are case-sensitive.
    for (char c : std::string_view("QNhijklmopuy 1?\0", 16)) EXPECT_FALSE(Ornaments::forKey(c)) << int(c);
}

TEST(EmbellishmentRules, DisplayNames) {
    const struct {
        O ornament;
        const char* italian;
        const char* english;
    } cases[] = {
        {O::none, "Nessuno", "None"},
        {O::graceG, "G Gracenote", "G Gracenote"},
        {O::graceD, "D Gracenote", "D Gracenote"},
        {O::graceE, "E Gracenote", "E Gracenote"},
        {O::graceHiA, "HiA Gracenote", "HiA Gracenote"},
        {O::strike, "Simple Strike", "Simple Strike"},
        {O::fullStrike, "Strike", "Strike"},
        {O::doubleStrike, "Double Strike", "Double Strike"},
        {O::freeGrace, "Gracenote libera", "Free gracenote"},
        {O::doubling, "Doubling", "Doubling"},
        {O::halfDoubling, "Half Doubling", "Half Doubling"},
        {O::highADoubling, "HiA Doubling", "HiA Doubling"},
        {O::throwD, "Open throw on D", "Open throw on D"},
        {O::closeThrowD, "Close throw on D", "Close throw on D"},
        {O::grip, "Grip", "Grip"},
        {O::taorluath, "Taorluath", "Taorluath"},
        {O::darado, "Darado", "Darado"},
        {O::birl, "Birl", "Birl"},
        {O::birl4, "Birl a 4", "4-note Birl"},
        {O::birl5, "Birl a 5", "5-note Birl"},
        {O::gde, "G D E", "G D E"},
    };
    // A set, so that a repeated row cannot make up for a missing ornament in the count below.
    std::set<O> covered;
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.ornament));
        EXPECT_EQ(Ornaments::italianTitle(c.ornament), c.italian);
        // The Italian title is itself the key for translation: "it" must give it back unchanged,
        // while "en" replaces it where the names differ, as with "Birl a 4" and "4-note Birl".
        EXPECT_EQ(Translations::translate(Ornaments::italianTitle(c.ornament), "en"), c.english);
        EXPECT_EQ(Translations::translate(Ornaments::italianTitle(c.ornament), "it"), c.italian);
        covered.insert(c.ornament);
    }
    EXPECT_EQ(covered.size(), static_cast<std::size_t>(ornamentCount)) << "every ornament has a name";
    for (O o : allOrnaments) EXPECT_FALSE(Ornaments::italianTitle(o).empty()) << rawValue(o);
}

}  // namespace
}  // namespace skerrowin
