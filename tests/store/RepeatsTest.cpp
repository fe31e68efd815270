// Repeat signs, first- and second-time endings and their removal: the
// start- and end-repeat buttons, the dialogs' confirmations, their refusals,
// and the form of the tune they leave (see RepeatFixtures.h for the notation).
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>

#include "RepeatFixtures.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"

namespace skerrowin::store_test {
namespace {

// Serves as an extreme count and as an extreme kind. Added to a start index above 0 it would
// overflow, so a count has to be limited by the measures that are left, not by comparing the sum
// with the end.
constexpr std::int64_t huge = std::numeric_limits<std::int64_t>::max();

// Turns expected measure indices into the set that selectedMeasures() is compared with. An index
// past the end throws through at() instead of reading outside the vector, and the order of the
// indices does not matter.
std::set<Uuid> idsAt(const Score& score, const std::vector<std::size_t>& indices) {
    std::set<Uuid> ids;
    for (std::size_t k : indices) ids.insert(score.measures.at(k).id);
    return ids;
}

// Covers the refusals that tell the user why. The score, the selection and both dialog flags must
// stay as they were, while the undo stack may still gain the snapshot that kind 3 takes before it
// counts the measures.
TEST(RepeatRefusals, BeepWarnAndChangeNothing) {
    struct Case {
        const char* name;
        std::vector<std::size_t> selected;
        std::function<void(ScoreStore&)> operation;
        const char* italian;
        const char* english;
        std::size_t snapshots;  // kind 3 refuses after its snapshot
    };
    const char* selectFirst = "Seleziona prima una o più battute";
    const char* selectFirstEnglish = "Select one or more measures first";
    const Case cases[] = {
        {"start-repeat button without selection",
         {},
         [](ScoreStore& s) { s.openRepeat(); },
         selectFirst,
         selectFirstEnglish,
         0},
        {"end-repeat button without selection or tail start",
         {},
         [](ScoreStore& s) { s.askCloseRepeat(); },
         selectFirst,
         selectFirstEnglish,
         0},
        {"remove without selection",
         {},
         [](ScoreStore& s) { s.removeRepeat(); },
         selectFirst,
         selectFirstEnglish,
         0},
        {"both endings over one measure",
         {2},
         [](ScoreStore& s) {
             // One measure cannot be divided into two endings. The refusal comes after the
             // snapshot, so the undo stack holds one step although the score is unchanged.
             s.dialogs.closeKind = 3;
             s.closeRepeat();
         },
         "Seleziona almeno due battute",
         "Select at least two measures",
         1},
        {"tail without a start note",
         {1},
         [](ScoreStore& s) { s.makeTail(); },
         "Coda non possibile qui",
         "Tail not possible here",
         0},
        {"tail kind without a start note",
         {},
         [](ScoreStore& s) {
             // The kind alone is not enough: without a selected or marked note there is nowhere
             // for the tail to start, and the refusal is the same as that of makeTail().
             s.dialogs.closeKind = 4;
             s.closeRepeat();
         },
         "Coda non possibile qui",
         "Tail not possible here",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        openTune(s, formTune({"|:", "-", "1'1.':|", "2'2.'"}));
        selectMeasures(s, c.selected);
        // Ids of measures that are gone count as no selection.
        if (c.selected.empty()) s.input.selectedMeasures = {Uuid::make()};
        const Score before = s.score();
        // Read after the unknown id has been put in, so a refusal is also expected to leave that
        // id in the selection and not tidy it away.
        const std::set<Uuid> selectedBefore = s.input.selectedMeasures();
        c.operation(s);
        expectRefused(f, 0, c.italian, c.english);
        EXPECT_EQ(s.score(), before);
        EXPECT_EQ(s.input.selectedMeasures(), selectedBefore);
        EXPECT_EQ(s.undoStack().size(), c.snapshots);
        EXPECT_FALSE(s.dialogs.showOpenRepeat() || s.dialogs.showCloseRepeat());
    }
}

// Unlike the buttons, which beep and warn when no measure is selected, the operations behind them
// return without a sound, a warning or an undo step.
TEST(RepeatOperations, WithNothingSelectedReturnSilently) {
    const std::pair<const char*, std::function<void(ScoreStore&)>> cases[] = {
        {"start signs", [](ScoreStore& s) { s.setRepeatStart(true); }},
        {"end signs", [](ScoreStore& s) { s.setRepeatEnd(true); }},
        {"start-repeat dialog confirmed", [](ScoreStore& s) { s.applyOpenRepeat(); }},
        {"end-repeat kind 0", [](ScoreStore& s) { s.closeRepeat(); }},
        {"end-repeat kind 1",
         [](ScoreStore& s) {
             s.dialogs.closeKind = 1;
             s.closeRepeat();
         }},
        {"end-repeat kind 3",
         [](ScoreStore& s) {
             // With no measure found, kind 3 returns before its snapshot. With exactly one it gets
             // further and is refused, as the case over one measure in RepeatRefusals shows.
             s.dialogs.closeKind = 3;
             s.closeRepeat();
         }},
    };
    for (const auto& [name, operation] : cases) {
        SCOPED_TRACE(name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        openTune(s, formTune({"-", "-", "-"}));
        // The set is not empty, but its id matches no measure, so an operation that only tested
        // for an empty set would go on and might take a snapshot.
        s.input.selectedMeasures = {Uuid::make()};  // a measure that is gone
        const Score before = s.score();
        operation(s);
        EXPECT_EQ(s.score(), before);
        EXPECT_TRUE(s.undoStack().empty());
        EXPECT_EQ(f.beep->count(), 0);
        EXPECT_FALSE(s.warning());
    }
}

// Measure 2 already has an end sign, so adding a start sign must leave both on it, written "|::|".
// Measures 1 and 3 are not selected and stay plain.
TEST(RepeatSigns, SetOnEverySelectedMeasureInOneUndoStep) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, formTune({"-", "-", ":|", "-"}));
    selectMeasures(s, {0, 2});
    s.setRepeatStart(true);
    EXPECT_EQ(form(s.score()), (std::vector<std::string>{"|:", "-", "|::|", "-"}));
    // Measure 0 has no end sign to lose, which is no obstacle: measure 2 loses its own, and the
    // call adds one undo step, the second in all.
    s.setRepeatEnd(false);
    EXPECT_EQ(form(s.score()), (std::vector<std::string>{"|:", "-", "|:", "-"}));
    EXPECT_EQ(s.undoStack().size(), 2u);
}

// A single selected measure proposes eight measures, or as many as are left: index 2 of 6 gives 4,
// index 0 of 12 gives 8. Several selected measures propose their number and not the span between
// them, so 3 and 9 give 2, not 7.
TEST(OpenRepeat, ProposesTheMeasuresToCover) {
    struct Case {
        const char* name;
        std::size_t measures;
        std::vector<std::size_t> selected;
        std::int64_t proposed;
    };
    const Case cases[] = {
        {"one measure at index 2 of 6: up to the end", 6, {2}, 4},
        {"one measure at index 0 of 12: eight", 12, {0}, 8},
        {"measures 3 to 5: the three", 12, {3, 4, 5}, 3},
        {"measures 3 and 9: two", 12, {3, 9}, 2},
        {"the last measure: one", 4, {3}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        openTune(s, formTune(std::vector<std::string>(c.measures, "-")));
        selectMeasures(s, c.selected);
        // Values that no case expects, so the checks below prove that openRepeat() sets both
        // afresh and does not keep those of an earlier use.
        s.dialogs.openCount = 99;
        s.dialogs.openSignOnly = true;
        const Score before = s.score();
        s.openRepeat();
        EXPECT_EQ(s.dialogs.openCount(), c.proposed);
        EXPECT_FALSE(s.dialogs.openSignOnly());
        EXPECT_TRUE(s.dialogs.showOpenRepeat());
        EXPECT_EQ(s.score(), before);
        EXPECT_TRUE(s.undoStack().empty());
    }
}

// One start sign in the selection is enough to turn the button into a removal, even though measure
// 1 has none. The signs on measures 0 and 3 lie outside the selection and stay.
TEST(OpenRepeat, TakesStartSignsAwayInsteadOfOpeningTheDialog) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, formTune({"|:", "-", "|:", "|:"}));
    selectMeasures(s, {1, 2});
    s.openRepeat();
    EXPECT_EQ(form(s.score()), (std::vector<std::string>{"|:", "-", "-", "|:"}));
    EXPECT_FALSE(s.dialogs.showOpenRepeat());
    EXPECT_EQ(s.undoStack().size(), 1u);
    EXPECT_EQ(f.beep->count(), 0);
}

// The count is held between 1 and the number of measures from the selected one to the end. In a
// tune of six, 8 from index 4 covers measures 4 and 5, while 0 or -7 covers just the selected
// measure, which then carries both signs. With sign only, no end sign is written and the selection
// does not grow.
TEST(ApplyOpenRepeat, PlacesTheSignsAndSelectsTheRepeatedMeasures) {
    struct Case {
        const char* name;
        std::size_t selected;
        std::int64_t count;
        bool signOnly;
        std::vector<std::string> form;
        std::vector<std::size_t> selectedAfter;
    };
    const Case cases[] = {
        {"eight from the second-last measure: to the end",
         4,
         8,
         false,
         {"-", "-", "-", "-", "|:", ":|"},
         {4, 5}},
        {"three from measure 1", 1, 3, false, {"-", "|:", "-", ":|", "-", "-"}, {1, 2, 3}},
        {"sign only keeps the selection", 2, 3, true, {"-", "-", "|:", "-", "-", "-"}, {2}},
        {"count 0 covers one measure", 3, 0, false, {"-", "-", "-", "|::|", "-", "-"}, {3}},
        {"negative count covers one measure", 0, -7, false, {"|::|", "-", "-", "-", "-", "-"}, {0}},
        {"the largest count stops at the end", 3, huge, false, {"-", "-", "-", "|:", "-", ":|"}, {3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        openTune(s, formTune(std::vector<std::string>(6, "-")));
        selectMeasures(s, {c.selected});
        // Set directly, without openRepeat(), which would replace both values with its proposal.
        s.dialogs.openCount = c.count;
        s.dialogs.openSignOnly = c.signOnly;
        s.applyOpenRepeat();
        EXPECT_EQ(form(s.score()), c.form);
        EXPECT_EQ(s.input.selectedMeasures(), idsAt(s.score(), c.selectedAfter));
        EXPECT_EQ(s.undoStack().size(), 1u);
    }
}

// The label "2." and kind 2 stand for leftovers of an earlier use. Opening the dialog must reset
// them to an empty label and kind 0, and propose the number of selected measures as the count.
TEST(AskCloseRepeat, OpensTheDialogOnTheEndSignOrOnTheTail) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, formTune({"-", "-", "-", "-"}));
    selectMeasures(s, {1, 2, 3});
    s.dialogs.closeText = "2.";
    s.dialogs.closeKind = 2;
    s.askCloseRepeat();
    EXPECT_TRUE(s.dialogs.showCloseRepeat());
    EXPECT_EQ(s.dialogs.closeKind(), 0);
    EXPECT_EQ(s.dialogs.closeText(), "");
    EXPECT_EQ(s.dialogs.closeCount(), 3);

    // No measure, but rubber-band notes of one measure: the tail kind.
    s.dialogs.showCloseRepeat = false;
    // The measures have to be cleared for the tail to be proposed, and one marked note is enough
    // for it. The count goes from 3 to 1, so it too is worked out anew.
    s.input.selectedMeasures = {};
    s.input.rectNotes = {noteAt(s.score(), 2, 1).id};
    s.askCloseRepeat();
    EXPECT_TRUE(s.dialogs.showCloseRepeat());
    EXPECT_EQ(s.dialogs.closeKind(), 4);
    EXPECT_EQ(s.dialogs.closeCount(), 1);
    EXPECT_TRUE(s.undoStack().empty());
}

// Kinds 0 and 3 work on the selected measures themselves. Kinds 1 and 2 start at the first
// selected one and run for the count, held between 1 and the measures left, and then select what
// they covered: {1, 3} with the largest count in a tune of four becomes {1, 2, 3}.
TEST(CloseRepeat, MakesEachKindOverTheSelection) {
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::vector<std::size_t> selected;
        std::int64_t kind;
        std::string text;
        std::int64_t count;
        std::vector<std::string> after;
        std::vector<std::size_t> selectedAfter;
    };
    // Only the first measure of a bracket carries the label. Kind 1 puts the end sign on its last
    // measure and clears one further in, kind 2 leaves none inside, and kind 3 gives the odd
    // measure to the first ending, so five become three and two. An empty label is still a label,
    // shown as "1''" and not as a plain "1".
    const Case cases[] = {
        {"kind 0: end sign on the last selected",
         {"|:", "-", "-", "-"},
         {1, 2},
         0,
         "",
         1,
         {"|:", "-", ":|", "-"},
         {1, 2}},
        {"kind 3 over five: three first-time, two second-time",
         {"|:", "-", "-", "-", "-", ":|"},
         {1, 2, 3, 4, 5},
         3,
         "",
         1,
         {"|:", "1'1.'", "1", "1:|", "2'2.'", "2"},
         {1, 2, 3, 4, 5}},
        {"kind 3 over two", {"-", "-", "-"}, {1, 2}, 3, "", 1, {"-", "1'1.':|", "2'2.'"}, {1, 2}},
        {"kind 3 needs no adjacent measures",
         {"-", "-", "-", "-", "-"},
         {0, 2, 4},
         3,
         "",
         1,
         {"1'1.'", "-", "1:|", "-", "2'2.'"},
         {0, 2, 4}},
        {"kind 1 of two with an empty label: the label stays empty",
         {"-", "-", "-", "-"},
         {1},
         1,
         "",
         2,
         {"-", "1''", "1:|", "-"},
         {1, 2}},
        {"kind 2 removes an end sign inside it",
         {"-", "-", "-", ":|"},
         {3},
         2,
         "2.",
         1,
         {"-", "-", "-", "2'2.'"},
         {3}},
        {"kind 1 moves an end sign to its last measure",
         {"-", ":|", "-", "-"},
         {0},
         1,
         "1.",
         3,
         {"1'1.'", "1", "1:|", "-"},
         {0, 1, 2}},
        {"kind 2 with the largest count runs to the end",
         {"-", "-", "-", "-"},
         {1, 3},
         2,
         "x",
         huge,
         {"-", "2'x'", "2", "2"},
         {1, 2, 3}},
        {"kind 1 with count 0 covers the first selected",
         {"-", "-", "-"},
         {1, 2},
         1,
         "1.",
         0,
         {"-", "1'1.':|", "-"},
         {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        openTune(s, formTune(c.before));
        selectMeasures(s, c.selected);
        s.dialogs.closeKind = c.kind;
        s.dialogs.closeText = c.text;
        s.dialogs.closeCount = c.count;
        s.closeRepeat();
        EXPECT_EQ(form(s.score()), c.after);
        // Compared by id, so the check also holds where the covered measures differ from those
        // selected before the call.
        EXPECT_EQ(s.input.selectedMeasures(), idsAt(s.score(), c.selectedAfter));
        EXPECT_EQ(s.undoStack().size(), 1u);
        EXPECT_EQ(f.beep->count(), 0);
    }
}

// The dialog offers kinds 0 to 4; taken literally, any other number would
// write an ending with that number ("-1." over a measure for -1).
TEST(CloseRepeat, RefusesAKindTheDialogDoesNotOffer) {
    // The values lie just outside 0 to 4, well outside it, and at both ends of the integer range.
    for (const std::int64_t kind : {std::int64_t{-1}, std::int64_t{5}, std::int64_t{99},
                                    std::numeric_limits<std::int64_t>::min(), huge}) {
        SCOPED_TRACE(kind);
        StoreFixture f;
        ScoreStore& s = *f.store;
        openTune(s, formTune({"-", "-", "-"}));
        // Two measures satisfy even kind 3, so the kind's number is the only reason left to
        // refuse. This refusal beeps once, without the warning text that the other refusals give,
        // and takes no snapshot.
        selectMeasures(s, {0, 1});
        s.dialogs.closeKind = kind;
        const Score before = s.score();
        s.closeRepeat();
        EXPECT_EQ(s.score(), before);
        EXPECT_TRUE(s.undoStack().empty());
        EXPECT_EQ(f.beep->count(), 1);
        EXPECT_FALSE(s.warning());
    }
}

// Selected measures lose all their marks. If one belongs to a first- or second-time bracket, the
// whole bracket goes, together with the one that directly adjoins it.
TEST(RemoveRepeat, ClearsTheSelectionAndTheBracketsLinkedToIt) {
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::vector<std::size_t> selected;
        std::vector<std::string> after;
    };
    // The first-time bracket covers measures 2 and 3, the second-time one 4 and 5. The start signs
    // on 0 and 6 are outside both, so removing the brackets must leave them alone.
    const std::vector<std::string> twoEndings{"|:", "-", "1'1.'", "1:|", "2'2.'", "2", "|:"};
    const std::vector<std::string> cleared{"|:", "-", "-", "-", "-", "-", "|:"};
    // The limits of the link: an end sign directly before a second-time bracket takes that bracket
    // along, but a plain measure in between breaks the link, so the bracket on measure 4 survives
    // the removal of the one on 1 and 2. Third-time brackets are not linked at all: measure 1
    // keeps its 3 when only measure 0 is selected.
    const Case cases[] = {
        {"one second-time measure: both brackets and the end sign", twoEndings, {5}, cleared},
        {"one first-time measure: both brackets", twoEndings, {2}, cleared},
        {"the start sign goes only where selected", twoEndings, {0, 3}, {"-", "-", "-", "-", "-", "-", "|:"}},
        {"a repeat end followed by a second-time bracket",
         {"|:", "-", ":|", "2'2.'", "2", "-"},
         {2},
         {"|:", "-", "-", "-", "-", "-"}},
        {"a first-time bracket alone",
         {"-", "1'1.'", "1:|", "-", "2'2.'"},
         {1},
         {"-", "-", "-", "-", "2'2.'"}},
        {"a third-time bracket is only its selected measure", {"3'3.'", "3", ":|"}, {0}, {"-", "3", ":|"}},
        {"a plain measure keeps its neighbours", {"|:", ":|", "1'1.'"}, {0}, {"-", ":|", "1'1.'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        Score tune = formTune(c.before);
        // Each labelled measure gets a raised bracket, so the test can tell whether the lift is
        // removed together with its label.
        for (Measure& m : tune.measures)
            if (m.endingText) m.endingLift = 20;
        openTune(s, tune);
        selectMeasures(s, c.selected);
        const std::set<Uuid> selectedBefore = s.input.selectedMeasures();
        s.removeRepeat();
        EXPECT_EQ(form(s.score()), c.after);
        // A quote in the expected form marks a measure that keeps its label. The lift must remain
        // exactly there, and a cleared measure must not keep one that a later ending would
        // inherit.
        for (std::size_t k = 0; k < c.after.size(); ++k)
            EXPECT_EQ(s.score().measures[k].endingLift.has_value(),
                      c.after[k].find('\'') != std::string::npos);
        // The removal can reach measures outside the selection, yet the selection itself is not
        // widened to them.
        EXPECT_EQ(s.input.selectedMeasures(), selectedBefore);
        EXPECT_EQ(s.undoStack().size(), 1u);
    }
}

// Two parts of four measures and, after them, a second-time ending labelled
// "2 di 2": made by the dialogs, it replaces the second part's last two
// measures on its second pass and is played again where it is written.
TEST(SharedEnding, MadeWithTheDialogsPlaysInPlaceOfThePartsEnd) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, formTune(std::vector<std::string>(10, "-")));
    // The count is written after openRepeat(), which proposes 8 for the first part and 6 for the
    // second. The flag is lowered by hand at the end of each round, so that the assertion in the
    // second round proves the dialog opened again.
    for (const std::size_t start : {0u, 4u}) {
        selectMeasures(s, {start});
        s.openRepeat();
        ASSERT_TRUE(s.dialogs.showOpenRepeat());
        s.dialogs.openCount = 4;
        s.applyOpenRepeat();
        s.dialogs.showOpenRepeat = false;
    }
    selectMeasures(s, {8});
    // Has to come before the three values below, since it resets the kind, the label and the
    // count.
    s.askCloseRepeat();
    s.dialogs.closeKind = 2;
    s.dialogs.closeText = "2 di 2";
    s.dialogs.closeCount = 2;
    s.closeRepeat();
    // The new ending begins at measure 8, so the end sign on measure 7 is outside it and stays,
    // closing the second part.
    EXPECT_EQ(form(s.score()),
              (std::vector<std::string>{"|:", "-", "-", ":|", "|:", "-", "-", ":|", "2'2 di 2'", "2"}));
    EXPECT_EQ(s.score().sharedEndings(), (std::vector<Score::SharedEnding>{{2, 2, {8, 9}}}));

    // Played notes keep the id of the written note, so a measure played twice maps to the same
    // index both times. An id that is not in the score makes at() throw.
    std::map<Uuid, int> measureOf;
    for (std::size_t m = 0; m < s.score().measures.size(); ++m)
        for (const Note& n : s.score().measures[m].notes) measureOf[n.id] = static_cast<int>(m);
    std::vector<int> played;
    const std::vector<Note> notes = s.score().playbackNotes();
    // Takes one note in two, because every measure of this tune holds exactly two quarters; a tune
    // with other measures would need another way of counting.
    for (std::size_t k = 0; k < notes.size(); k += 2) played.push_back(measureOf.at(notes[k].id));
    // The first part is played twice in full. The second goes 4 to 7, then 4 and 5 with 8 and 9 in
    // place of 6 and 7, and the last 8 and 9 are the ending played where it stands: 18 measures in
    // all.
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7, 4, 5, 8, 9, 8, 9}));
}

}  // namespace
}  // namespace skerrowin::store_test
