/*
 * Checks the scores that the tune templates build and the names the templates go by. A template
 * goes through makeScore, which returns a whole Score, and the tests then read its fields and walk
 * its measures. The fixed templates ignore the time and the count passed in, while custom takes
 * both. Raw values lead back to their templates through fromRaw, and the Italian titles double as
 * keys of the translation table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/Translations.h"
#include "model/TuneTemplate.h"

namespace skerrowin {
namespace {

// The indices, in ascending order, of the measures that have the flag set. The flag comes as a
// pointer to member, so one helper serves both ends of a repeat and its result compares directly
// with a list such as {0, 8}.
std::vector<std::size_t> indicesWhere(const Score& score, bool Measure::*flag) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < score.measures.size(); ++i)
        if (score.measures[i].*flag) out.push_back(i);
    return out;
}

// What one template must produce. The repeat lists hold zero-based measure indices; two empty
// lists mean a tune without repeat marks.
struct TemplateCase {
    TuneTemplate tune;
    const char* raw;
    const char* tuneType;
    TimeSignature time;
    std::size_t measures;
    std::vector<std::size_t> repeatStarts;
    std::vector<std::size_t> repeatEnds;
};

TEST(TuneTemplate, MakesTheTemplateTuneWhateverTimeAndCountArePassed) {
    // Each repeated part is eight measures long: 16 measures make the parts 0 to 7 and 8 to 15,
    // and 32 measures make four parts, the last from 24 to 31.
    const std::vector<std::size_t> two{0, 8};
    const std::vector<std::size_t> twoEnds{7, 15};
    const std::vector<std::size_t> four{0, 8, 16, 24};
    const std::vector<std::size_t> fourEnds{7, 15, 23, 31};
    // march44 is the one row without repeats, although it has 16 measures like the tunes with two
    // repeated parts.
    const TemplateCase cases[] = {
        {TuneTemplate::march2, "march2", "March", {2, 4}, 16, two, twoEnds},
        {TuneTemplate::march, "march", "March", {2, 4}, 32, four, fourEnds},
        {TuneTemplate::retreat, "retreat", "Retreat", {3, 4}, 16, two, twoEnds},
        {TuneTemplate::march44, "march44", "March", {4, 4}, 16, {}, {}},
        {TuneTemplate::march68, "march68", "March", {6, 8}, 32, four, fourEnds},
        {TuneTemplate::march98, "march98", "March", {9, 8}, 16, two, twoEnds},
        {TuneTemplate::strath2, "strath2", "Strathspey", {4, 4}, 16, two, twoEnds},
        {TuneTemplate::strath4, "strath4", "Strathspey", {4, 4}, 32, four, fourEnds},
        {TuneTemplate::reel2, "reel2", "Reel", {2, 2}, 16, two, twoEnds},
        {TuneTemplate::reel4, "reel4", "Reel", {2, 2}, 32, four, fourEnds},
        {TuneTemplate::hornpipe2, "hornpipe2", "Hornpipe", {2, 4}, 16, two, twoEnds},
        {TuneTemplate::hornpipe4, "hornpipe4", "Hornpipe", {2, 4}, 32, four, fourEnds},
        {TuneTemplate::jig2, "jig2", "Jig", {6, 8}, 16, two, twoEnds},
        {TuneTemplate::jig4, "jig4", "Jig", {6, 8}, 32, four, fourEnds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        // No row expects 12/8 or 3 measures, so a template that let either argument through would
        // fail.
        const Score score = TuneTemplates::makeScore(c.tune, false, {12, 8}, 3);
        EXPECT_EQ(TuneTemplates::rawValue(c.tune), c.raw);
        EXPECT_EQ(score.tuneType, c.tuneType);
        // The extra parentheses keep the macro from splitting its argument at the comma inside the
        // braces.
        EXPECT_EQ((TimeSignature{score.timeNumerator, score.timeDenominator}), c.time);
        ASSERT_EQ(score.measures.size(), c.measures);
        EXPECT_EQ(indicesWhere(score, &Measure::repeatStart), c.repeatStarts);
        EXPECT_EQ(indicesWhere(score, &Measure::repeatEnd), c.repeatEnds);
    }
}

TEST(TuneTemplate, NewTuneKeepsTheDefaultsExceptTitleLandscapeAndMeasuresPerLine) {
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        const Score score = TuneTemplates::makeScore(TuneTemplate::march2, landscape, {2, 4}, 16);
        // The title follows the language settled for the whole process, which another test may
        // have fixed already, so the expected text is chosen at run time.
        EXPECT_EQ(score.title, Translations::language() == "en" ? "Untitled" : "Senza titolo");
        EXPECT_EQ(score.landscape, landscape);
        // Four in both orientations: turning the page does not change the number of measures per
        // line.
        EXPECT_EQ(score.measuresPerLine, 4);
        EXPECT_TRUE(score.composer.empty());
        EXPECT_TRUE(score.footerEnabled);
        EXPECT_TRUE(score.footerLeft.empty() && score.footerRight.empty());
        // 0.75 is exact in binary floating point, so plain equality is enough.
        EXPECT_EQ(score.zoom, 0.75);
        EXPECT_EQ(score.systemGap, 0);
        EXPECT_EQ(score.topOffset, 0);
        EXPECT_TRUE(score.textFonts.empty() && score.textStyles.empty() && score.textOffsets.empty());
        EXPECT_TRUE(score.freeTexts.empty());
        for (const Measure& m : score.measures) {
            EXPECT_TRUE(m.notes.empty());
            EXPECT_EQ(m.ending, 0);
            EXPECT_FALSE(m.breakAfter);
            EXPECT_FALSE(m.pickup || m.barline || m.endingText || m.endingLift || m.tailLift);
        }
    }
}

TEST(TuneTemplate, CustomUsesTheGivenTimeAndAtLeastOneMeasure) {
    // Counts below one are raised to one: 0 and -3 both give a single measure. The count is
    // signed, so -3 arrives as a negative number and not as a huge size.
    const std::pair<std::int64_t, std::size_t> counts[] = {{12, 12}, {1, 1}, {0, 1}, {-3, 1}};
    for (const auto& [count, expected] : counts) {
        SCOPED_TRACE("asked for " + std::to_string(count) + " measures");
        const Score score = TuneTemplates::makeScore(TuneTemplate::custom, true, {9, 8}, count);
        EXPECT_EQ(score.measures.size(), expected);
        EXPECT_EQ(score.timeNumerator, 9);
        EXPECT_EQ(score.timeDenominator, 8);
        // Custom names no tune type and, even with 12 measures, marks no repeats.
        EXPECT_EQ(score.tuneType, "");
        EXPECT_TRUE(score.landscape);
        EXPECT_EQ(score.measuresPerLine, 4);
        EXPECT_TRUE(indicesWhere(score, &Measure::repeatStart).empty());
        EXPECT_TRUE(indicesWhere(score, &Measure::repeatEnd).empty());
    }
}

TEST(TuneTemplate, EveryMeasureGetsItsOwnId) {
    // The 0 is ignored, as march brings its own 32 measures. Two scores of the same template must
    // therefore give 64 ids; the set drops duplicates, so an id repeated within one score or
    // shared between the two makes it smaller.
    const Score a = TuneTemplates::makeScore(TuneTemplate::march, false, {2, 4}, 0);
    const Score b = TuneTemplates::makeScore(TuneTemplate::march, false, {2, 4}, 0);
    std::set<Uuid> ids;
    for (const Score* s : {&a, &b})
        for (const Measure& m : s->measures) ids.insert(m.id);
    EXPECT_EQ(ids.size(), a.measures.size() + b.measures.size());
}

TEST(TuneTemplate, RawValuesAndDisplayNamesFollowTheListOrder) {
    ASSERT_EQ(TuneTemplates::all.size(), 15u);
    EXPECT_EQ(TuneTemplates::all.front(), TuneTemplate::march2);
    EXPECT_EQ(TuneTemplates::all.back(), TuneTemplate::custom);
    EXPECT_EQ(TuneTemplates::rawValue(TuneTemplate::custom), "custom");
    // The round trip also shows that no two templates share a raw value, since fromRaw could
    // return only one of them.
    for (TuneTemplate t : TuneTemplates::all)
        EXPECT_EQ(TuneTemplates::fromRaw(TuneTemplates::rawValue(t)), t) << TuneTemplates::rawValue(t);
    // Raw values match exactly. A capital, a space or a bare prefix such as "strath", common to
    // strath2 and strath4, gives no template and not the nearest one.
    for (const char* raw : {"", "March2", "march 2", "custom ", "strath"})
        EXPECT_FALSE(TuneTemplates::fromRaw(raw).has_value()) << raw;

    // The rows stand in list order, each with its Italian title and the English one. Some titles,
    // such as "3/4 Retreat", read the same in both, so for them a missing table entry would not
    // show.
    const std::tuple<TuneTemplate, const char*, const char*> names[] = {
        {TuneTemplate::march2, "2/4 March 2 parti", "2/4 March, 2 parts"},
        {TuneTemplate::march, "2/4 March 4 parti", "2/4 March, 4 parts"},
        {TuneTemplate::retreat, "3/4 Retreat", "3/4 Retreat"},
        {TuneTemplate::march44, "4/4 March 2 parti", "4/4 March, 2 parts"},
        {TuneTemplate::march68, "6/8 March", "6/8 March"},
        {TuneTemplate::march98, "9/8 March 2 parti", "9/8 March, 2 parts"},
        {TuneTemplate::strath2, "4/4 Strathspey 2 parti", "4/4 Strathspey, 2 parts"},
        {TuneTemplate::strath4, "4/4 Strathspey 4 parti", "4/4 Strathspey, 4 parts"},
        {TuneTemplate::reel2, "2/2 Reel 2 parti", "2/2 Reel, 2 parts"},
        {TuneTemplate::reel4, "2/2 Reel 4 parti", "2/2 Reel, 4 parts"},
        {TuneTemplate::hornpipe2, "2/4 Hornpipe 2 parti", "2/4 Hornpipe, 2 parts"},
        {TuneTemplate::hornpipe4, "2/4 Hornpipe 4 parti", "2/4 Hornpipe, 4 parts"},
        {TuneTemplate::jig2, "6/8 Jig 2 parti", "6/8 Jig, 2 parts"},
        {TuneTemplate::jig4, "6/8 Jig 4 parti", "6/8 Jig, 4 parts"},
        {TuneTemplate::custom, "Personalizzato", "Custom"},
    };
    // Has to hold before the loop below uses positions in names as indices into the list. A
    // template added without a row here stops the test.
    ASSERT_EQ(std::size(names), TuneTemplates::all.size());
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(TuneTemplates::all[i], std::get<0>(names[i])) << "list order " << i;
    for (const auto& [t, italian, english] : names) {
        EXPECT_EQ(TuneTemplates::italianTitle(t), italian) << TuneTemplates::rawValue(t);
        EXPECT_EQ(Translations::translate(TuneTemplates::italianTitle(t), "en"), english)
            << TuneTemplates::rawValue(t);
    }
    // Every display name with "parti" has a table entry.
    for (TuneTemplate t : TuneTemplates::all) {
        const std::string name(TuneTemplates::italianTitle(t));
        if (name.find("parti") != std::string::npos) {
            // A text without an entry comes back unchanged, so a result equal to the name means
            // that the entry is missing.
            EXPECT_NE(Translations::translate(name, "en"), name) << name;
        }
    }
}

TEST(TimeSignature, OffersSevenSignaturesInOrder) {
    // The order counts, as arrays compare element by element. The second pair of braces is for the
    // plain array inside std::array.
    const std::array<TimeSignature, 7> expected{{{2, 4}, {3, 4}, {4, 4}, {2, 2}, {6, 8}, {9, 8}, {12, 8}}};
    EXPECT_EQ(TimeSignature::all(), expected);
    EXPECT_EQ(std::count(TimeSignature::all().begin(), TimeSignature::all().end(), TimeSignature{5, 8}), 0);
}

}  // namespace
}  // namespace skerrowin
