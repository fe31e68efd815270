/*
 * Checks how measures are grouped into systems and how wide each is placed. LineBreaker is tested
 * first on made-up minimum widths: choose picks where a line ends, and widths then shares out the
 * room using that line's spare, so the two are called in that order. The whole-layout tests run
 * ScoreLayout::make on real scores, where a width of 740 less 20 at either side leaves 700 usable.
 * Measures per line, pickups, forced breaks and unusable numbers are tried in both halves.
 */
#include <gtest/gtest.h>

#include <limits>
#include <numeric>

#include "LayoutFixtures.h"
#include "engraving/ScoreLayout.h"
#include "engraving/SystemBreaking.h"

namespace skerrowin {
namespace {

using test::measure;
using test::quarters;
using test::tune;

// The measure indices of each system.
std::vector<std::vector<std::int64_t>> lines(const ScoreLayout& layout) {
    std::vector<std::vector<std::int64_t>> result;
    for (const LayoutSystem& s : layout.systems) {
        result.emplace_back();
        for (const LayoutMeasure& m : s.measures) result.back().push_back(m.index);
    }
    return result;
}

// Measures without notes are enough where the minimum widths are supplied by hand or only the
// order and position matter.
Score emptyMeasures(int n) {
    std::vector<Measure> measures(static_cast<std::size_t>(n), Measure(std::vector<Note>{}));
    return tune(2, 4, std::move(measures));
}

// --- Line breaking on made-up minimum widths (usable 700).

struct BreakCase {
    const char* name;
    // One per measure; the score is built with as many measures as there are entries.
    std::vector<double> minimums;
    // Pickups are not counted in this number; 0 sets no count and fills by width.
    std::int64_t perLine;
    // Indices of measures, as in pickups below; a break after measure 1 ends the line at 2.
    std::vector<int> breaksAfter;
    std::vector<int> pickups;
    // Taken from the usable 700 before the measures: 70 leaves 630.
    double indent;
    // The end is one past the last measure. The spare is usable less indent less minimums: 700 -
    // 70 - 600 = 30. It goes negative on an overfull rule line, 700 - 70 - 1600 = -970, but is 0
    // for a filled line that holds one oversized measure.
    SystemLine line;
    // On a rule line these are the minimums times one factor: 300 becomes 300 * 630 / 1300 when
    // the three need 1300 and 630 is free.
    std::vector<double> widths;
};

class LineBreaking : public testing::TestWithParam<BreakCase> {};

// Calls choose for the line from measure 0, then passes that same line on to widths, so an error
// in the spare shows up in both halves of the check.
TEST_P(LineBreaking, ChoosesTheLineAndSharesItsWidth) {
    const BreakCase& c = GetParam();
    // The generated test names carry just an index, since gtest allows no spaces or punctuation
    // there; the trace adds the readable name to a failure.
    SCOPED_TRACE(c.name);
    Score score = emptyMeasures(static_cast<int>(c.minimums.size()));
    score.measuresPerLine = c.perLine;
    for (int i : c.breaksAfter) score.measures[i].breakAfter = true;
    for (int i : c.pickups) score.measures[i].pickup = 8;
    const LineBreaker breaker(score, c.minimums, 700);
    const SystemLine line = breaker.choose(0, c.indent);
    EXPECT_EQ(line.end, c.line.end);
    EXPECT_EQ(line.isRule, c.line.isRule);
    EXPECT_DOUBLE_EQ(line.spare, c.line.spare);
    const std::vector<double> widths = breaker.widths(0, line, c.indent);
    // Must stop on a mismatch, as the loop below indexes both lists.
    ASSERT_EQ(widths.size(), c.widths.size());
    for (std::size_t i = 0; i < widths.size(); ++i) EXPECT_NEAR(widths[i], c.widths[i], 1e-9) << i;
}

// A rule line, set by a break or a count, is kept while indent plus minimums stay within a limit,
// itself included: 700 / 0.4 = 1750 for a break, 700 / 0.7 = 1000 for a count, 700 * 2 = 1400 for
// a count with a pickup. So 70 + 2 * 840 = 1750 is kept and 70 + 2 * 900 = 1870 is filled by width
// instead. A break at the counted end gets the limit of the count: 70 + 1200 = 1270 is over 1000.
// Raising {20, 20, 600} to 40 leaves 630 - 80 = 550 for the last.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreaking,
    testing::Values(
        BreakCase{"fill: join while within usable, share the rest",
                  {300, 300, 300},
                  0,
                  {},
                  {},
                  70,
                  {2, false, 30},
                  {315, 315}},
        BreakCase{"fill: a measure wider than usable stands alone",
                  {900, 100},
                  0,
                  {},
                  {},
                  70,
                  {1, false, 0},
                  {900}},
        BreakCase{"fill: a measure that ends exactly at usable joins",
                  {315, 315, 100},
                  0,
                  {},
                  {},
                  70,
                  {2, false, 0},
                  {315, 315}},
        BreakCase{"fill stops after a break", {100, 100, 100}, 0, {0}, {}, 12, {1, false, 588}, {688}},
        BreakCase{"forced line within usable / 0.4, squeezed to fit",
                  {800, 800, 100},
                  0,
                  {1},
                  {},
                  70,
                  {2, true, -970},
                  {315, 315}},
        BreakCase{"forced line exactly at usable / 0.4 is still the line",
                  {840, 840, 100},
                  0,
                  {1},
                  {},
                  70,
                  {2, true, -1050},
                  {315, 315}},
        BreakCase{"forced line beyond usable / 0.4 is filled instead",
                  {900, 900, 100},
                  0,
                  {1},
                  {},
                  70,
                  {1, false, 0},
                  {900}},
        BreakCase{"forced line stretched",
                  {100, 100, 100, 100},
                  0,
                  {2},
                  {},
                  0,
                  {3, true, 400},
                  {700 / 3.0, 700 / 3.0, 700 / 3.0}},
        BreakCase{"two per line, room to spare", {200, 200, 200}, 2, {}, {}, 70, {2, true, 230}, {315, 315}},
        BreakCase{"two per line, overfull within usable / 0.7",
                  {400, 400, 400},
                  2,
                  {},
                  {},
                  70,
                  {2, true, -170},
                  {315, 315}},
        BreakCase{"two per line beyond usable / 0.7: filled by width",
                  {500, 500},
                  2,
                  {},
                  {},
                  70,
                  {1, false, 130},
                  {630}},
        BreakCase{"a pickup does not count and allows usable * 2",
                  {300, 500, 500, 100},
                  2,
                  {},
                  {0},
                  70,
                  {3, true, -670},
                  {300 * 630 / 1300.0, 500 * 630 / 1300.0, 500 * 630 / 1300.0}},
        BreakCase{"a line with a pickup exactly at usable * 2 is still the line",
                  {300, 500, 530, 100},
                  2,
                  {},
                  {0},
                  70,
                  {3, true, -700},
                  {300 * 630 / 1330.0, 500 * 630 / 1330.0, 530 * 630 / 1330.0}},
        BreakCase{"a pickup further along the line allows usable * 2 as well",
                  {500, 300, 500, 100},
                  2,
                  {},
                  {1},
                  70,
                  {3, true, -670},
                  {500 * 630 / 1300.0, 300 * 630 / 1300.0, 500 * 630 / 1300.0}},
        BreakCase{"a line filled by width keeps a measure narrower than 40",
                  {28, 602, 100},
                  0,
                  {},
                  {},
                  70,
                  {2, false, 0},
                  {28, 602}},
        BreakCase{"a break before the counted end forces the line",
                  {100, 100, 100},
                  3,
                  {1},
                  {},
                  70,
                  {2, true, 430},
                  {315, 315}},
        BreakCase{"a break at the counted end does not force the line",
                  {600, 600, 100},
                  2,
                  {1},
                  {},
                  70,
                  {1, false, 30},
                  {630}},
        BreakCase{"a break at the first measure: single measure, filled",
                  {100, 100, 100},
                  3,
                  {0},
                  {},
                  70,
                  {1, false, 530},
                  {630}},
        BreakCase{"fill stops at the counted end", {100, 100, 100}, 1, {}, {}, 70, {1, false, 530}, {630}},
        BreakCase{"narrow measures of a rule line are raised to 40",
                  {20, 20, 600},
                  3,
                  {},
                  {},
                  70,
                  {3, true, -10},
                  {40, 40, 550}},
        BreakCase{"an absurd measures-per-line takes every measure",
                  {100, 100, 100},
                  INT64_MAX,
                  {},
                  {},
                  70,
                  {3, true, 330},
                  {210, 210, 210}}),
    [](const testing::TestParamInfo<BreakCase>& info) { return "case" + std::to_string(info.index); });

// Fitting 9000 into 700 needs a factor of 0.078; it is held at 0.1, so each 3000 becomes 300 and
// the line is 900 wide, past the edge.
TEST(LineBreaking, AnOverfullRuleLineIsScaledToNoLessThanATenth) {
    const Score score = emptyMeasures(3);
    const LineBreaker breaker(score, {3000, 3000, 3000}, 700);
    // The line is made by hand because choose would not return it: 9000 is beyond every limit for
    // a rule line.
    const std::vector<double> widths = breaker.widths(0, SystemLine{3, true, 700 - 9000}, 0);
    EXPECT_EQ(widths, (std::vector<double>{300, 300, 300}));
    // Narrow measures are raised to 40 only when the others would then overfill the line.
    const LineBreaker narrow(score, {10, 100, 100}, 700);
    // The spare of 0 given here says that the minimums, 110 in all, already fill the line. The
    // widths follow that spare and are not stretched towards 700.
    EXPECT_EQ(narrow.widths(0, SystemLine{2, true, 0}, 0), (std::vector<double>{10, 100}));
    // Not a rule line: the minimums stay, however wide.
    EXPECT_EQ(breaker.widths(0, SystemLine{2, false, 0}, 0), (std::vector<double>{3000, 3000}));
}

// --- Whole layouts.

TEST(SystemLayout, EmptyScoreHasNoSystems) {
    // The width and system height are still filled in without any measures: 86 plus the gap of 14
    // is 100.
    Score score;
    score.measures.clear();
    score.systemGap = 14;
    const ScoreLayout layout = ScoreLayout::make(score, 740);
    EXPECT_TRUE(layout.systems.empty());
    EXPECT_EQ(layout.systemHeight, 100);
    EXPECT_EQ(layout.width, 740);
}

// The breaks after measures 5 and 11 make the third system start at 12, the measure that opens a
// repeat. Tops follow 56 + 10 + k * 106, which gives 66, 172 and 278.
TEST(SystemLayout, IndentsAndTops) {
    Score score = emptyMeasures(20);
    score.systemGap = 20;
    score.topOffset = 10;
    score.measures[12].repeatStart = true;
    score.measures[11].breakAfter = true;
    score.measures[5].breakAfter = true;
    const ScoreLayout layout = ScoreLayout::make(score, 740);
    ASSERT_GE(layout.systems.size(), 3u);
    EXPECT_EQ(layout.systemHeight, 106);
    EXPECT_EQ(layout.topOffset, 10);
    const double tops[] = {66, 172, 278};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(layout.systems[k].top, tops[k]);
        EXPECT_EQ(layout.systems[k].isFirst, k == 0);
    }
    // The left margin of 20 is added to each indent: 20 + 70 here, 20 + 12 below, and 20 + 0 where
    // the line opens with a repeat.
    EXPECT_EQ(layout.systems[0].measures.front().x0, 90);  // indent 70 for clef and time
    EXPECT_EQ(layout.systems[1].measures.front().x0, 32);  // indent 12
    EXPECT_EQ(layout.systems[2].measures.front().index, 12);
    EXPECT_EQ(layout.systems[2].measures.front().x0, 20);  // opens a repeat
}

// Thirty measures fall into systems of 8, 9, 9 and 4. The last is stretched like the others, so
// its four measures are 688 / 4 = 172 wide each.
TEST(SystemLayout, FillingByWidthStretchesEverySystemToTheEdge) {
    const Score score = test::fullMeasures(30);
    const ScoreLayout layout = ScoreLayout::make(score, 740);
    // A full 4/4 measure of four quarters needs 76: (700 - 70) / 76 = 8.3 on
    // the first system, (700 - 12) / 76 = 9.05 on the others.
    EXPECT_EQ(lines(layout).front().size(), 8u);
    EXPECT_EQ(lines(layout)[1].size(), 9u);
    for (const LayoutSystem& s : layout.systems) {
        // The right edge is the layout width less the margin: 740 - 20 = 720.
        EXPECT_NEAR(s.measures.back().x1, 720, 1e-9);  // the last system too
        const double w = s.measures.front().x1 - s.measures.front().x0;
        for (const LayoutMeasure& m : s.measures) {
            EXPECT_NEAR(m.x1 - m.x0, w, 1e-9);  // equal minimums, equal shares
            // Notes are placed after the widths are shared out, so they must stay inside the
            // stretched measure.
            EXPECT_GE(m.notes.front().x, m.x0);
            EXPECT_LT(m.notes.back().x, m.x1);
        }
    }
}

// The pickup rides along uncounted: the first system has five measures, 0 to 4, and the second the
// remaining four.
TEST(SystemLayout, MeasuresPerLineWithAPickup) {
    std::vector<Measure> measures = {measure(quarters(1), 8)};
    for (int i = 0; i < 8; ++i) measures.push_back(measure(quarters(4)));
    Score score = tune(4, 4, std::move(measures));
    score.measuresPerLine = 4;
    const ScoreLayout layout = ScoreLayout::make(score, 740);
    EXPECT_EQ(lines(layout), (std::vector<std::vector<std::int64_t>>{{0, 1, 2, 3, 4}, {5, 6, 7, 8}}));
    for (const LayoutSystem& s : layout.systems) EXPECT_NEAR(s.measures.back().x1, 720, 1e-9);
}

// The break fixes the line at three measures for sparse, ordinary and crowded ones alike. Whether
// the spare is positive or negative, the last measure must end at 740 - 20 = 720.
TEST(SystemLayout, ABreakFillsTheLineExactlyWhateverTheWidths) {
    for (int notesPerMeasure : {1, 4, 20}) {
        std::vector<Measure> measures;
        for (int i = 0; i < 5; ++i) measures.push_back(measure(test::quarters(notesPerMeasure)));
        Score score = tune(4, 4, std::move(measures));
        score.measures[2].breakAfter = true;
        const ScoreLayout layout = ScoreLayout::make(score, 740);
        ASSERT_EQ(lines(layout).front(), (std::vector<std::int64_t>{0, 1, 2})) << notesPerMeasure;
        EXPECT_NEAR(layout.systems[0].measures.back().x1, 720, 1e-9) << notesPerMeasure;
    }
}

// Less the margins, 10 would leave -30, so 200 is used. The first system has 200 - 70 = 130 for
// its one measure, which runs from 90 to 220. The layout still reports the width it was asked for.
TEST(SystemLayout, TinyWidthsStillGetTheUsableFloor) {
    const ScoreLayout narrow = ScoreLayout::make(emptyMeasures(3), 10);  // usable floors at 200
    EXPECT_EQ(narrow.width, 10);
    EXPECT_EQ(lines(narrow).size(), 3u);
    EXPECT_EQ(narrow.systems.front().measures.front().x0, 90);
    EXPECT_EQ(narrow.systems.front().measures.front().x1, 220);
}

TEST(SystemLayout, NarrowMeasuresOfARuleLineArePlacedAtForty) {
    // Twenty-five forced empty pickups need 70 + 25 * 60 = 1570 <= 700 / 0.4:
    // scaled by 630 / 1500 each would be 25.2 wide; they are placed at 40,
    // overhanging the line.
    Score score = emptyMeasures(25);
    // The pickups give the minimum of 60 counted on above, and the break is what holds the line
    // together: 1570 is within 1750 but over the 1400 that a pickup alone allows.
    for (Measure& m : score.measures) m.pickup = 8;
    score.measures[24].breakAfter = true;
    const ScoreLayout layout = ScoreLayout::make(score, 740);
    ASSERT_EQ(lines(layout).size(), 1u);
    // At 40 each the measures cover 1000 where 630 is free. The width floor wins over the line's
    // edge.
    for (const LayoutMeasure& m : layout.systems[0].measures) EXPECT_EQ(m.x1 - m.x0, 40);
}

// A gap or offset that is not finite counts as 0, leaving the bare system height of 86. The width
// has to be replaced as well, or one bad value would spread into every x and top.
TEST(SystemLayout, DocumentValuesThatAreNotNumbersAreGuarded) {
    Score score = test::fullMeasures(12);
    score.systemGap = std::nan("");
    score.topOffset = HUGE_VAL;
    for (double width : {std::nan(""), HUGE_VAL, -HUGE_VAL, 0.0, -50.0}) {
        const ScoreLayout layout = ScoreLayout::make(score, width);
        EXPECT_TRUE(std::isfinite(layout.width));
        EXPECT_EQ(layout.systemHeight, 86);
        EXPECT_EQ(layout.topOffset, 0);
        for (const LayoutSystem& s : layout.systems) {
            EXPECT_TRUE(std::isfinite(s.top));
            for (const LayoutMeasure& m : s.measures) EXPECT_TRUE(std::isfinite(m.x1));
        }
    }
}

TEST(SystemLayout, CountedEndSkipsPickupsAndStopsAtTheTuneEnd) {
    // Eight measures; 0, 3, 4 and 7 are pickups, so 1, 2, 5 and 6 count.
    struct Case {
        const char* name;
        std::int64_t perLine;
        std::int64_t start;
        std::int64_t end;
    };
    // The end falls right after the last counted measure, so a pickup that follows it opens the
    // next line. From 2 with two a line, 2 counts, 3 and 4 are passed over and 5 counts, which
    // gives 6. From 1 with five a line, just 1, 2, 5 and 6 count, so the end is 8.
    const Case cases[] = {
        {"a pickup start counts nothing itself", 2, 0, 3},
        {"a counted start needs one more", 2, 1, 3},
        {"pickups inside the line are passed over", 2, 2, 6},
        {"no counted measure left: the tune's end", 2, 6, 8},
        {"the last measure, a pickup", 2, 7, 8},
        {"one a line from a pickup takes the next counted one", 1, 0, 2},
        {"one a line from a counted measure is that measure", 1, 2, 3},
        {"more than the tune holds", 5, 1, 8},
        {"the largest count", std::numeric_limits<std::int64_t>::max(), 0, 8},
    };
    Score score = emptyMeasures(8);
    for (int i : {0, 3, 4, 7}) score.measures[i].pickup = 8;
    for (const Case& c : cases) {
        score.measuresPerLine = c.perLine;
        // The minimums are fillers; countedEnd depends on the pickups and the count. With the
        // largest count, adding it to the start would overflow, so the walk has to stop at the
        // last measure.
        const LineBreaker breaker(score, std::vector<double>(8, 100), 700);
        EXPECT_EQ(breaker.countedEnd(c.start), c.end) << c.name;
    }
}

// Mixes a count, a pickup, a break and a repeat so that lines end for different reasons. Joining
// the systems and comparing with 0 to 39 shows a lost, doubled or swapped measure at once.
TEST(SystemLayout, EveryMeasureIsPlacedOnceInOrder) {
    Score score = test::fullMeasures(40);
    score.measuresPerLine = 3;
    score.measures[3].pickup = 16;
    score.measures[7].breakAfter = true;
    score.measures[20].repeatStart = true;
    std::vector<std::int64_t> seen;
    for (const auto& line : lines(ScoreLayout::make(score, 740)))
        seen.insert(seen.end(), line.begin(), line.end());
    std::vector<std::int64_t> expected(40);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace skerrowin
