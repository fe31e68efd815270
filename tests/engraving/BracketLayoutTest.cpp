// The bracket records of a layout: where each piece of a first- or
// second-time bracket and each tail bracket stands, its hooks, label and
// handle, and the handle hit test the editor drags brackets by.
#include <gtest/gtest.h>

#include "LayoutFixtures.h"
#include "engraving/BracketLayout.h"
#include "engraving/ScoreLayout.h"

namespace skerrowin {
namespace {

using Kind = LayoutBracket::Kind;

// Seven measures of two quarters in 2/4, four on the first line.
Score sevenMeasures() {
    std::vector<Measure> measures;
    for (int i = 0; i < 7; ++i) measures.push_back(test::measure(test::quarters(2)));
    Score score = test::tune(2, 4, std::move(measures));
    score.measures[3].breakAfter = true;
    return score;
}

TEST(BracketLayout, ABracketAcrossSystemsHasOnePiecePerMeasureAndOneHandle) {
    Score score = sevenMeasures();
    for (int i = 2; i <= 4; ++i) score.measures[i].ending = 1;
    score.measures[2].endingLift = 10;
    score.measures[4].endingLift = 30;  // only the first measure's lift counts
    score.measures[2].endingText = "1.-3.";
    const ScoreLayout layout = ScoreLayout::make(score, 740);
    ASSERT_EQ(layout.systems.size(), 2u);
    const LayoutSystem& s0 = layout.systems[0];
    const LayoutSystem& s1 = layout.systems[1];
    ASSERT_EQ(s0.brackets.size(), 2u);
    ASSERT_EQ(s1.brackets.size(), 1u);
    const LayoutBracket& opening = s0.brackets[0];
    const LayoutBracket& running = s0.brackets[1];
    const LayoutBracket& closing = s1.brackets[0];
    EXPECT_EQ(opening.kind, Kind::ending);
    EXPECT_EQ(opening.measure, 2);
    EXPECT_EQ(opening.a, s0.measures[2].x0 + 2);
    EXPECT_EQ(opening.b, s0.measures[2].x1);
    EXPECT_EQ(opening.y, s0.top - 12);
    EXPECT_EQ(opening.y, s0.bracketBase() - 10) << "the editor turns a handle's height into a lift by this";
    EXPECT_EQ(opening.hookBottom, s0.top + 13);
    EXPECT_TRUE(opening.hookAtA);
    EXPECT_FALSE(opening.hookAtB);
    EXPECT_EQ(opening.label, "1.-3.");
    EXPECT_TRUE(opening.hasHandle());
    EXPECT_EQ(opening.handle(), QPointF(opening.a, opening.y));
    EXPECT_EQ(opening.rect(), QRectF(QPointF(opening.a, s0.top - 12), QPointF(opening.b, s0.top + 13)));
    // Runs on to the line's end, and continues from the next line's first
    // measure without hook or label, at the height of the first measure.
    EXPECT_EQ(running.b, s0.measures[3].x1);
    EXPECT_FALSE(running.hookAtA || running.hookAtB || running.hasHandle());
    EXPECT_EQ(closing.measure, 4);
    EXPECT_EQ(closing.a, s1.measures[0].x0);
    EXPECT_EQ(closing.b, s1.measures[0].x1 - 2);
    EXPECT_EQ(closing.y, s1.top - 12);
    EXPECT_FALSE(closing.hookAtA);
    EXPECT_TRUE(closing.hookAtB);
    EXPECT_FALSE(closing.hasHandle());
}

TEST(BracketLayout, LabelsAndTheBracketThatOpensASystem) {
    Score score = sevenMeasures();
    score.measures[4].ending = 2;  // first measure of the second line
    score.measures[5].ending = 2;
    score.measures[6].ending = 3;
    score.measures[6].endingLift = std::nan("");  // counts as no lift
    const ScoreLayout layout = ScoreLayout::make(score, 740);
    const std::vector<LayoutBracket>& brackets = layout.systems.at(1).brackets;
    ASSERT_EQ(brackets.size(), 3u);
    EXPECT_EQ(brackets[0].a, 20) << "a bracket opening a system starts at the staff's edge";
    EXPECT_EQ(brackets[0].label, "2.");
    EXPECT_FALSE(brackets[1].label.has_value());
    EXPECT_EQ(brackets[2].label, "3.");
    EXPECT_EQ(brackets[2].y, layout.systems[1].top - 2);
}

// One measure of 2/4 with an in-measure variant: a common eighth, the
// given first-time notes, then the second-time ones.
Score withTail(std::vector<Note> first, std::vector<Note> second) {
    std::vector<Note> notes = {test::note(Pitch::c, Value::eighth)};
    for (Note& n : first) {
        n.variant = 1;
        notes.push_back(n);
    }
    for (Note& n : second) {
        n.variant = 2;
        notes.push_back(n);
    }
    return test::tune(2, 4, {test::measure(notes)});
}

TEST(BracketLayout, TailBracketsSpanTheirVersionsAndOpenWithTheirHandles) {
    const Note eighth = test::note(Pitch::b, Value::eighth);
    Score score = withTail({eighth, eighth}, {test::note(Pitch::d, Value::eighth, false, Ornament::graceG)});
    score.measures[0].tailLift = 6;
    const ScoreLayout layout = ScoreLayout::make(score, 740);
    const LayoutSystem& system = layout.systems.at(0);
    const LayoutMeasure& m = system.measures.at(0);
    ASSERT_EQ(system.brackets.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "first time" : "second time");
        const LayoutBracket& bracket = system.brackets[k];
        EXPECT_EQ(bracket.kind, Kind::tail);
        EXPECT_EQ(bracket.measure, 0);
        EXPECT_EQ(bracket.y, system.top - 8);
        EXPECT_TRUE(bracket.hookAtA && bracket.hookAtB);
        EXPECT_EQ(bracket.label, std::to_string(k + 1) + ".");
        EXPECT_LT(bracket.a, bracket.b);
    }
    // The first-time bracket runs from 8 before its first head to 9 after its
    // last; the second opens 8 before its gracenote and takes in the copy of
    // the first-time note that fills the second-time area.
    EXPECT_EQ(system.brackets[0].a, m.notes[1].x - 8);
    EXPECT_EQ(system.brackets[0].b, m.notes[2].x + 9);
    EXPECT_EQ(system.brackets[1].a, m.notes[3].graceXs.front() - 8);
    ASSERT_TRUE(m.tail2Placeholder.has_value());
    EXPECT_EQ(system.brackets[1].b, m.tail2Placeholder->b);
}

TEST(BracketLayout, OverlappingTailBracketsMeetHalfway) {
    // Hand-placed heads at 60, 75 and 90: the first version ends at 75 + 9,
    // the second starts at 90 - 8; they meet at 83, 1.5 either side.
    Score score = withTail({test::note(Pitch::b, Value::eighth)}, {test::note(Pitch::b, Value::eighth)});
    LayoutSystem system;
    system.top = 100;
    LayoutMeasure measure;
    measure.x0 = 40;
    measure.x1 = 200;
    for (std::size_t i = 0; i < 3; ++i) {
        LayoutNote laid;
        laid.note = score.measures[0].notes[i];
        laid.index = static_cast<std::int64_t>(i);
        laid.x = 60.0 + 15 * static_cast<double>(i);
        measure.notes.push_back(laid);
    }
    system.measures = {measure};
    const std::vector<LayoutBracket> brackets = BracketLayout::of(score, system);
    ASSERT_EQ(brackets.size(), 2u);
    EXPECT_EQ(brackets[0].a, 75 - 8);
    EXPECT_EQ(brackets[0].b, 81.5);
    EXPECT_EQ(brackets[1].a, 84.5);
    EXPECT_EQ(brackets[1].b, 90 + 9);
    // A measure index the score does not have gets no brackets.
    system.measures[0].index = 5;
    EXPECT_TRUE(BracketLayout::of(score, system).empty());
}

TEST(BracketLayout, HandlesAreHitWithinEightPointsFirstBracketFirst) {
    Score score = withTail({test::note(Pitch::b, Value::eighth)}, {});
    score.measures[0].ending = 1;
    const ScoreLayout layout = ScoreLayout::make(score, 740);
    const std::vector<LayoutBracket>& brackets = layout.systems.at(0).brackets;
    ASSERT_EQ(brackets.size(), 3u) << "the ending bracket, then both tails";
    const QPointF ending = brackets[0].handle();
    const QPointF firstTail = brackets[1].handle();
    struct Case {
        const char* name;
        QPointF point;
        std::optional<Kind> kind;
    };
    const Case cases[] = {
        {"on the ending handle", ending, Kind::ending},
        {"8 below it", ending + QPointF(0, 8), Kind::ending},
        {"8.01 below it", ending + QPointF(0, 8.01), std::nullopt},
        {"6 right and 5.3 up: within 8", ending + QPointF(6, -5.29), Kind::ending},
        {"on the first tail handle", firstTail, Kind::tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<LayoutBracket> hit = layout.bracketHandle(c.point);
        ASSERT_EQ(hit.has_value(), c.kind.has_value());
        if (hit) {
            EXPECT_EQ(hit->kind, *c.kind);
        }
    }
}

}  // namespace
}  // namespace skerrowin
