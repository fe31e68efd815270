#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "LayoutFixtures.h"
#include "engraving/MeasureSpacing.h"

namespace skerrowin {
namespace {

using test::measure;
using test::note;
using test::quarters;
using test::tune;

Measure withRepeats(Measure m, bool start, bool end) {
    m.repeatStart = start;
    m.repeatEnd = end;
    return m;
}

TEST(DurationTest, FullMeasuresAndClosingMeasuresOfPickupParts) {
    struct Case {
        const char* name;
        Score score;
        std::int64_t index;
        bool passes;
    };
    const Case cases[] = {
        {"full 4/4", tune(4, 4, {measure(quarters(4))}), 0, true},
        {"overfull", tune(2, 4, {measure(quarters(3))}), 0, true},
        {"short, no pickup anywhere", tune(4, 4, {measure(quarters(3))}), 0, false},
        {"empty", tune(4, 4, {measure({})}), 0, false},
        {"empty, short by exactly the pickup", tune(4, 4, {measure(quarters(4), 32), measure({})}), 1, false},
        {"closing measure of a tune opening with a pickup of 8",
         tune(4, 4, {measure(quarters(1), 8), measure(quarters(4)), measure(quarters(3))}), 2, true},
        {"one beat more missing",
         tune(4, 4, {measure(quarters(1), 8), measure(quarters(4)), measure(quarters(2))}), 2, false},
        {"short before a pickup",
         tune(4, 4, {measure(quarters(4)), measure(quarters(2)), measure(quarters(2), 16)}), 1, true},
        {"the next measure's pickup decides before the first one",
         tune(4, 4, {measure(quarters(1), 8), measure(quarters(2)), measure(quarters(1), 16)}), 1, true},
        {"the last measure, the first pickup of the tune further on",
         tune(4, 4,
              {measure(quarters(4)), measure(quarters(1), 8), measure(quarters(4)), measure(quarters(3))}),
         3, true},
        {"a full pickup measure", tune(4, 4, {measure(quarters(1), 8)}), 0, true},
        {"a short pickup measure", tune(4, 4, {measure(quarters(1), 16)}), 0, false},
        {"out of range", tune(4, 4, {measure(quarters(4))}), 1, false},
        // A denominator of 0 gives no capacity: every measure counts as full.
        {"denominator 0", tune(4, 0, {measure(quarters(1))}), 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MeasureSpacing::passesDurationTest(c.score, c.index), c.passes) << c.name;
}

TEST(DurationTest, AbsurdPickupsDoNotOverflow) {
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    Score score = tune(4, 4, {measure(quarters(2)), measure(quarters(1), huge)});
    EXPECT_FALSE(MeasureSpacing::passesDurationTest(score, 0));
    score.measures[1].pickup = std::numeric_limits<std::int64_t>::min();
    EXPECT_TRUE(MeasureSpacing::passesDurationTest(score, 1));  // over its (negative) capacity
    const ScoreLayout layout = ScoreLayout::make(score, 740);
    EXPECT_EQ(layout.systems.size(), 1u);
}

TEST(MeasureSpacing, MinimumWidths) {
    const Note dotted = note(Pitch::b, Value::quarter, true);
    struct Case {
        const char* name;
        Score score;
        double width;
        double minimum;
    };
    const Case cases[] = {
        {"empty, portrait", tune(2, 4, {measure({})}), 740, 105},
        {"empty, landscape", tune(2, 4, {measure({})}), 1069, 80},
        {"empty, width exactly 900", tune(2, 4, {measure({})}), 900, 105},
        {"empty, width just above 900", tune(2, 4, {measure({})}), 900.5, 80},
        {"empty with both repeats", tune(2, 4, {withRepeats(measure({}), true, true)}), 740, 125},
        {"empty pickup", tune(2, 4, {measure({}, 8)}), 740, 60},
        // Duration spaced: first 8 + 6 + gaps 0 + 16 + 16 + 16 + 14.
        {"full 4/4", tune(4, 4, {measure(quarters(4))}), 740, 76},
        {"full 4/4 with a repeat start", tune(4, 4, {withRepeats(measure(quarters(4)), true, false)}), 740,
         86},
        // Slot spaced: 18 + 32 per quarter.
        {"short 4/4", tune(4, 4, {measure(quarters(3))}), 740, 18 + 96},
        {"short 3/4 with a dotted quarter", tune(3, 4, {measure({dotted})}), 740, 18 + 38},
        // Duration spaced with a gracenote on the second note: gap 16 + 15.
        {"grace inside", tune(2, 4, {measure({test::quarter(), test::quarter(Pitch::b, Ornament::graceG)})}),
         740, 8 + 6 + 16 + 15 + 14},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(MeasureSpacing::minimumWidth(c.score, 0, c.width), c.minimum) << c.name;
}

// A 4/4 measure placed so that its duration room runs from 100 to 300.
LayoutMeasure placeFirst(const Score& score, double x0 = 94, double w = 220) {
    MeasureSpacing::MeasureContent content = MeasureSpacing::measure(score, 0, 740);
    return MeasureSpacing::place(score.measures[0], std::move(content), x0, w, 100);
}

std::vector<double> headXs(const LayoutMeasure& m) {
    std::vector<double> xs;
    for (const LayoutNote& n : m.notes) xs.push_back(n.x);
    return xs;
}

TEST(MeasureSpacing, PlacingByDuration) {
    EXPECT_EQ(headXs(placeFirst(tune(4, 4, {measure(quarters(4))}))),
              (std::vector<double>{108, 158, 208, 258}));
    // A quarter short, before a pickup of 8: its share stays empty after the last head.
    const Score shortTune = tune(4, 4, {measure(quarters(3)), measure(quarters(1), 8)});
    EXPECT_EQ(headXs(placeFirst(shortTune)), (std::vector<double>{108, 162, 216}));
    // A lone whole note is centred between left + 8 and right.
    EXPECT_EQ(headXs(placeFirst(tune(4, 4, {measure({note(Pitch::b, Value::whole)})}))),
              (std::vector<double>{204}));
}

TEST(MeasureSpacing, PlacingBySlots) {
    // Short 4/4 measure, no pickups: slots from x0 + 10, head at cursor + slot - 14 (- 6 dotted).
    const Score score = tune(4, 4, {measure({test::quarter(), note(Pitch::c, Value::quarter, true)})});
    const LayoutMeasure m = placeFirst(score, 0, 200);
    EXPECT_EQ(headXs(m), (std::vector<double>{10 + 32 - 14, 10 + 32 + 38 - 14 - 6}));
    EXPECT_EQ(m.notes[1].y, 100 + 58 - 5 * 3);
    EXPECT_EQ(m.notes[1].index, 1);
    EXPECT_EQ(m.notes[1].measure, 0);
    // Too narrow: the slots shrink to (w - 18) / their sum.
    const LayoutMeasure narrow = placeFirst(score, 0, 53);  // scale 35 / 70 = 0.5
    EXPECT_EQ(headXs(narrow), (std::vector<double>{10 + 16 - 14, 10 + 16 + 19 - 14 - 6}));
    // Repeat signs take 10 each from the room and the first slot starts 10 later.
    Score repeats = score;
    repeats.measures[0] = withRepeats(repeats.measures[0], true, true);
    const LayoutMeasure between = placeFirst(repeats, 0, 73);  // scale (73 - 18 - 20) / 70 = 0.5
    EXPECT_EQ(headXs(between), (std::vector<double>{20 + 16 - 14, 20 + 16 + 19 - 14 - 6}));
}

TEST(MeasureSpacing, NudgesMoveTheNoteOnlyAndNonNumbersAreIgnored) {
    Score score = tune(4, 4, {measure(quarters(4))});
    score.measures[0].notes[1].dx = 5;
    score.measures[0].notes[2].dx = std::nan("");
    score.measures[0].notes[3].dx = -HUGE_VAL;
    EXPECT_EQ(headXs(placeFirst(score)), (std::vector<double>{108, 163, 208, 258}));
}

TEST(MeasureSpacing, SecondTimeCopiesAreSpacedButNotListed) {
    // First time: eighth, eighth, quarter; second time: a quarter. The first
    // two are covered by the second-time quarter, the first-time quarter is
    // copied once into the second-time area.
    std::vector<Note> notes = {note(Pitch::b, Value::eighth), note(Pitch::c, Value::eighth),
                               note(Pitch::d, Value::quarter), note(Pitch::e, Value::quarter)};
    for (int i = 0; i < 3; ++i) notes[i].variant = 1;
    notes[3].variant = 2;
    const Score score = tune(2, 4, {measure(notes)});
    const LayoutMeasure m = placeFirst(score, 0, 300);
    ASSERT_EQ(m.notes.size(), 4u);
    ASSERT_TRUE(m.tail2Placeholder.has_value());
    EXPECT_DOUBLE_EQ(m.tail2Placeholder->b - m.tail2Placeholder->a, 8 + 9);  // one copy, no gracenotes
    // Full 2/4 by its longer version: left 6, right 286, fixed 72, spare 200
    // over the weights 4, 4, 8, 8 and the copy's 8: the copy's head is at 228.
    EXPECT_EQ(headXs(m), (std::vector<double>{14, 55, 96, 162}));
    EXPECT_EQ(*m.tail2Placeholder, (XSpan{228 - 8, 228 + 9}));
    EXPECT_GT(m.tail2Placeholder->a, m.notes.back().x);

    // With a gracenote on the copied note the span opens 8 before it.
    Score graced = score;
    graced.measures[0].notes[2].ornament = Ornament::graceG;
    const LayoutMeasure g = placeFirst(graced, 0, 300);
    EXPECT_DOUBLE_EQ(g.tail2Placeholder->b - g.tail2Placeholder->a, 8 + 15 + 9);

    // An empty second time copies every first-time note; the span runs from
    // the leftmost copy to the rightmost, here reversed by a nudge. Heads by
    // duration at 14, 84, 154, 224; the second copy carries the nudge of -80.
    std::vector<Note> firstOnly = {test::quarter(), test::quarter()};
    for (Note& n : firstOnly) n.variant = 1;
    firstOnly[1].dx = -80;
    const LayoutMeasure reversed = placeFirst(tune(2, 4, {measure(firstOnly)}), 0, 300);
    EXPECT_EQ(headXs(reversed), (std::vector<double>{14, 4}));
    EXPECT_EQ(*reversed.tail2Placeholder, (XSpan{144 - 8, 154 + 9}));

    // Only second-time notes: no copies, no placeholder.
    Score secondOnly = tune(2, 4, {measure(quarters(2))});
    secondOnly.measures[0].notes[1].variant = 2;
    EXPECT_FALSE(placeFirst(secondOnly, 0, 300).tail2Placeholder.has_value());
}

}  // namespace
}  // namespace skerrowin
