// Triplet entry by click: three notes entered one after the other form a
// group, the room for the whole group is reserved from its first note, and
// an unfinished group stops being one when another starts or entry ends.
#include <gtest/gtest.h>

#include "EntryFixtures.h"
#include "store/InputState.h"
#include "tests/store/StoreTestAccess.h"

namespace skerrowin::store_test {
namespace {

const std::optional<PendingTriplet>& pending(const ScoreStore& store) {
    return StoreTestAccess::pendingTriplet(store);
}

struct TripletEntry : testing::Test {
    void SetUp() override {
        StoreTestAccess::setHasScore(*f.store, true);
        f.store->input.inputTriplet = true;
    }
    // Enters a note at the end of measure m.
    void append(std::int64_t m, Pitch pitch) {
        const auto count =
            static_cast<std::int64_t>(f.store->score().measures[static_cast<std::size_t>(m)].notes.size());
        tap(*f.store, Clicks(*f.store).before(m, count, pitch));
    }
    StoreFixture f;
};

TEST_F(TripletEntry, ThreeQuartersFillA24MeasureAndEndTheEntry) {
    StoreTestAccess::setScore(*f.store, tuneOf(2, 4, {{}}));
    const Score before = f.store->score();
    append(0, Pitch::c);
    ASSERT_TRUE(pending(*f.store));
    EXPECT_EQ(pending(*f.store)->count, 1);
    // Later notes keep the group's value whatever the input value became.
    f.store->input.inputValue = Value::eighth;
    append(0, Pitch::d);
    EXPECT_EQ(pending(*f.store)->count, 2);
    append(0, Pitch::e);
    EXPECT_FALSE(pending(*f.store));
    EXPECT_FALSE(f.store->input.inputTriplet());
    const std::vector<Note>& notes = f.store->score().measures[0].notes;
    ASSERT_EQ(notes.size(), 3u);
    for (const Note& n : notes) {
        EXPECT_EQ(n.value, Value::quarter);
        EXPECT_EQ(n.triplet, notes[0].triplet);
    }
    ASSERT_TRUE(notes[0].triplet);
    EXPECT_EQ(Measure::plainUnits(notes), 16);
    // Undo takes the notes back but not the entry state.
    f.store->undo();
    f.store->undo();
    f.store->undo();
    EXPECT_EQ(f.store->score(), before);
    EXPECT_FALSE(f.store->input.inputTriplet());
}

TEST_F(TripletEntry, TheFirstNoteNeedsRoomForTheWholeGroup) {
    StoreTestAccess::setScore(*f.store, tuneOf(2, 4, {{eighth(Pitch::b)}}));
    const Refusal refusal(f);
    append(0, Pitch::c);
    refusal.expect("Non c'è spazio nella battuta", "There is no room in the measure");
    EXPECT_FALSE(pending(*f.store));
    EXPECT_TRUE(f.store->input.inputTriplet());
}

TEST_F(TripletEntry, WholeAndHalfNotesCannotStartAGroup) {
    for (const Value value : {Value::whole, Value::half}) {
        SCOPED_TRACE(caseName(value));
        StoreTestAccess::setScore(*f.store, tuneOf(4, 4, {{}}));
        f.store->input.inputValue = value;
        const Refusal refusal(f);
        append(0, Pitch::c);
        refusal.expect("La terzina non è possibile con questo valore",
                       "A triplet is not possible with this value");
        EXPECT_FALSE(pending(*f.store));
    }
}

TEST_F(TripletEntry, ANoteElsewhereStartsANewGroupAndEndsTheOld) {
    StoreTestAccess::setScore(*f.store, tuneOf(4, 4, {{}, {}}));
    f.store->input.inputValue = Value::eighth;
    append(0, Pitch::c);
    const Uuid firstGroup = pending(*f.store)->id;
    append(1, Pitch::d);
    ASSERT_TRUE(pending(*f.store));
    EXPECT_NE(pending(*f.store)->id, firstGroup);
    EXPECT_EQ(pending(*f.store)->count, 1);
    EXPECT_FALSE(noteAt(f.store->score(), 0, 0).triplet);
    EXPECT_EQ(noteAt(f.store->score(), 1, 0).triplet, pending(*f.store)->id);
    // One undo step per note: the old group's mark comes back with the undo.
    f.store->undo();
    EXPECT_EQ(noteAt(f.store->score(), 0, 0).triplet, firstGroup);
}

TEST_F(TripletEntry, SwitchingEntryOffMidGroupClearsItsMarkWithoutAnUndoStep) {
    StoreTestAccess::setScore(*f.store, tuneOf(4, 4, {{}}));
    f.store->input.inputValue = Value::eighth;
    append(0, Pitch::c);
    ASSERT_TRUE(noteAt(f.store->score(), 0, 0).triplet);
    f.store->pressValueKey(0);
    EXPECT_FALSE(f.store->input.inputTriplet());
    EXPECT_FALSE(pending(*f.store));
    EXPECT_FALSE(noteAt(f.store->score(), 0, 0).triplet);
    EXPECT_EQ(f.store->undoStack().size(), 1u);
    f.store->pressValueKey(0);
    EXPECT_TRUE(f.store->input.inputTriplet());
}

}  // namespace
}  // namespace skerrowin::store_test
