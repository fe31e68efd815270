// Clicks that select, extend the selection or erase, and clicks with a
// layout that no longer describes the score.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EntryFixtures.h"
#include "store/InputState.h"
#include "tests/store/StoreTestAccess.h"

namespace skerrowin::store_test {
namespace {

// Sends clicks to a ScoreStore and compares the selection, the input tools, the score and the undo
// stack with what the click should leave behind. A test loads a score, sets the tool and often an
// earlier selection, then aims through a Clicks made once the score is in place, because its
// layout describes the score of that moment. The helpers turn positions into ids without checking
// them, so the measures and notes named must exist. Their return types follow the fields they are
// compared with: a vector for rectNotes, where order counts, and a set for selectedMeasures.
std::vector<Uuid> idsOf(const Score& score, std::int64_t m, std::vector<std::size_t> indices) {
    std::vector<Uuid> ids;
    for (std::size_t i : indices) ids.push_back(score.measures[static_cast<std::size_t>(m)].notes[i].id);
    return ids;
}

// Both ends are included, so 2 and 2 give one id and 2 and 4 give three; a first beyond last gives
// an empty set.
std::set<Uuid> measureIDs(const Score& score, std::int64_t first, std::int64_t last) {
    std::set<Uuid> ids;
    for (std::int64_t m = first; m <= last; ++m) ids.insert(score.measures[static_cast<std::size_t>(m)].id);
    return ids;
}

// Eight 4/4 measures of four notes, B C D E; the note tool.
Score eightMeasures() {
    std::vector<std::vector<Note>> measures;
    for (int m = 0; m < 8; ++m)
        measures.push_back(
            {quarterNote(Pitch::b), quarterNote(Pitch::c), quarterNote(Pitch::d), quarterNote(Pitch::e)});
    return tuneOf(4, 4, measures);
}

TEST(ClickOnANote, SelectsItAndLoadsItsPropertiesIntoTheInputTools) {
    StoreFixture f;
    Note doubling(Pitch::e, Value::eighth, true, Ornament::doubling);
    doubling.gracePitch = Pitch::highA;
    StoreTestAccess::setScore(*f.store, tuneOf(4, 4, {{quarterNote(Pitch::b)}, {doubling}}));
    // A copy, not a reference to the live score, so the comparison after the click can notice a
    // change.
    const Score before = f.store->score();
    // Points at the other note beforehand, so the empty menuNoteID below proves that the click
    // cleared it.
    f.store->input.menuNoteID = before.measures[0].notes[0].id;
    tap(*f.store, Clicks(*f.store).onNote(1, 0));
    EXPECT_EQ(f.store->input.selection(), doubling.id);
    EXPECT_EQ(f.store->input.selectedMeasures(), std::set<Uuid>{before.measures[1].id});
    EXPECT_FALSE(f.store->input.menuNoteID());
    EXPECT_EQ(f.store->input.inputValue(), Value::eighth);
    EXPECT_TRUE(f.store->input.inputDotted());
    EXPECT_EQ(f.store->input.inputOrnament(), Ornament::doubling);
    EXPECT_EQ(f.store->input.inputGracePitch(), Pitch::highA);
    // Properties go from the note into the tools and not back, so the click leaves no edit to
    // undo.
    EXPECT_EQ(f.store->score(), before);
    EXPECT_TRUE(f.store->undoStack().empty());

    // Off the staff: nothing stays selected.
    tap(*f.store, {10, -500});
    EXPECT_FALSE(f.store->input.selection());
    EXPECT_TRUE(f.store->input.selectedMeasures().empty());
}

TEST(ClickWithTheSelectTool, SelectsTheMeasureUnderThePoint) {
    StoreFixture f;
    StoreTestAccess::setScore(*f.store, eightMeasures());
    f.store->input.tool = Tool::select;
    // Gives the click a note selection to clear; without it the check that no note is selected
    // would pass even if the click did nothing.
    f.store->select(noteAt(f.store->score(), 0, 0).id);
    const Clicks clicks(*f.store);
    tap(*f.store, clicks.onNote(2, 1));
    EXPECT_FALSE(f.store->input.selection());
    EXPECT_EQ(f.store->input.selectedMeasures(), measureIDs(f.store->score(), 2, 2));
    // The x lies just inside measure 2 but the y is far above it, so being in the right column is
    // not enough to select a measure.
    tap(*f.store, {clicks.measure(2).x0 + 1, -500});
    EXPECT_TRUE(f.store->input.selectedMeasures().empty());
}

TEST(ShiftClick, MarksTheRunOfNotesBetweenTheAnchorAndTheClickedNote) {
    StoreFixture f;
    StoreTestAccess::setScore(*f.store, eightMeasures());
    const Score& score = f.store->score();
    const Clicks clicks(*f.store);
    // From a selected note to a note of the same measure: the whole run.
    f.store->select(noteAt(score, 0, 3).id);
    tap(*f.store, clicks.onNote(0, 1), true);
    // The ids are in score order although the anchor, note 3, lies to the right of the clicked
    // note 1.
    EXPECT_EQ(f.store->input.rectNotes(), idsOf(score, 0, {1, 2, 3}));
    EXPECT_FALSE(f.store->input.selection());
    EXPECT_TRUE(f.store->input.selectedMeasures().empty());
    // Without a selected note the rubber band's first note anchors.
    tap(*f.store, clicks.onNote(0, 2), true);
    // The band was 1, 2, 3, so note 1 anchors and the click on 2 shortens it to 1, 2. Had the
    // earlier anchor 3 still counted, the result would be 2, 3.
    EXPECT_EQ(f.store->input.rectNotes(), idsOf(score, 0, {1, 2}));
    // Into another measure: only the two notes.
    f.store->select(noteAt(score, 0, 2).id);
    tap(*f.store, clicks.onNote(1, 1), true);
    // Note 3 of the first measure and note 0 of the second lie between the two, yet are left out.
    EXPECT_EQ(f.store->input.rectNotes(),
              (std::vector<Uuid>{noteAt(score, 0, 2).id, noteAt(score, 1, 1).id}));
    EXPECT_TRUE(f.store->undoStack().empty());
}

TEST(ShiftClick, ExtendsOrShrinksTheMeasureSelection) {
    StoreFixture f;
    StoreTestAccess::setScore(*f.store, eightMeasures());
    f.store->input.tool = Tool::select;
    const Score& score = f.store->score();
    const Clicks clicks(*f.store);
    const auto onMeasure = [&](std::int64_t m) {
        // Slightly right of the measure's left edge and 30 below its top; both are looked up for
        // each measure, so the point follows the layout.
        return QPointF(clicks.measure(m).x0 + 2, clicks.top(m) + 30);
    };

    f.store->input.selectedMeasures = measureIDs(score, 2, 4);
    tap(*f.store, onMeasure(7), true);
    EXPECT_EQ(f.store->input.selectedMeasures(), measureIDs(score, 2, 7));
    // A shift click inside the selection takes out only the clicked measure: 2 to 7 becomes 2, 4,
    // 5, 6, 7, with a gap.
    tap(*f.store, onMeasure(3), true);
    std::set<Uuid> without3 = measureIDs(score, 2, 7);
    without3.erase(score.measures[3].id);
    EXPECT_EQ(f.store->input.selectedMeasures(), without3);
    // Extending fills everything from the clicked measure to the far end of the selection, so the
    // gap at 3 closes along with the new 0 and 1.
    tap(*f.store, onMeasure(0), true);
    EXPECT_EQ(f.store->input.selectedMeasures(), measureIDs(score, 0, 7));

    // Nothing selected: the clicked measure alone. From a selected note: its
    // measure to the clicked one.
    f.store->input.selectedMeasures = {};
    tap(*f.store, onMeasure(5), true);
    EXPECT_EQ(f.store->input.selectedMeasures(), measureIDs(score, 5, 5));
    f.store->select(noteAt(score, 1, 0).id);
    tap(*f.store, onMeasure(4), true);
    EXPECT_EQ(f.store->input.selectedMeasures(), measureIDs(score, 1, 4));
    EXPECT_FALSE(f.store->input.selection());
}

TEST(Eraser, ErasesTheNoteOrTheFreeGracenotesUnderThePoint) {
    StoreFixture f;
    Note graced = quarterNote(Pitch::c, Ornament::freeGrace);
    graced.gracePitch = Pitch::e;
    // Two gracenotes in all: E in gracePitch and F in moreGraces. The click below aims at E alone,
    // yet both fields must end up empty.
    graced.moreGraces = std::vector<Pitch>{Pitch::f};
    StoreTestAccess::setScore(*f.store, tuneOf(4, 4, {{quarterNote(Pitch::b), graced}}));
    f.store->input.tool = Tool::eraser;
    const Score before = f.store->score();
    f.store->select(before.measures[0].notes[0].id);

    const Clicks clicks(*f.store);
    const LayoutNote& laid = clicks.note(0, 1);
    tap(*f.store, {laid.graceXs.at(0), Staff::pitchY(clicks.top(0), Pitch::e)});
    // Refers into the live score, so it is read before the undo below changes that score again.
    const Note& stripped = f.store->score().measures[0].notes[1];
    EXPECT_EQ(stripped.ornament, Ornament::none);
    EXPECT_FALSE(stripped.gracePitch);
    EXPECT_FALSE(stripped.moreGraces);
    EXPECT_TRUE(f.store->input.selection());
    expectUndoRestores(*f.store, before, 0);

    f.store->select(before.measures[0].notes[0].id);
    // Aims with a new Clicks, since the score was edited and restored after the first one was
    // made.
    tap(*f.store, Clicks(*f.store).onNote(0, 0));
    EXPECT_EQ(f.store->score().measures[0].notes.size(), 1u);
    EXPECT_FALSE(f.store->input.selection());
    expectUndoRestores(*f.store, before, 0);
}

TEST(StaleLayout, AClickOnALayoutMadeBeforeAnUndoDoesNothing) {
    StoreFixture f;
    StoreTestAccess::setScore(*f.store, tuneOf(2, 4, {{quarterNote(Pitch::b)}}));
    tap(*f.store, Clicks(*f.store).before(0, 1, Pitch::c));
    const Clicks stale(*f.store);  // names the entered note at index 1
    // The score is back to one note while the stale layout still holds two.
    f.store->undo();
    const Score now = f.store->score();
    const Uuid kept = now.measures[0].notes[0].id;
    for (const Tool tool : {Tool::note, Tool::eraser, Tool::select}) {
        SCOPED_TRACE(static_cast<int>(tool));
        f.store->input.tool = tool;
        // The last point hits note 0, which still exists; it must be ignored too, because the
        // layout as a whole is out of date.
        for (const QPointF point : {stale.onNote(0, 1), stale.before(0, 2, Pitch::d), stale.onNote(0, 0)})
            for (const bool extend : {false, true}) {
                // Set again before each click, so all 18 combinations of tool, point and shift
                // start from the same marks and none can hide behind an earlier one.
                f.store->input.menuNoteID = kept;
                f.store->input.rectNotes = {kept};
                f.store->handleTap(point, stale.layout, extend);
                EXPECT_EQ(f.store->score(), now);
                EXPECT_EQ(f.store->input.menuNoteID(), kept);
                EXPECT_EQ(f.store->input.rectNotes(), std::vector<Uuid>{kept});
            }
    }
    // The clicks are ignored silently, not refused with a beep.
    EXPECT_EQ(f.beep->count(), 0);
    EXPECT_TRUE(f.store->undoStack().empty());

    // A point that is not a number does nothing either.
    f.store->input.tool = Tool::note;
    // Ordered comparisons with NaN are false, so range checks alone may not stop such a point; the
    // next click tries an infinite y.
    tap(*f.store, {std::numeric_limits<double>::quiet_NaN(), 50});
    tap(*f.store, {10, std::numeric_limits<double>::infinity()});
    EXPECT_EQ(f.store->score(), now);
    EXPECT_EQ(f.store->input.menuNoteID(), kept);
}

}  // namespace
}  // namespace skerrowin::store_test
