// Every accepted repeat, ending, variant, drag and text operation takes
// exactly one undo step (a drag one for the whole drag), and undoing it gives
// back the score exactly as it was.
#include <gtest/gtest.h>

#include <functional>

#include "RepeatFixtures.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "tests/engraving/RichTune.h"

namespace skerrowin::store_test {
namespace {

// Fills in the end-repeat dialog's values and confirms them without askCloseRepeat(), which would
// put its own kind, label and count in their place. For kinds 1 and 2 the ending starts at the
// first selected measure and runs for `count` measures, so ({2}, 1, 2) brackets measures 2 and 3.
void closeWith(ScoreStore& s, std::vector<std::size_t> measures, std::int64_t kind, std::int64_t count) {
    selectMeasures(s, measures);
    s.dialogs.closeKind = kind;
    s.dialogs.closeText = "x";
    s.dialogs.closeCount = count;
    s.closeRepeat();
}

// The indices in the operations refer to the rich tune as it is built. An operation has to hit a
// measure, note or text where it really changes something, because a case that leaves the score as
// it was fails.
TEST(RepeatAndTextUndo, EachAcceptedOperationUndoesExactly) {
    struct Case {
        const char* name;
        std::function<void(ScoreStore&)> operation;
    };
    const Case cases[] = {
        {"start signs",
         [](ScoreStore& s) {
             selectMeasures(s, {2, 3});
             s.setRepeatStart(true);
         }},
        {"end signs",
         [](ScoreStore& s) {
             // Clearing end signs only counts as an edit if measure 6 carries one in the tune.
             selectMeasures(s, {6});
             s.setRepeatEnd(false);
         }},
        {"start-repeat button taking a sign away",
         [](ScoreStore& s) {
             // With a start sign in the selection, openRepeat() removes it at once instead of
             // opening the dialog, so the button alone is an undoable edit here.
             selectMeasures(s, {0, 1});
             s.openRepeat();
         }},
        {"start-repeat dialog",
         [](ScoreStore& s) {
             selectMeasures(s, {2});
             s.dialogs.openCount = 3;
             s.applyOpenRepeat();
         }},
        {"end repeat",
         [](ScoreStore& s) {
             closeWith(s, {2, 3}, 0, 1);
         }},
        {"first-time ending", [](ScoreStore& s) { closeWith(s, {2}, 1, 2); }},
        {"second-time ending", [](ScoreStore& s) { closeWith(s, {3}, 2, 1); }},
        {"both endings",
         [](ScoreStore& s) {
             // Kind 3 shares out the whole selection between the two endings; the count of 1 does
             // not limit it.
             closeWith(s, {2, 3, 4}, 3, 1);
         }},
        {"tail through the dialog",
         [](ScoreStore& s) {
             // Kind 4 takes its start from the selected note, so no measure is selected.
             s.select(noteAt(s.score(), 2, 1).id);
             s.dialogs.closeKind = 4;
             s.closeRepeat();
         }},
        {"tail",
         [](ScoreStore& s) {
             // The later note is listed first, so the tail has to come out right from marked notes
             // that are not in score order.
             s.input.rectNotes = {noteAt(s.score(), 4, 2).id, noteAt(s.score(), 4, 1).id};
             s.makeTail();
         }},
        {"remove linked endings",
         [](ScoreStore& s) {
             selectMeasures(s, {7});
             s.removeRepeat();
         }},
        {"remove a variant",
         [](ScoreStore& s) {
             selectMeasures(s, {9});
             s.removeRepeat();
         }},
        {"bracket drag",
         [](ScoreStore& s) {
             // One layout serves the whole drag. The two moves, 50 and then 70 units above the
             // system's top, must share a single undo step.
             const ScoreLayout layout = layoutOf(s.score());
             s.beginEndingDrag({s.score().measures[10].id});
             s.dragEnding({0, layout.systems[2].top - 50}, layout);
             s.dragEnding({0, layout.systems[2].top - 70}, layout);
         }},
        {"bracket arrow key",
         [](ScoreStore& s) {
             s.input.selectedEnding = s.score().measures[7].id;
             s.liftSelectedEnding(-2);
         }},
        {"tail bracket arrow key",
         [](ScoreStore& s) {
             s.input.selectedEnding = s.score().measures[9].id;
             s.input.selectedEndingIsTail = true;
             s.liftSelectedEnding(12);
         }},
        {"note drag",
         [](ScoreStore& s) {
             // The head is measured before the drag and both moves are relative to it: 5 units up,
             // then 10, which is one staff step and then two. Measuring it again between the moves
             // would shift the target along with the note.
             const QPointF head = Clicks(s).onNote(0, 0);
             s.beginNoteDrag(head, layoutOf(s.score()));
             s.dragNote(head - QPointF(0, 5), layoutOf(s.score()));
             s.dragNote(head - QPointF(0, 10), layoutOf(s.score()));
         }},
        {"free text added",
         [](ScoreStore& s) {
             s.addFreeText(0, {50, 60});
         }},
        {"free text moved",
         [](ScoreStore& s) {
             const Uuid id = s.score().freeTexts[0].id;
             s.beginFreeDrag(id);
             s.moveFree(id, {-30, 12});
         }},
        {"page text moved",
         [](ScoreStore& s) {
             s.beginFieldDrag(PageTextField::title);
             s.moveField(PageTextField::title, {0, 8});
         }},
        {"page text font",
         [](ScoreStore& s) {
             // setTextFont() and setTextStyle() take no target of their own: the page text cases
             // name it through editingText, the free text cases through selectedFree.
             s.input.editingText = PageTextTarget{PageTextField::composer, 0};
             s.setTextFont("Georgia");
         }},
        {"page text style",
         [](ScoreStore& s) {
             s.input.editingText = PageTextTarget{PageTextField::title, 0};
             s.setTextStyle(TextStyleChanges::italicToggled(false));
         }},
        {"free text font",
         [](ScoreStore& s) {
             s.input.selectedFree = s.score().freeTexts[0].id;
             s.setTextFont("Didot");
         }},
        {"free text style",
         [](ScoreStore& s) {
             s.input.selectedFree = s.score().freeTexts[0].id;
             s.setTextStyle(TextStyleChanges::size(30));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case keeps selections, dialog values and undo steps from leaking
        // into the next one.
        StoreFixture f;
        ScoreStore& s = *f.store;
        openTune(s, drawing_test::richTune(false));
        const Score before = s.score();
        c.operation(s);
        // Checked before the undo: if the operation had done nothing, the comparison after undo()
        // would hold without proving anything.
        EXPECT_NE(s.score(), before);
        EXPECT_EQ(s.undoStack().size(), 1u);
        EXPECT_EQ(f.beep->count(), 0);
        s.undo();
        EXPECT_EQ(s.score(), before);
    }
}

}  // namespace
}  // namespace skerrowin::store_test
