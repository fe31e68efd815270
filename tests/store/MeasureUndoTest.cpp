// Every accepted measure, page and clipboard operation takes exactly one undo
// step, and undoing it gives back the score exactly as it was.
#include <gtest/gtest.h>

#include <functional>

#include "MeasureFixtures.h"
#include "store/EditDialogValues.h"
#include "tests/engraving/RichTune.h"

namespace skerrowin::store_test {
namespace {

// The rows share one set-up, so an operation only has to work with measures 2 and 3 selected. A
// fresh store for each row keeps the undo stack at zero before the operation, which is what lets
// the count of 1 afterwards stand for this operation alone.
TEST(MeasureUndo, EachAcceptedOperationUndoesExactly) {
    struct Case {
        const char* name;
        std::function<void(ScoreStore&)> operation;
    };
    const Case cases[] = {
        {"insert measures", [](ScoreStore& s) { s.insertMeasures(); }},
        {"add measure", [](ScoreStore& s) { s.addMeasure(); }},
        {"add system", [](ScoreStore& s) { s.addStaffLine(); }},
        {"delete measures", [](ScoreStore& s) { s.eraseSelectedMeasures(); }},
        {"barline", [](ScoreStore& s) { s.setBarline(Barline::dashed); }},
        {"time", [](ScoreStore& s) { s.setTime(6, 8); }},
        {"pickups in every part", [](ScoreStore& s) { s.addPickup(true); }},
        {"system before", [](ScoreStore& s) { s.insertStaffLine(0); }},
        {"system after", [](ScoreStore& s) { s.insertStaffLine(1); }},
        {"system at the end", [](ScoreStore& s) { s.insertStaffLine(2); }},
        {"arrange", [](ScoreStore& s) { s.arrangeSelection(3); }},
        {"measures per line", [](ScoreStore& s) { s.setMeasuresPerLine(2); }},
        {"line break", [](ScoreStore& s) { s.setBreakAfter(true); }},
        {"zoom", [](ScoreStore& s) { s.setZoom(0.6); }},
        {"landscape", [](ScoreStore& s) { s.setLandscape(true); }},
        {"spacing",
         [](ScoreStore& s) {
             // applySpacing takes no argument and works from the dialog field, so the value has to
             // be in place before the call.
             s.dialogs.spacingValue = 12.5;
             s.applySpacing();
         }},
        {"top margin",
         [](ScoreStore& s) {
             s.dialogs.topMarginValue = -7;
             s.applyTopMargin();
         }},
        {"footer", [](ScoreStore& s) { s.toggleFooter(); }},
        {"cut", [](ScoreStore& s) { s.cutMeasures(); }},
        {"paste",
         [](ScoreStore& s) {
             // Three calls, one expected undo step: copying and reselecting must leave the stack
             // alone, and only the paste may push. The tune needs at least nine measures, because
             // selectMeasures looks up index 8 with at().
             s.copyMeasures();
             selectMeasures(s, {8});
             s.pasteMeasures();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        openTune(s, drawing_test::richTune(false));
        selectMeasures(s, {2, 3});
        // A copy, not a reference: the operation changes the store's own score.
        const Score before = s.score();
        c.operation(s);
        // Without this check an operation that pushed a step but changed nothing would pass, since
        // undoing it would trivially give `before` again.
        EXPECT_NE(s.score(), before);
        EXPECT_EQ(s.undoStack().size(), 1u);
        s.undo();
        EXPECT_EQ(s.score(), before);
    }
}

}  // namespace
}  // namespace skerrowin::store_test
