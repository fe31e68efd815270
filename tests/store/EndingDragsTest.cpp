// Bracket handles: which one lies under the pointer (on brackets across
// systems, brackets opening a system and in-measure tails), dragging one and
// the arrow keys, and layouts older than the score.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RepeatFixtures.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"

namespace skerrowin::store_test {
namespace {

// Finds bracket handles under the pointer and moves them by drag or key, checking the lift stored
// in the measure. Tests lay out the store's score, pass a point and that layout to endingHitInfo,
// give the hit to beginEndingDrag, which selects the bracket, and then send pointer positions to
// dragEnding. A handle sits 2 above the system's top, higher by its lift; lifts stay within 0 to
// 150, and 0 is stored as no value. systemOf returns a reference into the layout, which must
// outlive it, and throws if the measure is not laid out.
const LayoutSystem& systemOf(const ScoreLayout& layout, std::int64_t m) {
    for (const LayoutSystem& system : layout.systems)
        for (const LayoutMeasure& laid : system.measures)
            if (laid.index == m) return system;
    throw std::out_of_range("measure not laid out");
}

// Seven measures, four on the first line; a first-time bracket made by the
// end-repeat dialog over measures 2 to 4 runs on into the second line, and a
// second-time bracket over measures 5 and 6 follows it.
struct AcrossSystems {
    StoreFixture f;
    ScoreStore& s = *f.store;

    AcrossSystems() {
        Score tune = formTune(std::vector<std::string>(7, "-"));
        // Puts measures 0 to 3 on the first line and 4 to 6 on the second, so a bracket over 2 to
        // 4 has to cross.
        tune.measures[3].breakAfter = true;
        openTune(s, tune);
        // Only the opening measure is selected; the count of 3 stretches the bracket to measure 4,
        // where the repeat closes.
        selectMeasures(s, {2});
        s.dialogs.closeKind = 1;
        s.dialogs.closeText = "1.";
        s.dialogs.closeCount = 3;
        s.closeRepeat();
        selectMeasures(s, {5, 6});
        s.dialogs.closeKind = 2;
        s.dialogs.closeText = "2.";
        s.dialogs.closeCount = 2;
        s.closeRepeat();
        s.input.selectedMeasures = {};
    }
    // The reference points into the store's score, so copy the id before an edit that may remove
    // the measure.
    const Uuid& id(std::size_t m) const { return s.score().measures.at(m).id; }
};

TEST(EndingHitInfo, OneHandleABracketAtItsFirstMeasureWithinEightPoints) {
    AcrossSystems t;
    // Confirms what the dialog built: the text stands on each bracket's opening measure, and the
    // repeat sign on measure 4.
    ASSERT_EQ(form(t.s.score()), (std::vector<std::string>{"-", "-", "1'1.'", "1", "1:|", "2'2.'", "2"}));
    const ScoreLayout layout = layoutOf(t.s.score());
    ASSERT_EQ(layout.systems.size(), 2u);
    const double top0 = layout.systems[0].top;
    const double top1 = layout.systems[1].top;
    const Clicks clicks(t.s);
    const LayoutMeasure& m2 = clicks.measure(2);
    const LayoutMeasure& m5 = clicks.measure(5);
    struct Case {
        const char* name;
        QPointF point;
        std::optional<EndingHit> hit;
    };
    const QPointF first(m2.x0 + 2, top0 - 2);
    // The limit of 8 is inclusive. The `false` in each hit marks a bracket over whole measures,
    // not an in-measure tail.
    const Case cases[] = {
        {"on the first-time handle", first, EndingHit{t.id(2), false}},
        {"8 below it", first + QPointF(0, 8), EndingHit{t.id(2), false}},
        {"8.01 below it", first + QPointF(0, 8.01), std::nullopt},
        {"8.01 left of it", first - QPointF(8.01, 0), std::nullopt},
        {"where the bracket goes on, on the second line", {20, top1 - 2}, std::nullopt},
        {"the second-time handle", {m5.x0 + 2, top1 - 2}, EndingHit{t.id(5), false}},
        {"not a number", {std::nan(""), top0 - 2}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(t.s.endingHitInfo(c.point, layout), c.hit);
    }
}

TEST(EndingHitInfo, ABracketOpeningASystemHasItsHandleAtTheStaffsEdge) {
    StoreFixture f;
    Score tune = formTune({"-", "-", "1'1.':|", "2'2.'"});
    tune.measures[2].breakAfter = true;
    tune.measures[3].endingLift = 12;
    openTune(*f.store, tune);
    const ScoreLayout layout = layoutOf(f.store->score());
    const double top = systemOf(layout, 3).top;
    // At the start of a system the handle is at x 20. With a lift of 12, the unraised position
    // tested next is 12 away, beyond the reach of 8.
    EXPECT_EQ(f.store->endingHitInfo({20, top - 2 - 12}, layout), (EndingHit{tune.measures[3].id, false}));
    EXPECT_FALSE(f.store->endingHitInfo({20, top - 2}, layout)) << "the lift raises the handle";
}

TEST(EndingHitInfo, TailHandlesOpenEachVersionsBracket) {
    StoreFixture f;
    Score tune = tuneOf(2, 4, {{quarterNote(Pitch::b), eighth(Pitch::c), eighth(Pitch::d)}});
    tune.measures[0].notes[1].variant = 1;
    tune.measures[0].notes[2].variant = 2;
    tune.measures[0].tailLift = 5;
    openTune(*f.store, tune);
    const ScoreLayout layout = layoutOf(f.store->score());
    const double y = layout.systems[0].top - 2 - 5;
    // The first version's bracket starts where its tail span begins; the second version's handle
    // is read from the layout instead.
    const double firstTime = layout.systems[0].measures[0].tailSpans().t1->a;
    const std::vector<LayoutBracket>& brackets = layout.systems[0].brackets;
    ASSERT_EQ(brackets.size(), 2u);
    // Both versions answer with the same hit, the measure and the tail flag, because one tailLift
    // raises both brackets.
    const EndingHit tail{tune.measures[0].id, true};
    EXPECT_EQ(f.store->endingHitInfo({firstTime, y}, layout), tail);
    EXPECT_EQ(f.store->endingHitInfo(brackets[1].handle(), layout), tail);
    EXPECT_EQ(brackets[1].handle().y(), y);
    // 9 below the handle is just out of reach.
    EXPECT_FALSE(f.store->endingHitInfo({firstTime, y + 9}, layout));
}

// A layout made before measures were deleted names indices the score no
// longer has: nothing is hit and nothing is dragged.
TEST(EndingHandles, ALayoutOlderThanTheScoreIsCheckedBeforeUse) {
    AcrossSystems t;
    const ScoreLayout stale = layoutOf(t.s.score());
    // Copied by value, since the Clicks it comes from is a temporary.
    const LayoutMeasure laid5 = Clicks(t.s).measure(5);
    const double top1 = stale.systems[1].top;
    const Uuid second = t.id(5);
    selectMeasures(t.s, {3, 4, 5, 6});
    t.s.eraseSelectedMeasures();
    ASSERT_EQ(t.s.score().measures.size(), 3u);
    // The point is where the old layout has measure 5's handle, but the score now ends at measure
    // 2.
    EXPECT_FALSE(t.s.endingHitInfo({laid5.x0 + 2, top1 - 2}, stale));

    t.s.input.selectedEnding = second;  // a measure that is gone
    const Score before = t.s.score();
    t.s.dragEnding({0, top1 - 100}, stale);
    EXPECT_EQ(t.s.score(), before);
    t.s.input.selectedEnding = t.id(2);
    // An old layout is still usable for a measure whose index exists in both; the far-off pointer
    // is held at the upper limit.
    t.s.dragEnding({0, -1000}, stale);
    EXPECT_EQ(t.s.score().measures[2].endingLift, 150.0) << "measure 2 is still where the layout has it";
}

TEST(EndingDrag, TheHandleFollowsThePointerWithinLimitsInOneUndoStep) {
    AcrossSystems t;
    const Score before = t.s.score();
    const std::size_t undoBefore = t.s.undoStack().size();
    // Gives beginEndingDrag a selected note to clear, as the bracket's selection replaces it.
    t.s.select(noteAt(t.s.score(), 2, 0).id);
    const ScoreLayout layout = layoutOf(t.s.score());
    const double base = layout.systems[0].top - 2;
    const std::optional<EndingHit> hit = t.s.endingHitInfo({Clicks(t.s).measure(2).x0 + 2, base}, layout);
    ASSERT_TRUE(hit);
    t.s.beginEndingDrag(*hit);
    EXPECT_EQ(t.s.input.selectedEnding(), t.id(2));
    EXPECT_FALSE(t.s.input.selection());
    EXPECT_TRUE(t.s.input.selectedMeasures().empty());
    struct Step {
        double y;
        std::optional<double> lift;
    };
    // The lift is the distance from `base` up to the pointer: 37.5 above gives 37.5, 200 above is
    // cut to 150, and 10 below gives none. NaN clears the lift, while minus infinity counts as far
    // above.
    const Step steps[] = {
        {base - 37.5, 37.5},          {base - 200, 150},
        {base + 10, std::nullopt},    {base - 0.25, 0.25},
        {std::nan(""), std::nullopt}, {-std::numeric_limits<double>::infinity(), 150},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.y - base);
        // Only y matters, so x may be far from the handle. Each lift follows from the pointer's
        // position alone and not from the lift before it, so a layout taken after the previous
        // move gives the same result.
        t.s.dragEnding({500, step.y}, layoutOf(t.s.score()));
        EXPECT_EQ(t.s.score().measures[2].endingLift, step.lift);
        EXPECT_FALSE(t.s.score().measures[2].tailLift);
    }
    // All the moves of one drag share a single undo step.
    EXPECT_EQ(t.s.undoStack().size(), undoBefore + 1);
    t.s.undo();
    EXPECT_EQ(t.s.score(), before);
}

// Staff spacing and top margin are stored as given; the layout counts values
// that are not finite as 0, so handles are found and lifts stay finite.
TEST(EndingDrag, UnusableSpacingStillGivesHandlesAndFiniteLifts) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [gap, top] : {std::pair{nan, inf}, std::pair{-inf, nan}, std::pair{0.0, -5000.0}}) {
        SCOPED_TRACE(testing::Message() << gap << " " << top);
        StoreFixture f;
        ScoreStore& s = *f.store;
        Score tune = formTune({"-", "1'1.':|", "2'2.'"});
        tune.systemGap = gap;
        tune.topOffset = top;
        tune.zoom = 0;
        openTune(s, tune);
        const ScoreLayout layout = layoutOf(s.score());
        // Taken from the layout, since the spacing values under test decide where the system
        // lands.
        const QPointF handle = layout.systems.at(0).brackets.at(0).handle();
        const std::optional<EndingHit> hit = s.endingHitInfo(handle, layout);
        ASSERT_TRUE(hit);
        s.beginEndingDrag(*hit);
        s.dragEnding(handle - QPointF(0, 20), layout);
        EXPECT_EQ(s.score().measures[1].endingLift, 20.0);
        s.dragEnding({0, -inf}, layout);
        EXPECT_EQ(s.score().measures[1].endingLift, 150.0);
    }
}

TEST(EndingDrag, ATailHandleMovesTheTailLift) {
    StoreFixture f;
    Score tune = tuneOf(2, 4, {{quarterNote(Pitch::b), quarterNote(Pitch::c)}});
    tune.measures[0].notes[1].variant = 1;
    // The measure has a whole-measure ending as well as a tail, so the flag passed to
    // beginEndingDrag must decide which lift changes.
    tune.measures[0].ending = 1;
    openTune(*f.store, tune);
    const ScoreLayout layout = layoutOf(f.store->score());
    f.store->beginEndingDrag({tune.measures[0].id, true});
    f.store->dragEnding({0, layout.systems[0].top - 2 - 40}, layout);
    EXPECT_EQ(f.store->score().measures[0].tailLift, 40.0);
    EXPECT_FALSE(f.store->score().measures[0].endingLift);
}

// Covers both no selected bracket and a selected id that no measure has; neither may change the
// score or add an undo step.
TEST(EndingDrag, WithoutASelectedBracketNothingHappens) {
    AcrossSystems t;
    const Score before = t.s.score();
    const std::size_t undoBefore = t.s.undoStack().size();
    t.s.dragEnding({0, -100}, layoutOf(t.s.score()));
    EXPECT_FALSE(t.s.liftSelectedEnding(2));
    t.s.input.selectedEnding = Uuid::make();
    EXPECT_FALSE(t.s.liftSelectedEnding(2));
    t.s.dragEnding({0, -100}, layoutOf(t.s.score()));
    EXPECT_EQ(t.s.score(), before);
    EXPECT_EQ(t.s.undoStack().size(), undoBefore);
}

TEST(LiftSelectedEnding, EachPressMovesByItsStepWithinLimitsAndIsOneUndoStep) {
    AcrossSystems t;
    t.s.input.selectedEnding = t.id(5);
    struct Press {
        double dy;
        std::optional<double> lift;
    };
    // Each press adds to the current lift before the limits apply: 149 and 2 make 151, kept at
    // 150, and 2 less 2 is stored as none. A NaN step clears the lift.
    const Press presses[] = {
        {2, 2},
        {2, 4},
        {-2, 2},
        {-2, std::nullopt},
        {-2, std::nullopt},
        {149, 149},
        {2, 150},
        {std::nan(""), std::nullopt},
    };
    std::size_t undo = t.s.undoStack().size();
    for (const Press& press : presses) {
        SCOPED_TRACE(press.dy);
        const Score before = t.s.score();
        EXPECT_TRUE(t.s.liftSelectedEnding(press.dy));
        EXPECT_EQ(t.s.score().measures[5].endingLift, press.lift);
        // A press that leaves the lift unchanged, such as the second one down from none, still
        // adds a step. The macro evaluates ++undo once.
        EXPECT_EQ(t.s.undoStack().size(), ++undo);
        EXPECT_EQ(t.s.undoStack().back(), before);
    }
    // The tail flag sends the same key press to tailLift, which starts from none and so becomes 6.
    t.s.input.selectedEndingIsTail = true;
    EXPECT_TRUE(t.s.liftSelectedEnding(6));
    EXPECT_EQ(t.s.score().measures[5].tailLift, 6.0);
}

}  // namespace
}  // namespace skerrowin::store_test
