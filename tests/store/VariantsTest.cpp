// The in-measure variant: where a tail starts, marking its first-time
// version, the second-time version entered on the placeholder within the
// measure's length, and its removal.
#include <gtest/gtest.h>

#include "RepeatFixtures.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"

namespace skerrowin::store_test {
namespace {

// One 4/4 measure of four quarters B C D E, and a second one of two halves.
Score twoMeasures() {
    return tuneOf(
        4, 4,
        {{quarterNote(Pitch::b), quarterNote(Pitch::c), quarterNote(Pitch::d), quarterNote(Pitch::e)},
         {Note(Pitch::f, Value::half), Note(Pitch::highG, Value::half)}});
}

// Collects the marks in note order, with an empty optional for a note that belongs to both
// versions, so that one comparison covers the marked notes and the plain ones alike.
std::vector<std::optional<std::int64_t>> variants(const Measure& measure) {
    std::vector<std::optional<std::int64_t>> found;
    for (const Note& n : measure.notes) found.push_back(n.variant);
    return found;
}

TEST(MakeTail, MarksTheNotesFromTheStartToTheEndAndSelectsTheMeasure) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, twoMeasures());
    s.select(noteAt(s.score(), 0, 1).id);
    ASSERT_TRUE(s.canMakeTail());
    const Score before = s.score();
    // The tail runs from the selected note to the end of its measure: with C at index 1 selected,
    // B stays plain and C, D and E get 1, hence {none, 1, 1, 1} below.
    s.makeTail();
    const std::optional<std::int64_t> none;
    EXPECT_EQ(variants(s.score().measures[0]), (std::vector<std::optional<std::int64_t>>{none, 1, 1, 1}));
    EXPECT_EQ(s.input.selectedMeasures(), std::set<Uuid>{s.score().measures[0].id});
    EXPECT_FALSE(s.input.selection());
    EXPECT_TRUE(s.input.rectNotes().empty());
    EXPECT_EQ(f.beep->count(), 0);

    // The measure has its variant now: a second tail there is refused.
    s.select(noteAt(s.score(), 0, 0).id);
    EXPECT_FALSE(s.canMakeTail());
    const Refusal refusal(f);
    s.makeTail();
    refusal.expect("Coda non possibile qui", "Tail not possible here");
    // A single undo has to lead back to the untouched tune. That holds because the first tail was
    // one step and the refused second one left no step of its own on the stack.
    s.undo();
    EXPECT_EQ(s.score(), before);
}

TEST(TailStart, TheRubberBandElseTheSelectedNoteAllInOneMeasure) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::size_t, std::size_t>> band;  // (measure, note) of rectNotes
        std::optional<std::pair<std::size_t, std::size_t>> selected;
        bool bandHasAGoneNote;
        std::optional<std::size_t> firstMarked;  // in measure 0; nothing when refused
    };
    // The first row lists note 3 before note 2 and still expects the tail to start at 2, so the
    // order of the ids in the band does not count, just their place in the measure. Ids in two
    // different measures are refused, since a tail lies within one.
    const Case cases[] = {
        {"rubber band: from its leftmost note", {{0, 3}, {0, 2}}, std::nullopt, false, 2},
        {"the band wins over the selected note",
         {{0, 1}},
         std::pair<std::size_t, std::size_t>{1, 0},
         false,
         1},
        {"a note that is gone is skipped", {{0, 3}}, std::nullopt, true, 3},
        {"the selected note alone", {}, std::pair<std::size_t, std::size_t>{0, 0}, false, 0},
        {"notes in two measures", {{0, 3}, {1, 0}}, std::nullopt, false, std::nullopt},
        {"only a note that is gone", {}, std::nullopt, true, std::nullopt},
        {"nothing", {}, std::nullopt, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        openTune(s, twoMeasures());
        std::vector<Uuid> band;
        for (const auto& [m, i] : c.band) band.push_back(noteAt(s.score(), m, i).id);
        // A fresh id matches no note of the tune and so stands for a deleted one. It goes to the
        // front, so that code looking just at the first id of the band would fail these rows.
        if (c.bandHasAGoneNote) band.insert(band.begin(), Uuid::make());
        if (c.selected) s.select(noteAt(s.score(), c.selected->first, c.selected->second).id);
        // Written after the select call, so that whatever selecting does to the band, the store
        // sees the one of this row, even when it is empty.
        s.input.rectNotes = band;
        // The same column drives the enabling and the action: canMakeTail has to be true exactly
        // for the rows where makeTail then changes the score.
        EXPECT_EQ(s.canMakeTail(), c.firstMarked.has_value());
        const Score before = s.score();
        s.makeTail();
        if (!c.firstMarked) {
            EXPECT_EQ(s.score(), before);
            EXPECT_EQ(s.warning(), "Coda non possibile qui");
            continue;
        }
        const std::vector<Note>& notes = s.score().measures[0].notes;
        for (std::size_t i = 0; i < notes.size(); ++i)
            EXPECT_EQ(notes[i].variant.has_value(), i >= *c.firstMarked) << "note " << i;
        EXPECT_FALSE(s.score().measures[1].hasVersions());
    }
}

TEST(CloseRepeat, KindFourMakesTheTail) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    openTune(s, twoMeasures());
    s.input.rectNotes = {noteAt(s.score(), 1, 1).id};
    s.askCloseRepeat();
    // The test never sets the kind itself: askCloseRepeat has to derive 4 from the band. It is an
    // assertion that stops the test, as closeRepeat acts on the kind chosen here.
    ASSERT_EQ(s.dialogs.closeKind(), 4);
    s.closeRepeat();
    EXPECT_EQ(noteAt(s.score(), 1, 1).variant, 1);
    EXPECT_FALSE(noteAt(s.score(), 1, 0).variant);
    EXPECT_EQ(s.undoStack().size(), 1u);
}

// A measure with two versions is counted per version and the longer must
// fit: after the tail, the second-time version takes notes on its
// placeholder until it is as long as the first-time one.
TEST(InMeasureVariant, TheSecondTimeVersionFillsUpToTheMeasuresLength) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    // A quarter counts 8 units and the 2/4 measure 16. With C as the first-time tail, the
    // second-time version holds just the shared B and has 8 units left.
    openTune(s, tuneOf(2, 4, {{quarterNote(Pitch::b), quarterNote(Pitch::c)}}));
    s.select(noteAt(s.score(), 0, 1).id);
    s.makeTail();
    s.input.selectedMeasures = {};

    // A dotted quarter is 12 units; with the 8 of the shared B that makes 20, more than 16, so the
    // tap must be refused. The two eighths further down add 4 and 4 and fill the version exactly.
    s.input.inputValue = Value::quarter;
    s.input.inputDotted = true;
    const Refusal tooLong(f);
    tap(s, Clicks(s).onPlaceholder(0, Pitch::d));
    tooLong.expect("Non c'è spazio nella battuta", "There is no room in the measure");

    s.input.inputDotted = false;
    s.input.inputValue = Value::eighth;
    tap(s, Clicks(s).onPlaceholder(0, Pitch::d));
    tap(s, Clicks(s).onPlaceholder(0, Pitch::e));
    const std::vector<Note>& notes = s.score().measures[0].notes;
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[2].variant, 2);
    EXPECT_EQ(notes[3].variant, 2);
    // B counts in both versions: 8 + 8 for B and C, and 8 + 4 + 4 for B, D and E.
    EXPECT_EQ(Measure::versionUnits(notes), (std::vector<std::int64_t>{16, 16}));
    EXPECT_FALSE(Clicks(s).measure(0).tail2Placeholder) << "both versions are full";
}

TEST(RemoveRepeat, DropsTheSecondTimeNotesAndKeepsTheFirstTimeOnesPlain) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    Score tune = twoMeasures();
    Measure& m = tune.measures[0];
    // Notes 0 and 1 stay shared, note 2 is first-time and note 3 second-time, so three notes must
    // remain. The lift and the repeat end are set as well, to show that the removal clears them
    // too.
    m.notes[2].variant = 1;
    m.notes[3].variant = 2;
    m.tailLift = 30;
    m.repeatEnd = true;
    openTune(s, tune);
    const Score before = s.score();
    selectMeasures(s, {0});
    s.removeRepeat();
    const Measure& after = s.score().measures[0];
    ASSERT_EQ(after.notes.size(), 3u);
    // Comparing the id shows that the first-time note itself survived and merely lost its mark,
    // and was not replaced by a copy with a new identity.
    EXPECT_EQ(after.notes[2].id, tune.measures[0].notes[2].id);
    EXPECT_FALSE(after.hasVersions());
    EXPECT_FALSE(after.tailLift);
    EXPECT_FALSE(after.repeatEnd);
    s.undo();
    EXPECT_EQ(s.score(), before);
}

}  // namespace
}  // namespace skerrowin::store_test
