// Dragging a note up and down, and the rubber band.
#include <gtest/gtest.h>

#include <cmath>

#include "RepeatFixtures.h"
#include "store/InputState.h"

namespace skerrowin::store_test {
namespace {

// A 2/4 measure of B and C quarters, then one of D and E.
Score fourQuarters() {
    return tuneOf(
        2, 4,
        {{quarterNote(Pitch::b), quarterNote(Pitch::c)}, {quarterNote(Pitch::d), quarterNote(Pitch::e)}});
}

// Grabs note i of measure m `grab` units below its head and drags the
// pointer to `to` units below the head, on layouts of the current score.
bool drag(ScoreStore& s, std::int64_t m, std::int64_t i, double grab, std::vector<double> to) {
    const QPointF head = Clicks(s).onNote(m, i);
    if (!s.beginNoteDrag(head + QPointF(0, grab), layoutOf(s.score()))) return false;
    for (double y : to) s.dragNote(head + QPointF(0, y), layoutOf(s.score()));
    s.input.noteDragID = std::nullopt;
    return true;
}

TEST(BeginNoteDrag, SelectsTheNoteAndLoadsItIntoTheInputTools) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    Score tune = fourQuarters();
    Note& doubling = tune.measures[1].notes[1];
    doubling.ornament = Ornament::doubling;
    doubling.dotted = true;
    doubling.gracePitch = Pitch::highA;
    openTune(s, tune);
    const Score before = s.score();
    const QPointF head = Clicks(s).onNote(1, 1);
    ASSERT_TRUE(s.beginNoteDrag(head, layoutOf(s.score())));
    EXPECT_EQ(s.input.selection(), doubling.id);
    EXPECT_EQ(s.input.selectedMeasures(), std::set<Uuid>{tune.measures[1].id});
    EXPECT_EQ(s.input.noteDragID(), doubling.id);
    EXPECT_EQ(s.input.inputOrnament(), Ornament::doubling);
    EXPECT_TRUE(s.input.inputDotted());
    EXPECT_EQ(s.input.inputGracePitch(), Pitch::highA);
    EXPECT_EQ(s.score(), before);
    EXPECT_TRUE(s.undoStack().empty());
}

TEST(BeginNoteDrag, MissesChangeNothing) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, fourQuarters());
    const ScoreLayout stale = layoutOf(s.score());
    const QPointF head = Clicks(s).onNote(0, 1);
    EXPECT_FALSE(s.beginNoteDrag(head + QPointF(0, 30), stale)) << "off the head";
    EXPECT_FALSE(s.beginNoteDrag({std::nan(""), head.y()}, stale));
    selectMeasures(s, {1});
    s.deleteSelected();  // the notes of measure 1 go: the layout is older now
    s.input.selectedMeasures = {};
    EXPECT_FALSE(s.beginNoteDrag(head, stale));
    EXPECT_FALSE(s.input.noteDragID());
    EXPECT_FALSE(s.input.selection());
    EXPECT_TRUE(s.input.selectedMeasures().empty());
}

TEST(DragNote, ThePitchFollowsThePointerFromWhereTheNoteWasGrabbed) {
    struct Case {
        const char* name;
        double grab;             // below the head, layout units (5 a staff step)
        std::vector<double> to;  // where the pointer goes, below the head
        Pitch pitch;             // of the dragged C
    };
    // C's head stands at top + 43 (58 - 3 * 5); the band runs from top to top + 86.
    const double bandTop = -43;
    const double bandBottom = 86 - 43 - 0.5;
    const Case cases[] = {
        {"grabbed a step above, two steps above: one step up", -5, {-10}, Pitch::d},
        {"grabbed on the head, three steps down", 0, {15}, Pitch::lowG},
        {"many movements, only the last counts", 0, {-5, -20, 5, -10}, Pitch::e},
        {"to the band's top: no higher than high A", 5, {bandTop}, Pitch::highA},
        {"to the band's bottom: no lower than low G", -5, {bandBottom}, Pitch::lowG},
        {"out of the band: nothing", 0, {-200}, Pitch::c},
        {"a point that is not a number: nothing", 0, {std::nan("")}, Pitch::c},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        openTune(s, fourQuarters());
        const Score before = s.score();
        ASSERT_TRUE(drag(s, 0, 1, c.grab, c.to));
        EXPECT_EQ(noteAt(s.score(), 0, 1).pitch, c.pitch);
        if (c.pitch == Pitch::c) {
            EXPECT_TRUE(s.undoStack().empty());
            continue;
        }
        // However many steps it passed, one undo restores the start.
        EXPECT_EQ(s.undoStack().size(), 1u);
        s.undo();
        EXPECT_EQ(s.score(), before);
    }
}

TEST(DragNote, AnEmbellishmentThatForbidsThePitchHoldsTheNoteSilently) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    Score tune = fourQuarters();
    tune.measures[1].notes[0].ornament = Ornament::throwD;  // stands only on D
    openTune(s, tune);
    const Score before = s.score();
    ASSERT_TRUE(drag(s, 1, 0, 0, {-5, -10, 5, 0}));
    EXPECT_EQ(s.score(), before);
    EXPECT_TRUE(s.undoStack().empty());
    EXPECT_EQ(f.beep->count(), 0);
    EXPECT_FALSE(s.warning());

    // Another drag: the refused steps are skipped and the allowed one taken.
    s.undo();
    Score graced = fourQuarters();
    graced.measures[0].notes[1].ornament = Ornament::graceD;  // not on D or above
    openTune(s, graced);
    ASSERT_TRUE(drag(s, 0, 1, 0, {-5, -10, 5}));
    EXPECT_EQ(noteAt(s.score(), 0, 1).pitch, Pitch::b);
    EXPECT_EQ(s.undoStack().size(), 1u);
}

// The dragged note counts its plain length against what the others need:
// in a full measure whose notes include a triplet that is more than the room.
TEST(DragNote, AFullMeasureWithATripletRefusesTheDrag) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    std::vector<Note> notes = asTriplet({eighth(Pitch::b), eighth(Pitch::c), eighth(Pitch::d)});
    notes.push_back(quarterNote(Pitch::e));
    openTune(s, tuneOf(2, 4, {notes}));
    const Score before = s.score();
    ASSERT_TRUE(drag(s, 0, 1, 0, {-5}));
    EXPECT_EQ(s.score(), before);
    ASSERT_TRUE(drag(s, 0, 3, 0, {-5})) << "the quarter is free to move";
    EXPECT_EQ(noteAt(s.score(), 0, 3).pitch, Pitch::f);
}

TEST(DragNote, ANoteThatIsGoneOrNoDragDoesNothing) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, fourQuarters());
    const ScoreLayout layout = layoutOf(s.score());
    const QPointF head = Clicks(s).onNote(0, 0);
    s.dragNote(head - QPointF(0, 10), layout);
    s.input.noteDragID = Uuid::make();
    s.dragNote(head - QPointF(0, 10), layout);
    EXPECT_TRUE(s.undoStack().empty());
}

TEST(SelectMeasures, TheRubberBandMarksNotesAndSelectsOrAddsMeasures) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, tuneOf(2, 4,
                       {{quarterNote(Pitch::b), quarterNote(Pitch::c)},
                        {quarterNote(Pitch::d)},
                        {quarterNote(Pitch::e)},
                        {}}));
    const Clicks clicks(s);
    const double top = clicks.top(0);
    s.select(noteAt(s.score(), 2, 0).id);
    // Drawn from right to left across the second note of measure 0 and measure 1.
    const QRectF band(QPointF(clicks.measure(1).x1 - 1, top + 60),
                      QPointF(clicks.note(0, 1).x - 1, top + 10));
    s.selectMeasures(band, clicks.layout, false);
    EXPECT_FALSE(s.input.selection());
    EXPECT_EQ(s.input.rectNotes(),
              (std::vector<Uuid>{noteAt(s.score(), 0, 1).id, noteAt(s.score(), 1, 0).id}));
    EXPECT_EQ(s.input.selectedMeasures(),
              (std::set<Uuid>{s.score().measures[0].id, s.score().measures[1].id}));

    const QRectF third(QPointF(clicks.measure(3).x0 + 1, top), QPointF(clicks.measure(3).x1 - 1, top + 80));
    s.selectMeasures(third, clicks.layout, true);
    EXPECT_TRUE(s.input.rectNotes().empty()) << "the band replaces the marked notes";
    EXPECT_EQ(s.input.selectedMeasures().size(), 3u) << "and adds to the selected measures";
    EXPECT_TRUE(s.undoStack().empty());

    // A layout older than the score: the measures it names that are gone are left out.
    selectMeasures(s, {2, 3});
    s.eraseSelectedMeasures();
    s.selectMeasures(QRectF(0, top, 10000, 80), clicks.layout, false);
    EXPECT_EQ(s.input.selectedMeasures(),
              (std::set<Uuid>{s.score().measures[0].id, s.score().measures[1].id}));
}

}  // namespace
}  // namespace skerrowin::store_test
