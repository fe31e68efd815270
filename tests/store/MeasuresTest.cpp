// Adding, inserting and deleting measures, barlines and the time signature.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "MeasureFixtures.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "tests/store/StoreTestAccess.h"

namespace skerrowin::store_test {
namespace {

// A tune of six measures: 0 plain, 1 to 3 a first-time bracket "1." whose
// last measure ends the repeat, 4 to 5 a second-time bracket "2.".
Score bracketTune() {
    // The bracket number stands on each measure of a bracket, but the label and the lift only on
    // the first. The second bracket has no lift, and the erase test relies on that to see that an
    // absent lift stays absent.
    Score score = emptyTune(6);
    for (std::size_t m = 1; m <= 3; ++m) score.measures[m].ending = 1;
    score.measures[1].endingText = "1.";
    score.measures[1].endingLift = 12;
    score.measures[3].repeatEnd = true;
    for (std::size_t m = 4; m <= 5; ++m) score.measures[m].ending = 2;
    score.measures[4].endingText = "2.";
    return score;
}

// A refused operation is loud but harmless: it beeps once and sets a warning, while score,
// selection, undo stack and dialogs stay as they were. The two Italian texts for a missing
// selection differ on purpose in the table: insertStaffLine asks for one measure, the other two
// operations for one or more.
TEST(MeasureRefusals, BeepWarnAndChangeNothing) {
    struct Case {
        const char* name;
        std::vector<std::size_t> selected;
        std::function<void(ScoreStore&)> operation;
        const char* italian;
        const char* english;
    };
    const Case cases[] = {
        {"system without selection",
         {},
         [](ScoreStore& s) { s.insertStaffLine(1); },
         "Seleziona prima una battuta",
         "Select a measure first"},
        {"system at the end without selection",
         {},
         [](ScoreStore& s) { s.insertStaffLine(2); },
         "Seleziona prima una battuta",
         "Select a measure first"},
        {"add-system command without selection",
         {},
         [](ScoreStore& s) { s.requestAddLine(); },
         "Seleziona prima una o più battute",
         "Select one or more measures first"},
        {"barline without selection",
         {},
         [](ScoreStore& s) { s.setBarline(Barline::double_); },
         "Seleziona prima una o più battute",
         "Select one or more measures first"},
        {"deleting every measure",
         {0, 1, 2},
         [](ScoreStore& s) { s.eraseSelectedMeasures(); },
         "Non si possono eliminare tutte le battute",
         "You cannot delete all the measures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        // Three measures, so the selection {0, 1, 2} of the last row covers the whole tune and
        // deleting it would leave none.
        openTune(s, scoreOf({{Pitch::c}, {Pitch::d}, {Pitch::e}}));
        selectMeasures(s, c.selected);
        const Score before = s.score();
        const std::set<Uuid> selectedBefore = s.input.selectedMeasures();
        c.operation(s);
        // The fixture is new in each round, so the beep count before the operation is 0.
        expectRefused(f, 0, c.italian, c.english);
        EXPECT_EQ(s.score(), before);
        EXPECT_EQ(s.input.selectedMeasures(), selectedBefore);
        EXPECT_TRUE(s.undoStack().empty());
        // Matters for requestAddLine, which must refuse before it opens its window rather than
        // after.
        EXPECT_FALSE(s.dialogs.showAddLine());
    }
}

// The counterpart of the refusals: here nothing may be heard or shown either. `tune` picks which
// precondition is missing. With false the store has measures and a selection but is not marked as
// holding a tune; with true it holds one but nothing usable is selected.
TEST(MeasureOperations, WithoutTuneOrSelectionDoNothingSilently) {
    struct Case {
        const char* name;
        bool tune;
        std::function<void(ScoreStore&)> operation;
    };
    const Case cases[] = {
        {"insert without tune", false, [](ScoreStore& s) { s.insertMeasures(); }},
        {"add without tune", false, [](ScoreStore& s) { s.addMeasure(); }},
        {"add system without tune", false, [](ScoreStore& s) { s.addStaffLine(); }},
        {"insert system without tune", false, [](ScoreStore& s) { s.insertStaffLine(0); }},
        {"add command without tune", false, [](ScoreStore& s) { s.requestAddMeasure(); }},
        {"add-system command without tune", false, [](ScoreStore& s) { s.requestAddLine(); }},
        {"insert without selection", true, [](ScoreStore& s) { s.insertMeasures(); }},
        {"delete without selection", true, [](ScoreStore& s) { s.eraseSelectedMeasures(); }},
        {"break without selection", true, [](ScoreStore& s) { s.setBreakAfter(true); }},
        {"arrange without selection", true, [](ScoreStore& s) { s.arrangeSelection(2); }},
        {"barline for measures that are gone", true,
         [](ScoreStore& s) {
             // A fresh id matches no measure, so the selection is not empty yet resolves to
             // nothing. That is a different case from an empty selection, for which setBarline
             // beeps and warns.
             s.input.selectedMeasures = {Uuid::make()};
             s.setBarline(Barline::final);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        // The score and the has-a-tune flag are set separately, so that a row can have measures in
        // the store while the flag says there is no tune. openTune could not produce that state.
        StoreTestAccess::setScore(s, scoreOf({{Pitch::c}, {Pitch::d}}));
        StoreTestAccess::setHasScore(s, c.tune);
        // Without a tune the selection would be enough; with one there is none.
        if (c.tune)
            s.input.selectedMeasures = {};
        else
            selectMeasures(s, {0});
        const Score before = s.score();
        c.operation(s);
        EXPECT_EQ(s.score(), before);
        EXPECT_TRUE(s.undoStack().empty());
        EXPECT_EQ(f.beep->count(), 0);
        EXPECT_FALSE(s.warning());
        EXPECT_FALSE(s.dialogs.showInsert());
    }
}

// `place` is the index of the first new measure and `made` how many are expected. With 1 and 3
// selected, inserting after counts from the last one, so three measures land at 4, 5 and 6.
// Inserting before counts from the first, so two land at 1 and 2. Counts below one are raised to
// one: -5 after measure 4 gives a single measure at 5.
TEST(InsertMeasures, BeforeOrAfterTheSelectionAtLeastOneAndSelected) {
    struct Case {
        const char* name;
        std::vector<std::size_t> selected;
        bool after;
        std::int64_t count;
        std::size_t place;
        std::size_t made;
    };
    const Case cases[] = {
        {"one before", {2}, false, 1, 2, 1},
        {"three after the last selected", {1, 3}, true, 3, 4, 3},
        {"before the first selected", {1, 3}, false, 2, 1, 2},
        {"count 0 inserts one", {0}, false, 0, 0, 1},
        {"negative count inserts one", {4}, true, -5, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        openTune(s, scoreOf({{Pitch::c}, {Pitch::d}, {Pitch::e}, {Pitch::f}, {Pitch::highG}}));
        selectMeasures(s, c.selected);
        s.dialogs.insertAfter = c.after;
        s.dialogs.insertCount = c.count;
        const Score before = s.score();
        s.insertMeasures();
        const std::vector<Measure>& now = s.score().measures;
        // An ASSERT because the loop below indexes up to place + made - 1 and would run past the
        // end of a shorter tune.
        ASSERT_EQ(now.size(), before.measures.size() + c.made);
        // The new ids are not known beforehand, so they are collected from the expected places.
        // Comparing them with the selection then proves that the new measures, and no old ones,
        // are selected.
        std::set<Uuid> made;
        for (std::size_t k = c.place; k < c.place + c.made; ++k) {
            EXPECT_TRUE(now[k].notes.empty());
            EXPECT_EQ(now[k].ending, 0);
            made.insert(now[k].id);
        }
        EXPECT_EQ(s.input.selectedMeasures(), made);
        EXPECT_FALSE(s.input.selection());
        s.undo();
        EXPECT_EQ(s.score(), before);
    }
}

TEST(InsertMeasures, InsideABracketTakeItsNumberAndAHugeCountIsLimited) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, bracketTune());
    selectMeasures(s, {5});  // the unlabelled measure of the second-time bracket
    s.dialogs.insertCount = 2;
    s.insertMeasures();
    // Inserted before index 5, the two new measures sit at 5 and 6 and the old one moves to 7.
    // They fall between two second-time measures, so they join that bracket.
    EXPECT_EQ(s.score().measures[5].ending, 2);
    EXPECT_EQ(s.score().measures[6].ending, 2);

    // Before a labelled bracket start: outside any bracket.
    selectMeasures(s, {4});
    s.dialogs.insertCount = 1;
    s.insertMeasures();
    // The measure before the insertion is first-time and the one after it opens the second-time
    // bracket, so the new one belongs to neither. Index 4 is the new measure only because the
    // insertion goes before the selection.
    EXPECT_EQ(s.score().measures[4].ending, 0);

    // A script may ask for any count; one insertion makes at most the
    // largest tune the new-tune window makes.
    selectMeasures(s, {0});
    s.dialogs.insertCount = std::numeric_limits<std::int64_t>::max();
    // The limit applies to the measures added, not to the resulting length, so it is checked
    // against the size just before the call, here 6 + 2 + 1 = 9.
    const std::size_t size = s.score().measures.size();
    s.insertMeasures();
    EXPECT_EQ(s.score().measures.size(), size + ScoreStore::maxInsertedMeasures);
}

TEST(AddMeasure, AfterTheLastSelectedOrAtTheEndInheritingTheBracket) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, bracketTune());
    const Score before = s.score();
    // With no measure selected the new one goes to the end, at index 6 of a tune that had 0 to 5.
    s.addMeasure();
    ASSERT_EQ(s.score().measures.size(), 7u);
    EXPECT_EQ(s.input.selectedMeasures(), std::set<Uuid>{s.score().measures[6].id});
    EXPECT_EQ(s.score().measures[6].ending, 0);  // at the end: past every bracket

    // Needed because the first addMeasure left its own measure selected, and a second call would
    // append after that one. With 1 and 2 selected the new measure goes to 3 and the old measure
    // 3, which ends the repeat, moves to 4.
    selectMeasures(s, {1, 2});
    s.addMeasure();
    EXPECT_EQ(s.score().measures[3].ending, 1);  // between two first-time measures
    EXPECT_EQ(s.input.selectedMeasures(), std::set<Uuid>{s.score().measures[3].id});
    // One undo for each addMeasure, newest first.
    s.undo();
    s.undo();
    EXPECT_EQ(s.score(), before);
}

// Measure 0 is selected, yet the system is added at the end: the break is on measure 1, the last
// of the old ones, and the new measures take 2 to 5. The selection does not steer the place here,
// unlike in addMeasure.
TEST(AddStaffLine, FourMeasuresAfterALineBreak) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, scoreOf({{Pitch::c}, {Pitch::d}}));
    selectMeasures(s, {0});
    s.addStaffLine();
    const std::vector<Measure>& now = s.score().measures;
    ASSERT_EQ(now.size(), 6u);
    EXPECT_EQ(breaks(s.score()), std::vector<std::size_t>{1});
    EXPECT_EQ(s.input.selectedMeasures(), (std::set<Uuid>{now[2].id, now[3].id, now[4].id, now[5].id}));

    // A tune without measures gets its four with no break anywhere.
    openTune(s, emptyTune(0));
    s.addStaffLine();
    EXPECT_EQ(s.score().measures.size(), 4u);
    // The break belongs to the measure before the new system, and an empty tune has none to carry
    // it.
    EXPECT_TRUE(breaks(s.score()).empty());
}

TEST(AddCommands, AppendOrOpenTheirDialogsPrefilled) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, scoreOf({{Pitch::c}, {Pitch::d}}));
    // Nothing is selected, so the command acts at once and no window is opened.
    s.requestAddMeasure();
    EXPECT_EQ(s.score().measures.size(), 3u);
    EXPECT_FALSE(s.dialogs.showInsert());

    selectMeasures(s, {0});
    // Values left over from an earlier use, chosen to differ from the prefilled ones. They show
    // that opening the window resets the count to 1 and the place to after.
    s.dialogs.insertCount = 9;
    s.dialogs.insertAfter = false;
    s.requestAddMeasure();
    // Opening the window does not insert yet; the tune still has the three measures from the first
    // command.
    EXPECT_EQ(s.score().measures.size(), 3u);
    EXPECT_EQ(s.dialogs.insertCount(), 1);
    EXPECT_TRUE(s.dialogs.insertAfter());
    EXPECT_TRUE(s.dialogs.showInsert());

    s.dialogs.addLineChoice = 2;
    // Measure 0 is still selected, so the command opens its window instead of refusing, and the
    // stale choice 2 goes back to 1.
    s.requestAddLine();
    EXPECT_EQ(s.dialogs.addLineChoice(), 1);
    EXPECT_TRUE(s.dialogs.showAddLine());
    EXPECT_EQ(f.beep->count(), 0);
}

// Labels sit on a bracket's first measure and the repeat end on its last, so erasing an edge
// measure would lose them unless a neighbour in the same bracket took them over. The checks use
// the indices after the deletion.
TEST(EraseMeasures, BracketLabelsMoveOnAndRepeatEndsMoveBack) {
    struct Case {
        const char* name;
        std::vector<std::size_t> erased;
        std::function<void(const Score&)> check;
    };
    const Case cases[] = {
        {"labelled first measure of a bracket",
         {1},
         [](const Score& s) {
             // Old measure 2 is now at 1 and has inherited both the label and the lift. Old
             // measure 3 is now at 2 and kept its own repeat end.
             EXPECT_EQ(s.measures[1].endingText, "1.");
             EXPECT_EQ(s.measures[1].endingLift, 12);
             EXPECT_TRUE(s.measures[2].repeatEnd);
         }},
        {"unlabelled last measure with the repeat end",
         {3},
         [](const Score& s) {
             // Measure 2 receives the repeat end from the erased measure 3. The second-time start
             // slides from 4 to 3 with its label untouched, so nothing leaks into the next
             // bracket.
             EXPECT_TRUE(s.measures[2].repeatEnd);
             EXPECT_EQ(s.measures[3].endingText, "2.");
         }},
        {"a whole bracket", {1, 2, 3}, [](const Score& s) { EXPECT_EQ(s.measures[1].endingText, "2."); }},
        {"the labelled second-time start with its lift absent",
         {4},
         [](const Score& s) {
             // Old measure 5 moves to 4 and takes over the label. The erased start had no lift, so
             // its heir must not get one either.
             EXPECT_EQ(s.measures[4].endingText, "2.");
             EXPECT_FALSE(s.measures[4].endingLift);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        openTune(s, bracketTune());
        const Score before = s.score();
        selectMeasures(s, c.erased);
        s.eraseSelectedMeasures();
        EXPECT_EQ(s.score().measures.size(), 6 - c.erased.size());
        c.check(s.score());
        // The selected ids no longer exist after the deletion, so none of them may linger in the
        // selection.
        EXPECT_TRUE(s.input.selectedMeasures().empty());
        s.undo();
        EXPECT_EQ(s.score(), before);
    }

    // Outside any bracket a repeat end goes with its measure.
    StoreFixture f;
    // All three measures have ending 0, so the measure before the erased one shares no bracket
    // with it and must not receive the repeat end.
    Score plain = emptyTune(3);
    plain.measures[1].repeatEnd = true;
    openTune(*f.store, plain);
    selectMeasures(*f.store, {1});
    f.store->eraseSelectedMeasures();
    for (const Measure& m : f.store->score().measures) EXPECT_FALSE(m.repeatEnd);
}

TEST(SetBarline, EverySelectedMeasureWithOneUndo) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, emptyTune(4));
    const Score before = s.score();
    selectMeasures(s, {1, 3});
    s.setBarline(Barline::dashed);
    EXPECT_EQ(s.score().measures[1].barline, Barline::dashed);
    EXPECT_EQ(s.score().measures[3].barline, Barline::dashed);
    // An unselected measure keeps its barline absent, which is a different state from holding a
    // plain one. Measure 0 also stands next to a selected one, so a spill to the neighbour would
    // show.
    EXPECT_FALSE(s.score().measures[0].barline);
    EXPECT_EQ(s.undoStack().size(), 1u);
    s.undo();
    EXPECT_EQ(s.score(), before);
}

TEST(SetTime, StoresAnyPairAndLeavesTheNotes) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, scoreOf({{Pitch::c, Pitch::d, Pitch::e}}));
    const Score before = s.score();
    // The pair is stored as given: neither a zero denominator nor negative numbers are refused or
    // adjusted. Code that computes with the time signature therefore has to cope with such values.
    for (const auto& [n, d] : std::vector<std::pair<std::int64_t, std::int64_t>>{{6, 8}, {4, 0}, {-3, -4}}) {
        s.setTime(n, d);
        EXPECT_EQ(s.score().timeNumerator, n);
        EXPECT_EQ(s.score().timeDenominator, d);
        // Changing the time does not re-bar, trim or fill: the three notes stay in their one
        // measure whatever its nominal length becomes.
        EXPECT_EQ(s.score().measures, before.measures);
    }
    EXPECT_EQ(s.undoStack().size(), 3u);
    for (int k = 0; k < 3; ++k) s.undo();
    EXPECT_EQ(s.score(), before);
}

}  // namespace
}  // namespace skerrowin::store_test
