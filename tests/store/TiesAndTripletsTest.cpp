// Ties and triplets on the rubber-band notes: which notes the controls act
// on, their state, toggling, and every refusal.
#include <gtest/gtest.h>

#include "EntryFixtures.h"
#include "store/InputState.h"
#include "tests/store/StoreTestAccess.h"

namespace skerrowin::store_test {
namespace {

// Marks notes with a rubber band, reads the state of the tie or triplet control, then operates it
// and checks the score, the input state and the undo steps. The band holds note ids in the order
// given, and a successful toggle empties it, so a test that operates the control twice has to mark
// the notes again. The table tests build a fresh fixture for each case, so nothing carries over
// between rows. Cases that must be refused make a Refusal after the set-up and before the call,
// then let it check the outcome.
constexpr const char* noTie = "Legatura non possibile: servono due note della stessa altezza";
constexpr const char* noTriplet = "Terzina non possibile con questa selezione";

// The rubber band over the notes at these (measure, index) places.
void band(ScoreStore& store, std::vector<std::pair<std::size_t, std::size_t>> places) {
    // Ids are looked up in the store's current score, so the score must be set first and each
    // place must exist, as the indexing is unchecked. Order and duplicates are kept, which the
    // reversed and named-twice cases rely on.
    std::vector<Uuid> ids;
    for (auto [m, i] : places) ids.push_back(store.score().measures[m].notes[i].id);
    store.input.rectNotes = ids;
}

TEST(Tie, OffersOnlyConsecutiveNotesOfOnePitch) {
    // 0: C C D | 1: - | 2: C | 3: D
    const Score score = tuneOf(4, 4,
                               {{quarterNote(Pitch::c), quarterNote(Pitch::c), quarterNote(Pitch::d)},
                                {},
                                {quarterNote(Pitch::c)},
                                {quarterNote(Pitch::d)}});
    struct Case {
        std::string name;
        std::vector<std::pair<std::size_t, std::size_t>> band;
        bool selected;  // a note is selected besides the band
        bool offered;
    };
    // Each refused pair fails for its own reason. (0,0) and (2,0) are both C, but another C and a
    // D lie between. (0,2) and (2,0) are neighbours, since measure 1 is empty, so only their
    // pitches, D and C, rule them out.
    const Case cases[] = {
        {"neighbours of one pitch", {{0, 0}, {0, 1}}, false, true},
        {"in reverse order", {{0, 1}, {0, 0}}, false, true},
        {"a note between them", {{0, 0}, {2, 0}}, false, false},
        {"different pitches", {{0, 1}, {0, 2}}, false, false},
        {"a selected note besides", {{0, 0}, {0, 1}}, true, false},
        {"over an empty measure, different pitch", {{0, 2}, {2, 0}}, false, false},
        {"same pitch, but not next to each other", {{0, 1}, {2, 0}}, false, false},
        {"three notes", {{0, 0}, {0, 1}, {0, 2}}, false, false},
        {"one note", {{0, 0}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        StoreTestAccess::setScore(*f.store, score);
        band(*f.store, c.band);
        // The D of measure 3 is in no band of the table. The first case offers the tie for the
        // same two notes, so here the extra selection alone makes the difference.
        if (c.selected) f.store->input.selection = score.measures[3].notes[0].id;
        EXPECT_EQ(f.store->tieState(), (ControlState{c.offered, false}));
        // Toggling an offered tie is left to the two tests below.
        if (c.offered) continue;
        const Refusal refusal(f);
        f.store->toggleTie();
        refusal.expect(noTie, "Tie not possible: it needs two notes of the same pitch");
    }
}

TEST(Tie, JoinsTheLastNoteToTheFirstOfTheNextMeasureWithNotes) {
    StoreFixture f;
    StoreTestAccess::setScore(
        *f.store,
        tuneOf(2, 4, {{quarterNote(Pitch::b), quarterNote(Pitch::e)}, {}, {}, {quarterNote(Pitch::e)}}));
    // Measures 1 and 2 are empty, so the E ending measure 0 and the E opening measure 3 follow
    // each other directly.
    band(*f.store, {{0, 1}, {3, 0}});
    EXPECT_EQ(f.store->tieState(), (ControlState{true, false}));
    f.store->toggleTie();
    EXPECT_EQ(noteAt(f.store->score(), 0, 1).tied, true);
}

TEST(Tie, TogglesOnTheFirstNoteAndClearsTheBand) {
    StoreFixture f;
    StoreTestAccess::setScore(*f.store, tuneOf(2, 4, {{quarterNote(Pitch::c), quarterNote(Pitch::c)}}));
    const Score before = f.store->score();
    // Set only so that the toggle has a measure selection to clear.
    f.store->input.selectedMeasures = {before.measures[0].id};
    band(*f.store, {{0, 0}, {0, 1}});
    f.store->toggleTie();
    EXPECT_EQ(noteAt(f.store->score(), 0, 0).tied, true);
    // A tie is stored on the earlier note alone; the later one carries no mark.
    EXPECT_FALSE(noteAt(f.store->score(), 0, 1).tied);
    EXPECT_TRUE(f.store->input.rectNotes().empty());
    EXPECT_TRUE(f.store->input.selectedMeasures().empty());

    // The toggle emptied the band. Marking the pair in reverse also shows that the tie is found on
    // the earlier note of the score, not on the first id in the band.
    band(*f.store, {{0, 1}, {0, 0}});
    EXPECT_EQ(f.store->tieState(), (ControlState{true, true}));
    f.store->toggleTie();
    EXPECT_EQ(noteAt(f.store->score(), 0, 0).tied, std::nullopt);  // removed, not false
    // Tying and untying are one step each. The undo below takes back the untying, which leaves one
    // step for the helper to return to the untied score.
    EXPECT_EQ(f.store->undoStack().size(), 2u);
    f.store->undo();
    expectUndoRestores(*f.store, before, 0);
}

TEST(Triplet, StateOfTheControlForThreeNotes) {
    const std::vector<Note> grouped = asTriplet({eighth(Pitch::c), eighth(Pitch::d), eighth(Pitch::e)});
    std::vector<Note> dotted{Note(Pitch::c, Value::eighth, true), Note(Pitch::d, Value::eighth, true),
                             Note(Pitch::e, Value::eighth, true)};
    // Two notes keep the group's mark and one loses it, so the three are neither a whole group nor
    // three free notes.
    std::vector<Note> partly = grouped;
    partly[2].triplet.reset();
    struct Case {
        std::string name;
        std::vector<Note> notes;
        std::vector<std::pair<std::size_t, std::size_t>> band;
        ControlState expected;
    };
    // Order in the band does not matter, but the three ids must name three different neighbouring
    // notes of one value. Equal value is not enough, as three halves are refused; (0,0), (0,0),
    // (0,2) has three ids but only two notes.
    const Case cases[] = {
        {"three eighths",
         {eighth(Pitch::c), eighth(Pitch::d), eighth(Pitch::e)},
         {{0, 2}, {0, 0}, {0, 1}},
         {true, false}},
        {"three dotted eighths", dotted, {{0, 0}, {0, 1}, {0, 2}}, {true, false}},
        {"a valid group", grouped, {{0, 0}, {0, 1}, {0, 2}}, {true, true}},
        {"part of a group", partly, {{0, 0}, {0, 1}, {0, 2}}, {false, false}},
        {"a quarter and two eighths",
         {quarterNote(Pitch::c), eighth(Pitch::d), eighth(Pitch::e)},
         {{0, 0}, {0, 1}, {0, 2}},
         {false, false}},
        {"three halves",
         {Note(Pitch::c, Value::half), Note(Pitch::d, Value::half), Note(Pitch::e, Value::half)},
         {{0, 0}, {0, 1}, {0, 2}},
         {false, false}},
        {"not neighbours",
         {eighth(Pitch::c), eighth(Pitch::d), eighth(Pitch::e), eighth(Pitch::f)},
         {{0, 0}, {0, 1}, {0, 3}},
         {false, false}},
        {"one note named twice",
         {eighth(Pitch::c), eighth(Pitch::d), eighth(Pitch::e)},
         {{0, 0}, {0, 0}, {0, 2}},
         {false, false}},
        {"two notes", {eighth(Pitch::c), eighth(Pitch::d)}, {{0, 0}, {0, 1}}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        // With a quarter counted as 8 units, 12/8 holds 48, exactly what three plain halves take.
        // No case is refused because its notes overfill the measure.
        StoreTestAccess::setScore(*f.store, tuneOf(12, 8, {c.notes}));
        band(*f.store, c.band);
        EXPECT_EQ(f.store->tripletState(), c.expected);
        if (c.expected.enabled) continue;
        const Refusal refusal(f);
        f.store->toggleTriplet();
        refusal.expect(noTriplet, "Triplet not possible with this selection");
    }
}

TEST(Triplet, GroupingMakesThreeEighthsCountAsAQuarterAndUngroupingTakesItBack) {
    StoreFixture f;
    StoreTestAccess::setScore(*f.store,
                              tuneOf(4, 4, {{eighth(Pitch::c), eighth(Pitch::d), eighth(Pitch::e)}}));
    const Score before = f.store->score();
    band(*f.store, {{0, 0}, {0, 1}, {0, 2}});
    f.store->tripletAction();
    const std::vector<Note>& notes = f.store->score().measures[0].notes;
    // Must stop the test here: with no mark on any note, the two comparisons below would hold
    // between empty values.
    ASSERT_TRUE(notes[0].triplet);
    EXPECT_EQ(notes[1].triplet, notes[0].triplet);
    EXPECT_EQ(notes[2].triplet, notes[0].triplet);
    // Three plain eighths count 4 each, 12 together; as a triplet they take two thirds of that, 8,
    // the length of a quarter.
    EXPECT_EQ(Measure::plainUnits(notes), 8);
    EXPECT_TRUE(f.store->input.rectNotes().empty());
    // With a band that can be grouped, tripletAction() works on the notes and leaves triplet entry
    // off. The last test shows its other branch.
    EXPECT_FALSE(f.store->input.inputTriplet());

    band(*f.store, {{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(f.store->tripletState(), (ControlState{true, true}));
    f.store->toggleTriplet();
    EXPECT_EQ(f.store->score(), before);
    // Ungrouping was a step of its own, so this undo brings the group back and the helper takes
    // back the grouping.
    f.store->undo();
    expectUndoRestores(*f.store, before, 0);
}

// Refused as if made and undone: the note-choice menu closes and nothing is
// selected, yet a full undo history keeps its oldest step.
TEST(Triplet, UngroupingThatWouldOverflowTheMeasureIsRefused) {
    StoreFixture f;
    // 2/4: a quarter triplet (16 as a group, 24 without) fills the measure.
    StoreTestAccess::setScore(
        *f.store,
        tuneOf(2, 4, {asTriplet({quarterNote(Pitch::c), quarterNote(Pitch::d), quarterNote(Pitch::e)})}));
    // Fills the history to its cap, so that one more snapshot would push out the oldest.
    for (std::size_t k = 0; k < ScoreStore::maxUndo; ++k) retitle(*f.store, "Title " + std::to_string(k));
    const Score oldest = f.store->undoStack().front();
    // The measure selection and the open menu must be gone after the refusal, while the band must
    // stay.
    f.store->input.selectedMeasures = {f.store->score().measures[0].id};
    band(*f.store, {{0, 0}, {0, 1}, {0, 2}});
    f.store->input.menuNoteID = f.store->score().measures[0].notes[1].id;
    const std::vector<Uuid> marked = f.store->input.rectNotes();
    const Refusal refusal(f);
    f.store->tripletAction();
    refusal.expect("Non c'è spazio per sciogliere la terzina", "There is no room to undo the triplet");
    EXPECT_TRUE(f.store->input.selectedMeasures().empty());
    EXPECT_EQ(f.store->input.rectNotes(), marked);
    EXPECT_FALSE(f.store->input.menuNoteID()) << "the note-choice menu stayed open";
    // Had the refusal pushed a snapshot and popped it again, the stack would have its old size but
    // a different front.
    EXPECT_EQ(f.store->undoStack().front(), oldest);
}

TEST(Triplet, TheControlSwitchesTripletEntryWhenTheBandCannotBeGrouped) {
    StoreFixture f;
    StoreTestAccess::setHasScore(*f.store, true);
    StoreTestAccess::setScore(*f.store,
                              tuneOf(4, 4, {{quarterNote(Pitch::c), eighth(Pitch::d), eighth(Pitch::e)}}));
    const Score before = f.store->score();
    // A quarter with two eighths is one of the refused cases of the table above, so the control
    // has no group to make.
    band(*f.store, {{0, 0}, {0, 1}, {0, 2}});
    f.store->pressValueKey(0);
    EXPECT_TRUE(f.store->input.inputTriplet());
    EXPECT_EQ(f.store->score(), before);
    // Switching entry on is not a refusal, so there is no beep although the band could not be
    // grouped.
    EXPECT_EQ(f.beep->count(), 0);
    f.store->tripletAction();
    EXPECT_FALSE(f.store->input.inputTriplet());
}

}  // namespace
}  // namespace skerrowin::store_test
