// Every measure, page, clipboard, repeat, drag, text and playback operation
// on tunes whose time
// signature divides by 0 or overflows: they keep their rules, nothing divides
// by 0 or overflows (the sanitizers check), and the result still lays out,
// draws, exports and plays.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "Downstream.h"
#include "MeasureFixtures.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "store/PlaybackSettings.h"

namespace skerrowin::store_test {
namespace {

// Names one store operation so that a failure can be traced to it. The list of steps runs in order
// on a single store, and each step works on what the earlier ones left: selections, clipboard,
// repeats, text and playback. Moving or removing a step can therefore leave later ones nothing to
// act on. The first test runs the whole list for each odd time signature, uses the resulting score
// downstream and undoes everything; the second looks closely at how the measure's capacity decides
// pastes and pickups.
struct Step {
    const char* name;
    std::function<void(ScoreStore&)> run;
};

// One use of each operation, in an order that leaves something to act on.
std::vector<Step> everyOperation() {
    // The inner function copies the indices because it runs long after this call has returned.
    // They are turned into measures when the step runs, so they count in the score as it is then.
    const auto select = [](std::vector<std::size_t> indices) {
        return [indices](ScoreStore& s) { selectMeasures(s, indices); };
    };
    return {
        {"select", select({1})},
        {"insert measures",
         [](ScoreStore& s) {
             // insertMeasures() takes no argument; its count comes from the dialog values, which
             // must be set before the call. The spacing, top margin and end-repeat steps work the
             // same way.
             s.dialogs.insertCount = 2;
             s.insertMeasures();
         }},
        {"add measure", [](ScoreStore& s) { s.addMeasure(); }},
        {"add system", [](ScoreStore& s) { s.addStaffLine(); }},
        {"add command", [](ScoreStore& s) { s.requestAddMeasure(); }},
        {"add-system command", [](ScoreStore& s) { s.requestAddLine(); }},
        {"pickup", [](ScoreStore& s) { s.addPickup(true); }},
        {"per line", [](ScoreStore& s) { s.setMeasuresPerLine(3); }},
        {"select again", select({2, 3})},
        {"system before", [](ScoreStore& s) { s.insertStaffLine(0); }},
        {"per line again", [](ScoreStore& s) { s.setMeasuresPerLine(2); }},
        {"select a third time", select({4, 5, 6})},
        {"arrange", [](ScoreStore& s) { s.arrangeSelection(2); }},
        {"system after", [](ScoreStore& s) { s.insertStaffLine(1); }},
        {"system at the end", [](ScoreStore& s) { s.insertStaffLine(2); }},
        {"break", [](ScoreStore& s) { s.setBreakAfter(true); }},
        {"barline", [](ScoreStore& s) { s.setBarline(Barline::double_); }},
        {"zoom", [](ScoreStore& s) { s.setZoom(0.5); }},
        {"landscape", [](ScoreStore& s) { s.setLandscape(true); }},
        {"spacing",
         [](ScoreStore& s) {
             s.dialogs.spacingValue = 30;
             s.applySpacing();
         }},
        {"top margin",
         [](ScoreStore& s) {
             s.dialogs.topMarginValue = -20;
             s.applyTopMargin();
         }},
        {"footer", [](ScoreStore& s) { s.toggleFooter(); }},
        {"select notes", select({0, 1})},
        {"copy", [](ScoreStore& s) { s.copyMeasures(); }},
        {"select targets", select({3})},
        {"paste", [](ScoreStore& s) { s.pasteMeasures(); }},
        {"select for cut", select({0})},
        {"cut", [](ScoreStore& s) { s.cutMeasures(); }},
        {"select for repeats", select({0, 1, 2})},
        {"start signs", [](ScoreStore& s) { s.setRepeatStart(true); }},
        {"start-repeat button", [](ScoreStore& s) { s.openRepeat(); }},
        {"start-repeat dialog", [](ScoreStore& s) { s.applyOpenRepeat(); }},
        {"end-repeat button", [](ScoreStore& s) { s.askCloseRepeat(); }},
        {"both endings",
         [](ScoreStore& s) {
             s.dialogs.closeKind = 3;
             s.closeRepeat();
         }},
        {"first-time ending",
         [](ScoreStore& s) {
             // Kind 3 above closes with both endings, kind 1 with the first-time ending, which is
             // also given a count of 2.
             s.dialogs.closeKind = 1;
             s.dialogs.closeCount = 2;
             s.closeRepeat();
         }},
        {"bracket drag",
         [](ScoreStore& s) {
             // Made inside the step, because a layout built earlier would not match the measures
             // that the previous steps inserted, cut and moved.
             const ScoreLayout layout = ScoreLayout::make(s.score(), 740);
             s.beginEndingDrag({s.score().measures[0].id});
             s.dragEnding({0, -40}, layout);
             s.liftSelectedEnding(2);
         }},
        {"note drag and tail",
         [](ScoreStore& s) {
             const ScoreLayout layout = ScoreLayout::make(s.score(), 740);
             for (const LayoutSystem& system : layout.systems)
                 for (const LayoutMeasure& measure : system.measures)
                     for (const LayoutNote& note : measure.notes) {
                         // Tries the notes in layout order until one accepts the drag at its own
                         // position. The return then leaves the whole step, so one note at most is
                         // dragged and given a tail.
                         if (!s.beginNoteDrag({note.x, note.y}, layout)) continue;
                         s.dragNote({note.x, note.y - 10}, layout);
                         s.makeTail();
                         return;
                     }
         }},
        {"rubber band",
         [](ScoreStore& s) {
             s.selectMeasures({0, 0, 2000, 2000}, ScoreLayout::make(s.score(), 740), false);
         }},
        {"remove repeat", [](ScoreStore& s) { s.removeRepeat(); }},
        {"free text",
         [](ScoreStore& s) {
             s.addFreeText(0, {40, 40});
             // Relies on addFreeText leaving the new text selected; the id is read from that
             // selection here and again for the move.
             s.beginFreeDrag(*s.input.selectedFree());
             s.moveFree(*s.input.selectedFree(), {900, 900});
             s.setTextStyle(TextStyleChanges::size(40));
             s.finishFreeEdit();
         }},
        {"page text",
         [](ScoreStore& s) {
             s.beginFieldDrag(PageTextField::composer);
             s.moveField(PageTextField::composer, {-30, 12});
             // The free text is deselected and the composer field opened, so the font and style
             // changes below have the page text as their target.
             s.input.selectedFree = std::nullopt;
             s.input.editingText = PageTextTarget{PageTextField::composer, 0};
             s.setTextFont("Georgia");
             s.setTextStyle(TextStyleChanges::boldToggled(false));
             // Ends the editing so that no text is left open for the playback steps.
             s.input.editingText = std::nullopt;
         }},
        {"count-in", [](ScoreStore& s) { s.playback.countInMeasures = 2; }},
        {"play", [](ScoreStore& s) { s.play(); }},
        {"space key", [](ScoreStore& s) { s.togglePlay(); }},
        {"intro rolls and subdivisions",
         [](ScoreStore& s) {
             // Both settings are changed before a further play(), so the same score is also played
             // with intro rolls and the other way of counting the tempo.
             s.playback.introRolls = true;
             s.playback.tempoInSubdivisions = true;
             s.play();
         }},
        {"stop", [](ScoreStore& s) { s.stop(); }},
        {"delete", [](ScoreStore& s) { s.eraseSelectedMeasures(); }},
        {"time", [](ScoreStore& s) { s.setTime(s.score().timeNumerator, s.score().timeDenominator); }},
    };
}

TEST(UnusualTime, EveryOperationFamilyRunsAndTheResultIsUsable) {
    struct Case {
        const char* name;
        std::int64_t numerator;
        std::int64_t denominator;
    };
    constexpr std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    // Zero and negative values give a measure no usable length, while the extremes of the 64-bit
    // range would overflow in a careless product of numerator and note units.
    const Case cases[] = {
        {"4/0", 4, 0},
        {"0/0", 0, 0},
        {"3/-4", 3, -4},
        {"-3/4", -3, 4},
        {"huge numerator", huge, 1},
        {"huge denominator", 1, huge},
        {"most negative numerator", std::numeric_limits<std::int64_t>::min(), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        openTune(s, scoreOf({{Pitch::c, Pitch::d}, {Pitch::e}, {Pitch::f, Pitch::highG}, {}}));
        // The tune is opened first and given the odd time afterwards, so the steps start from a
        // score with four known measures.
        s.setTime(c.numerator, c.denominator);
        for (const Step& step : everyOperation()) {
            SCOPED_TRACE(step.name);
            step.run(s);
        }
        // No operation may replace the time signature with a usable one. The last step sets the
        // time to its current values, so it keeps these checks valid.
        EXPECT_EQ(s.score().timeNumerator, c.numerator);
        EXPECT_EQ(s.score().timeDenominator, c.denominator);
        useEverywhere(s.score());
        while (!s.undoStack().empty()) s.undo();
        // Back to the four measures the tune was opened with, the empty one included. This needs
        // the whole run to stay within the undo cap of 200 steps; beyond it the opening score
        // would be dropped.
        EXPECT_EQ(s.score().measures.size(), 4u);
    }
}

// Where a full measure has no length, no pickup is shorter and no pasted note
// fits; where it is huge, every note fits.
TEST(UnusualTime, CapacityDecidesPickupsAndPastes) {
    struct Case {
        const char* name;
        std::int64_t denominator;
        bool fits;
    };
    // A negative denominator counts like zero: the measure has no length. 4/1 is four whole notes
    // long, so the single note fits easily and a shorter pickup is possible.
    const Case cases[] = {{"4/0", 0, false}, {"4/-4", -4, false}, {"4/1", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        Score tune = scoreOf({{Pitch::c}, {}});
        tune.timeNumerator = 4;
        tune.timeDenominator = c.denominator;
        openTune(s, tune);
        selectMeasures(s, {0});
        s.copyMeasures();
        // The target is the empty second measure, so its note count afterwards is exactly what the
        // paste brought.
        selectMeasures(s, {1});
        s.pasteMeasures();
        EXPECT_EQ(s.score().measures.back().notes.size(), c.fits ? 1u : 0u);
        // A refused paste beeps once. This is checked before the pickup, whose refusal is counted
        // separately as an alert.
        EXPECT_EQ(f.beep->count(), c.fits ? 0 : 1);
        s.addPickup(false);
        EXPECT_EQ(f.dialogs->alerts().size(), c.fits ? 0u : 1u);
    }
}

}  // namespace
}  // namespace skerrowin::store_test
