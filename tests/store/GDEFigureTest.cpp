// The G-D-E figure made from a selected eighth or from three rubber-band
// notes, with the room it needs and what happens to a tie, a triplet and a
// version around it.
#include <gtest/gtest.h>

#include "EntryFixtures.h"
#include "store/InputState.h"
#include "tests/store/StoreTestAccess.h"

namespace skerrowin::store_test {
namespace {

// Runs the figure through setOrnament(Ornament::gde) and through applyGDE(), then compares notes,
// undo stack and beeps. A selected eighth grows into three, so its measure needs room for two more
// eighths, while three rubber-band notes only change their ornament. In the refusal tests the
// score and the selection or band must be set before the Refusal is built, because it copies the
// state that applyGDE() has to leave alone.
constexpr const char* oneNote = "G D E: serve una croma da Sol basso a Do, con spazio nella battuta";
constexpr const char* oneNoteEnglish =
    "G D E: needs an eighth note from Low G to C, with room in the measure";

std::vector<Ornament> ornamentsOf(const std::vector<Note>& notes) {
    std::vector<Ornament> result;
    for (const Note& n : notes) result.push_back(n.ornament);
    return result;
}

TEST(GDEOnASelectedNote, TheEighthBecomesThreeWhereTheMeasureHasRoom) {
    StoreFixture f;
    Note lowA = eighth(Pitch::lowA, Ornament::freeGrace);
    lowA.gracePitch = Pitch::e;
    lowA.dx = 3;
    // C and low A take 4 units each, 8 of the 16 in 2/4, so the two added eighths bring the
    // measure to exactly 16, which must still be accepted.
    StoreTestAccess::setScore(*f.store, tuneOf(2, 4, {{eighth(Pitch::c), lowA}}));
    const Score before = f.store->score();
    f.store->select(lowA.id);
    f.store->setOrnament(Ornament::gde);
    const std::vector<Note>& notes = f.store->score().measures[0].notes;
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(ornamentsOf(notes),
              (std::vector<Ornament>{Ornament::none, Ornament::graceG, Ornament::graceD, Ornament::graceE}));
    EXPECT_EQ(notes[1].id, lowA.id);
    EXPECT_EQ(notes[1].dx, 3.0);  // the note keeps its other fields
    EXPECT_FALSE(notes[1].gracePitch);
    // The two added notes copy pitch and value but not dx, so the offset of 3 stays on the
    // original note alone.
    for (std::size_t k : {2u, 3u}) {
        EXPECT_EQ(notes[k].pitch, Pitch::lowA);
        EXPECT_EQ(notes[k].value, Value::eighth);
        EXPECT_FALSE(notes[k].dx);
    }
    EXPECT_EQ(f.store->input.selection(), lowA.id);
    expectUndoRestores(*f.store, before, 0);
}

TEST(GDEOnASelectedNote, RefusedForAnotherNoteOrAFullMeasure) {
    struct Case {
        std::string name;
        std::vector<Note> notes;  // the first is selected
    };
    // Only the first case lacks room: four eighths fill 16 units and two more would need 24. The
    // quarter (8 units), the dotted eighth (6) and the D (4) all leave at least 8 free, so there
    // the value, the dot and the pitch cause the refusal.
    const Case cases[] = {
        {"a full 2/4 measure", {eighth(Pitch::lowA), eighth(Pitch::b), eighth(Pitch::c), eighth(Pitch::c)}},
        {"a quarter", {quarterNote(Pitch::lowA)}},
        {"a dotted eighth", {Note(Pitch::lowA, Value::eighth, true)}},
        {"a D", {eighth(Pitch::d)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        StoreTestAccess::setScore(*f.store, tuneOf(2, 4, {c.notes}));
        f.store->select(c.notes[0].id);
        const Refusal refusal(f);
        f.store->applyGDE();
        refusal.expect(oneNote, oneNoteEnglish);
    }
}

TEST(GDEOnASelectedNote, ATripletItWouldSplitCountsInFull) {
    // 2/4: an eighth triplet counts 8 of 16. Two eighths inserted into it
    // leave five plain eighths (20), so the figure does not fit.
    StoreFixture f;
    const std::vector<Note> notes = asTriplet({eighth(Pitch::lowA), eighth(Pitch::b), eighth(Pitch::c)});
    StoreTestAccess::setScore(*f.store, tuneOf(2, 4, {notes}));
    f.store->select(notes[0].id);
    const Refusal refusal(f);
    // Adding 8 units to the 8 of the intact triplet would give 16 and seem to fit. The refusal
    // shows that room is judged on the notes as they would stand afterwards.
    f.store->applyGDE();
    refusal.expect(oneNote, oneNoteEnglish);
}

TEST(GDEOnASelectedNote, ATieStaysWithTheNoteItJoined) {
    StoreFixture f;
    Note tied = eighth(Pitch::b);
    tied.tied = true;
    const Note partner = eighth(Pitch::b);
    StoreTestAccess::setScore(*f.store, tuneOf(4, 4, {{tied, partner}}));
    f.store->select(tied.id);
    f.store->applyGDE();
    const std::vector<Note>& notes = f.store->score().measures[0].notes;
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_FALSE(notes[0].tied);
    EXPECT_FALSE(notes[1].tied);
    // The figure fills indices 0 to 2, so the tie moves to its last note, the one now next to the
    // partner.
    EXPECT_EQ(notes[2].tied, true);
    EXPECT_EQ(notes[3].id, partner.id);
}

TEST(GDEOnASelectedNote, TheNewNotesStayInTheNotesVersion) {
    StoreFixture f;
    Note firstTime = eighth(Pitch::c);
    firstTime.variant = 1;
    StoreTestAccess::setScore(*f.store, tuneOf(2, 4, {{eighth(Pitch::b), firstTime}}));
    f.store->select(firstTime.id);
    f.store->applyGDE();
    const std::vector<Note>& notes = f.store->score().measures[0].notes;
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[2].variant, 1);
    EXPECT_EQ(notes[3].variant, 1);
}

TEST(GDEOnTheRubberBand, ThreeNotesFromLowGToCTakeTheGracenotesInBandOrder) {
    StoreFixture f;
    StoreTestAccess::setScore(*f.store,
                              tuneOf(2, 4,
                                     {{quarterNote(Pitch::c, Ornament::doubling), quarterNote(Pitch::b)},
                                      {Note(Pitch::lowG, Value::half)}}));
    const Score before = f.store->score();
    // The band lists low G, C, B while the score runs C, B, low G, so the gracenotes must follow
    // the list. Both measures are full at 16 units, which is no obstacle because no note is added.
    f.store->input.rectNotes = {noteAt(before, 1, 0).id, noteAt(before, 0, 0).id, noteAt(before, 0, 1).id};
    f.store->setOrnament(Ornament::gde);
    EXPECT_EQ(noteAt(f.store->score(), 1, 0).ornament, Ornament::graceG);
    EXPECT_EQ(noteAt(f.store->score(), 0, 0).ornament, Ornament::graceD);
    EXPECT_EQ(noteAt(f.store->score(), 0, 1).ornament, Ornament::graceE);
    EXPECT_EQ(noteAt(f.store->score(), 1, 0).value, Value::half);
    expectUndoRestores(*f.store, before, 0);

    // One of them a D; or a note that is gone.
    for (const Uuid& third : {noteAt(before, 0, 1).id, Uuid::make()}) {
        // Both passes use a score with a D at measure 0, note 1. The first pass names that D; the
        // second names an id that no note has and leaves the D out, so the absent note alone
        // causes the refusal.
        Score withD = before;
        withD.measures[0].notes[1].pitch = Pitch::d;
        StoreTestAccess::setScore(*f.store, withD);
        f.store->input.rectNotes = {noteAt(before, 1, 0).id, noteAt(before, 0, 0).id, third};
        const Refusal refusal(f);
        f.store->applyGDE();
        refusal.expect("G D E: servono tre note da Sol basso a Do",
                       "G D E: needs three notes from Low G to C");
    }
}

TEST(GDEOnTheRubberBand, WithoutThreeNotesTheFigureWaitsForAClick) {
    StoreFixture f;
    StoreTestAccess::setScore(*f.store, tuneOf(2, 4, {{quarterNote(Pitch::c)}}));
    f.store->input.rectNotes = {noteAt(f.store->score(), 0, 0).id};
    f.store->input.menuNoteID = noteAt(f.store->score(), 0, 0).id;
    f.store->input.inputGracePitch = Pitch::c;
    f.store->setOrnament(Ornament::gde);
    EXPECT_EQ(f.store->input.inputOrnament(), Ornament::gde);
    EXPECT_FALSE(f.store->input.inputGracePitch());
    EXPECT_FALSE(f.store->input.menuNoteID());
    // Waiting for a click is no refusal, and the score has not changed: no beep and no undo step.
    EXPECT_EQ(f.beep->count(), 0);
    EXPECT_TRUE(f.store->undoStack().empty());
}

}  // namespace
}  // namespace skerrowin::store_test
