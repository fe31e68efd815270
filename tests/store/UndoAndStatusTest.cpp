// Undo snapshots and their cap, the status message and its 4-second
// clearing on a clock the test moves, and the refusal convention.
#include <gtest/gtest.h>

#include <chrono>

#include "StoreFixtures.h"
#include "store/InputState.h"

namespace skerrowin::store_test {
namespace {

using std::chrono::milliseconds;

// Checks what undo() puts back and what it leaves, how long a status message stays, and that a
// refusal beeps before it shows its text. Undo steps come from retitle, which stores the earlier
// score once per call; setScore stores none, so tests can set up a score and still start with an
// empty stack. Time is moved with advance on the fixture's clock, so the four seconds can be
// checked to the millisecond without waiting, and pending() tells whether a clearing is still
// scheduled.
TEST(Undo, WithNothingToUndoChangesNothing) {
    StoreFixture f;
    StoreTestAccess::setScore(*f.store, scoreOf({{Pitch::c}}));
    f.store->select(noteAt(f.store->score(), 0, 0).id);
    Heard heard(*f.store);
    f.store->undo();
    EXPECT_TRUE(heard.fields.empty());
    EXPECT_TRUE(f.store->input.selection());
    EXPECT_FALSE(f.store->warning());
    EXPECT_EQ(f.beep->count(), 0);
}

TEST(Undo, RestoresTheScoreAndClearsOnlyNoteAndMeasureSelection) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    StoreTestAccess::setScore(s, scoreOf({{Pitch::c, Pitch::d}}));
    const Score before = s.score();
    const Uuid note = noteAt(before, 0, 0).id;
    s.input.menuNoteID = note;
    retitle(s, "Changed");
    EXPECT_FALSE(s.input.menuNoteID());  // every snapshot closes the note-choice menu
    ASSERT_EQ(s.undoStack().size(), 1u);
    EXPECT_EQ(s.undoStack().back(), before);

    // Set after the change, so whatever is gone below was cleared by undo() and not by the
    // snapshot.
    s.select(note);
    s.input.selectedFree = Uuid::make();
    s.input.selectedEnding = before.measures[0].id;
    s.input.editingText = PageTextTarget{PageTextField::composer, 0};
    s.input.rectNotes = {note};
    s.input.inputValue = Value::eighth;
    // The saved bytes are not part of a snapshot, so undo must not roll them back.
    StoreTestAccess::setSavedData(s, QByteArray("saved"));
    s.undo();
    EXPECT_EQ(s.score(), before);
    EXPECT_TRUE(s.undoStack().empty());
    EXPECT_FALSE(s.input.selection());
    EXPECT_TRUE(s.input.selectedMeasures().empty());
    EXPECT_TRUE(s.input.selectedFree());
    EXPECT_TRUE(s.input.selectedEnding());
    EXPECT_TRUE(s.input.editingText());
    EXPECT_EQ(s.input.rectNotes().size(), 1u);
    EXPECT_EQ(s.input.inputValue(), Value::eighth);
    EXPECT_EQ(s.savedData(), QByteArray("saved"));
}

TEST(Undo, KeepsTheLast200SnapshotsOnly) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    StoreTestAccess::setScore(s, scoreOf({{Pitch::c}}));
    // The snapshots are the untitled start, then Title 1 to Title 200. The 201st pushes out the
    // start, so 200 undos end at Title 1.
    for (int k = 1; k <= 201; ++k) retitle(s, "Title " + std::to_string(k));
    EXPECT_EQ(s.undoStack().size(), ScoreStore::maxUndo);
    for (int k = 0; k < 200; ++k) s.undo();
    // The state before the first change is lost; the first change is the oldest left.
    EXPECT_EQ(s.score().title, "Title 1");
    EXPECT_TRUE(s.undoStack().empty());
    // One undo more than there are steps must leave the score alone.
    s.undo();
    EXPECT_EQ(s.score().title, "Title 1");
}

TEST(StatusMessage, ClearsFourSecondsAfterTheLatestMessage) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    s.warn("Seleziona prima una nota");
    EXPECT_EQ(s.warning(), "Seleziona prima una nota");
    f.clock->advance(milliseconds(3999));
    EXPECT_EQ(s.warning(), "Seleziona prima una nota");
    f.clock->advance(milliseconds(1));
    EXPECT_FALSE(s.warning());
    EXPECT_EQ(f.clock->pending(), 0u);
}

TEST(StatusMessage, ANewerMessageReplacesTheShownOneAndRestartsTheFourSeconds) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    s.warn("Legatura non possibile: servono due note della stessa altezza");
    f.clock->advance(milliseconds(3000));
    s.warn("Non c'è spazio nella battuta");
    EXPECT_EQ(s.warning(), "Non c'è spazio nella battuta");
    // The first message's clearing is gone: 4 s after the first call the
    // second message still shows.
    f.clock->advance(milliseconds(1500));
    EXPECT_EQ(s.warning(), "Non c'è spazio nella battuta");
    // The old clearing was cancelled, not left to fire without effect. The second message came at
    // 3000 ms and is still shown at 4500, so it goes at 7000, 2500 ms from here.
    EXPECT_EQ(f.clock->pending(), 1u);
    f.clock->advance(milliseconds(2500));
    EXPECT_FALSE(s.warning());

    // An operation that succeeds meanwhile leaves a shown message alone.
    s.warn("Seleziona prima una nota");
    StoreTestAccess::setScore(s, scoreOf({{Pitch::c}}));
    EXPECT_EQ(s.warning(), "Seleziona prima una nota");
}

TEST(StatusMessage, AStoreThatIsGoneIsNeverTouched) {
    StoreFixture f;
    f.store->warn("Seleziona prima una nota");
    f.store.reset();
    // Destroying the store must cancel its scheduled clearing; otherwise the advance below, past
    // the four seconds, would call into a destroyed object.
    EXPECT_EQ(f.clock->pending(), 0u);
    f.clock->advance(milliseconds(5000));
}

TEST(Refusal, BeepsThenShowsTheMessage) {
    StoreFixture f;
    // Starts at -1 so that a message never shown differs from one shown before any beep, which
    // would give 0.
    int beepsWhenShown = -1;
    const Subscription warnings = f.store->subscribe({DocumentField::warning}, [&](FieldId) {
        // Reads the beep count at the moment the warning changes; a count of 1 proves the beep
        // came first. Changes that clear the warning are skipped.
        if (f.store->warning()) beepsWhenShown = f.beep->count();
    });
    StoreTestAccess::setScore(*f.store, scoreOf({{Pitch::c}}));
    const Score before = f.store->score();
    StoreTestAccess::refuse(*f.store, "Coda non possibile qui");
    EXPECT_EQ(beepsWhenShown, 1);
    EXPECT_EQ(f.store->warning(), "Coda non possibile qui");
    EXPECT_EQ(f.store->score(), before);
    EXPECT_TRUE(f.store->undoStack().empty());
}

}  // namespace
}  // namespace skerrowin::store_test
