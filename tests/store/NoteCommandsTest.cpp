// The note commands of the keyboard and the value palette: delete, pitch,
// nudge, stepping the selection, the digit keys, values and dots.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EntryFixtures.h"
#include "store/InputState.h"
#include "tests/store/StoreTestAccess.h"

namespace skerrowin::store_test {
namespace {

FreeText freeText(const std::string& text) {
    FreeText t;
    // Selection and editing refer to a text by id, so the two texts of a test must not share one.
    t.id = Uuid::make();
    t.text = text;
    return t;
}

// A single command with a fixed order of precedence. The test sets a selected text and a selected
// note together, takes away what blocks the text, and goes on to measures. Each part is undone
// before the next, so all of them start from the same score.
TEST(DeleteSelected, TakesTheFreeTextElseTheNoteElseTheNotesOfTheMeasures) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    Score score = tuneOf(2, 4, {{quarterNote(Pitch::c), quarterNote(Pitch::c)}, {}, {eighth(Pitch::d)}});
    score.measures[0].notes[0].tied = true;
    score.measures[0].repeatEnd = true;
    score.freeTexts = {freeText("one"), freeText("two")};
    StoreTestAccess::setScore(s, score);
    const Score before = s.score();

    // A free text, unless it is being edited.
    s.input.selectedFree = before.freeTexts[1].id;
    s.select(before.measures[0].notes[1].id);
    // The text being edited is the first, while the selected one is the second. An open edit
    // therefore protects the selected text even though it is another one, and the command falls
    // through to the note.
    s.input.editingFree = before.freeTexts[0].id;
    s.deleteSelected();
    EXPECT_EQ(s.score().freeTexts, before.freeTexts);
    EXPECT_EQ(s.score().measures[0].notes.size(), 1u);
    EXPECT_EQ(s.score().measures[0].notes[0].tied, true);  // the partner keeps its tie
    EXPECT_FALSE(s.input.selection());
    expectUndoRestores(s, before, 0);
    // With the edit closed the same command now reaches the selected text, leaving one of the two.
    s.input.editingFree = std::nullopt;
    s.deleteSelected();
    EXPECT_EQ(s.score().freeTexts.size(), 1u);
    EXPECT_FALSE(s.input.selectedFree());
    expectUndoRestores(s, before, 0);

    // Measures: those with notes are emptied, with one undo step; the
    // measures and their marks stay, and so does their selection.
    s.input.selectedMeasures = {before.measures[0].id, before.measures[1].id, before.measures[2].id};
    s.deleteSelected();
    for (const Measure& m : s.score().measures) EXPECT_TRUE(m.notes.empty());
    EXPECT_TRUE(s.score().measures[0].repeatEnd);
    // Emptying keeps the measures and their ids, so all three remain selected, unlike
    // eraseSelectedMeasures, which removes them.
    EXPECT_EQ(s.input.selectedMeasures().size(), 3u);
    expectUndoRestores(s, before, 0);

    // Nothing to delete: no undo step.
    s.input.selectedMeasures = {before.measures[1].id};
    s.deleteSelected();
    EXPECT_EQ(s.score(), before);
    EXPECT_TRUE(s.undoStack().empty());
    EXPECT_EQ(f.beep->count(), 0);
}

// The result stops at the ends of the range and does not wrap round. Each row starts with a birl,
// whatever the pitch, and expects it to stay: moving the pitch does not check whether the
// embellishment still suits the note.
TEST(MovePitch, StepsWithinLowGToHighAWithoutTestingTheEmbellishment) {
    struct Case {
        Pitch from;
        std::int64_t step;
        Pitch expected;
    };
    // Steps this large test the arithmetic. Low A lies one above the lowest pitch, so simply
    // adding the largest 64-bit number to its position would overflow. -huge - 1 is the smallest
    // such number, which cannot be negated either.
    constexpr std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    const Case cases[] = {
        {Pitch::c, 1, Pitch::d},           {Pitch::c, -1, Pitch::b},
        {Pitch::highA, 1, Pitch::highA},   {Pitch::lowG, -1, Pitch::lowG},
        {Pitch::lowA, huge, Pitch::highA}, {Pitch::lowA, -huge - 1, Pitch::lowG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(caseName(c.from)) + " " + std::to_string(c.step));
        StoreFixture f;
        StoreTestAccess::setScore(*f.store, tuneOf(2, 4, {{quarterNote(c.from, Ornament::birl)}}));
        const Score before = f.store->score();
        f.store->select(before.measures[0].notes[0].id);
        f.store->movePitch(c.step);
        EXPECT_EQ(noteAt(f.store->score(), 0, 0).pitch, c.expected);
        EXPECT_EQ(noteAt(f.store->score(), 0, 0).ornament, Ornament::birl);
        // An undo step even when the pitch stayed.
        expectUndoRestores(*f.store, before, 0);
    }
    StoreFixture none;
    StoreTestAccess::setScore(*none.store, tuneOf(2, 4, {{quarterNote(Pitch::c)}}));
    // No note is selected, so there is no target and no step. This differs from a selected note
    // that is already at the end of the range, which does take a step.
    none.store->movePitch(1);
    EXPECT_TRUE(none.store->undoStack().empty());
}

TEST(NudgeSelected, AddsToTheOffsetAndStoresZeroAsAbsent) {
    StoreFixture f;
    StoreTestAccess::setScore(*f.store, tuneOf(2, 4, {{quarterNote(Pitch::c)}}));
    const Score before = f.store->score();
    f.store->select(before.measures[0].notes[0].id);
    f.store->nudgeSelected(1);
    f.store->nudgeSelected(1);
    EXPECT_EQ(noteAt(f.store->score(), 0, 0).dx, 2.0);
    f.store->nudgeSelected(-2);
    // 1 + 1 - 2 gives 0, which is stored as no offset at all. Holding a 0 instead would make the
    // score differ from `before`, although the note is back in its place.
    EXPECT_EQ(noteAt(f.store->score(), 0, 0).dx, std::nullopt);
    EXPECT_EQ(f.store->score(), before);
    // The score equals the original again, but the three nudges are still separate steps: a nudge
    // back is a new change, not an undo.
    EXPECT_EQ(f.store->undoStack().size(), 3u);
    // A document cannot hold an offset that is not a number.
    const double max = std::numeric_limits<double>::max();
    f.store->nudgeSelected(std::nan(""));
    f.store->nudgeSelected(std::numeric_limits<double>::infinity());
    f.store->nudgeSelected(max);
    f.store->nudgeSelected(max);  // max + max is no number
    EXPECT_EQ(noteAt(f.store->score(), 0, 0).dx, max);
    // Of the last four nudges only the first one by max is accepted, so 3 + 1 steps. The sum has
    // to be checked as well as the argument, since max is a finite number but max + max becomes
    // infinite.
    EXPECT_EQ(f.store->undoStack().size(), 4u);
}

// The notes of all measures form one line, here C, D, E, and the empty measure in between is
// skipped. Without a valid selection a step back enters at the last note and a step forward at the
// first. Larger steps are cut off at the ends.
TEST(MoveSelection, StepsThroughEveryNoteOfTheTuneAndStopsAtItsEnds) {
    StoreFixture f;
    StoreTestAccess::setScore(
        *f.store,
        tuneOf(2, 4, {{quarterNote(Pitch::c)}, {}, {quarterNote(Pitch::d), quarterNote(Pitch::e)}}));
    const Score& score = f.store->score();
    const Uuid first = score.measures[0].notes[0].id;
    const Uuid last = score.measures[2].notes[1].id;
    f.store->input.selectedMeasures = {score.measures[1].id};
    f.store->input.menuNoteID = first;
    // No note is selected yet; the selected measure and the menu note do not serve as a starting
    // point.
    f.store->moveSelection(-1);
    EXPECT_EQ(f.store->input.selection(), last);
    f.store->moveSelection(1);
    EXPECT_EQ(f.store->input.selection(), last);
    // Two back from E, the third note, is C, across the empty measure.
    f.store->moveSelection(-2);
    EXPECT_EQ(f.store->input.selection(), first);
    f.store->moveSelection(1);
    EXPECT_EQ(f.store->input.selection(), score.measures[2].notes[0].id);
    // The smallest 64-bit number has no positive counterpart, so the step must be limited without
    // negating it.
    f.store->moveSelection(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(f.store->input.selection(), first);
    // An id that no note has counts as no selection, so stepping forward starts at the first note.
    f.store->input.selection = Uuid::make();  // gone
    f.store->moveSelection(1);
    EXPECT_EQ(f.store->input.selection(), first);
    // Only the selection moves.
    EXPECT_EQ(f.store->input.selectedMeasures(), std::set<Uuid>{score.measures[1].id});
    EXPECT_EQ(f.store->input.menuNoteID(), first);
    EXPECT_TRUE(f.store->undoStack().empty());

    StoreFixture empty;
    // A tune can have measures and still no note to select.
    StoreTestAccess::setScore(*empty.store, tuneOf(2, 4, {{}}));
    empty.store->moveSelection(1);
    EXPECT_FALSE(empty.store->input.selection());
}

TEST(ValueKeys, DigitsChooseValuesDotFreeGracenoteTieAndTriplet) {
    struct Case {
        std::int64_t digit;
        Value value;
    };
    const Case values[] = {{1, Value::whole},  {2, Value::half},      {3, Value::quarter},
                           {4, Value::eighth}, {5, Value::sixteenth}, {6, Value::thirtysecond}};
    StoreFixture f;
    ScoreStore& s = *f.store;
    s.pressValueKey(1);  // no tune yet: nothing
    EXPECT_EQ(s.input.inputValue(), Value::quarter);
    // The flag alone is enough for these keys, because they change the input tools and need no
    // notes.
    StoreTestAccess::setHasScore(s, true);
    for (const Case& c : values) {
        s.pressValueKey(c.digit);
        EXPECT_EQ(s.input.inputValue(), c.value) << c.digit;
    }
    // The loop ended on digit 6, so the input value is a thirty-second, which cannot be dotted.
    s.pressValueKey(7);  // ignored with a thirty-second
    EXPECT_FALSE(s.input.inputDotted());
    // Back to an eighth, where 7 turns the dot on and, pressed again, off. The 8 toggles the free
    // gracenote in the same way.
    s.pressValueKey(4);
    s.pressValueKey(7);
    EXPECT_TRUE(s.input.inputDotted());
    s.pressValueKey(7);
    EXPECT_FALSE(s.input.inputDotted());
    s.pressValueKey(8);
    EXPECT_EQ(s.input.inputOrnament(), Ornament::freeGrace);
    s.pressValueKey(8);
    EXPECT_EQ(s.input.inputOrnament(), Ornament::none);
    // Numbers that are not digits are ignored without a beep, so the value is still the eighth
    // chosen above.
    for (std::int64_t other : {-1, 10, 42}) s.pressValueKey(other);
    EXPECT_EQ(s.input.inputValue(), Value::eighth);
    EXPECT_EQ(f.beep->count(), 0);
    // 9 with no tie to make: the tie's refusal.
    s.pressValueKey(9);
    EXPECT_EQ(s.warning(), "Legatura non possibile: servono due note della stessa altezza");
}

// pressKey returns whether the key meant something. Letters are tried in both cases, 'W' as a
// capital and 'n' and 'b' small, and the keys of the last loop must come back as false.
TEST(ValueKeys, PageKeysMapDigitsAndEmbellishmentLetters) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    StoreTestAccess::setHasScore(s, true);
    EXPECT_TRUE(s.pressKey('4'));
    EXPECT_EQ(s.input.inputValue(), Value::eighth);
    EXPECT_TRUE(s.pressKey('W'));
    EXPECT_EQ(s.input.inputOrnament(), Ornament::graceG);
    // 'n' is a key that was handled although its result is no embellishment, so the return value
    // has to be true here.
    EXPECT_TRUE(s.pressKey('n'));
    EXPECT_EQ(s.input.inputOrnament(), Ornament::none);
    EXPECT_TRUE(s.pressKey('b'));
    EXPECT_EQ(s.input.inputOrnament(), Ornament::birl);
    for (char other : {'y', ' ', '-', 'O'}) EXPECT_FALSE(s.pressKey(other)) << other;
}

// The selected note is tested against the room left by the other notes of its measure. Whether the
// change is accepted or refused, the input tool takes the new value and the selection is cleared.
TEST(SetValue, ChangesTheSelectedNoteWhereItFitsAndClearsTheSelection) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    StoreTestAccess::setScore(s, tuneOf(2, 4, {{Note(Pitch::c, Value::eighth, true), eighth(Pitch::d)}}));
    const Score before = s.score();
    // A thirty-second loses the dot.
    s.select(before.measures[0].notes[0].id);
    // The dot is set both on the note and in the input tools, so that the thirty-second has to
    // clear it in both places.
    s.input.inputDotted = true;
    s.setValue(Value::thirtysecond);
    EXPECT_EQ(noteAt(s.score(), 0, 0).value, Value::thirtysecond);
    EXPECT_FALSE(noteAt(s.score(), 0, 0).dotted);
    EXPECT_FALSE(s.input.inputDotted());
    EXPECT_FALSE(s.input.selection());
    EXPECT_TRUE(s.input.selectedMeasures().empty());
    expectUndoRestores(s, before, 0);

    // Six plus four units fit 16; a half does not.
    s.select(before.measures[0].notes[0].id);
    const Refusal refusal(f);
    // A half takes 16 units by itself. With the eighth beside it the measure would need at least
    // 20, so the note stays as it is.
    s.setValue(Value::half);
    refusal.expect("Non c'è spazio nella battuta", "There is no room in the measure");
    // The refusal concerns the note only: the palette has already moved to the half.
    EXPECT_EQ(s.input.inputValue(), Value::half);
    EXPECT_FALSE(s.input.selection());
    EXPECT_TRUE(s.input.selectedMeasures().empty());
}

// Three quarters take 24 of 16 units. With the first as an eighth the total would be 4 + 8 + 8 =
// 20, which is less than before but still too much. The test looks at the resulting total and not
// at whether the measure gets shorter.
TEST(SetValue, AMeasureOverfullAlreadyRefusesEvenAShorterNote) {
    StoreFixture f;
    StoreTestAccess::setScore(
        *f.store, tuneOf(2, 4, {{quarterNote(Pitch::c), quarterNote(Pitch::d), quarterNote(Pitch::e)}}));
    f.store->select(noteAt(f.store->score(), 0, 0).id);
    const Refusal refusal(f);
    f.store->setValue(Value::eighth);
    refusal.expect("Non c'è spazio nella battuta", "There is no room in the measure");
}

TEST(SetDotted, DotsTheSelectedNoteButNeverAThirtySecond) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    StoreTestAccess::setScore(s, tuneOf(2, 4, {{eighth(Pitch::c), Note(Pitch::d, Value::thirtysecond)}}));
    const Score before = s.score();
    s.select(before.measures[0].notes[0].id);
    // There is room for the dot: 6 units for the dotted eighth and 1 for the thirty-second, out of
    // 16.
    s.setDotted(true);
    EXPECT_TRUE(noteAt(s.score(), 0, 0).dotted);
    EXPECT_FALSE(s.input.selection());
    expectUndoRestores(s, before, 0);

    s.select(before.measures[0].notes[1].id);
    // The input value is not a thirty-second here, so the input dot is switched on, but the
    // selected note is one and stays without a dot. The two are decided separately.
    s.setDotted(true);
    EXPECT_FALSE(noteAt(s.score(), 0, 1).dotted);
    EXPECT_TRUE(s.input.inputDotted());

    // With a thirty-second input value a dot changes nothing at all.
    s.input.inputDotted = false;
    s.input.inputValue = Value::thirtysecond;
    s.select(before.measures[0].notes[0].id);
    // A baseline, so that the check below concerns this call alone and does not depend on what the
    // earlier ones left on the stack.
    const std::size_t steps = s.undoStack().size();
    s.setDotted(true);
    EXPECT_FALSE(s.input.inputDotted());
    // The call ends before it reaches the selection, whereas an accepted dot clears it, as above.
    EXPECT_TRUE(s.input.selection());
    EXPECT_EQ(s.undoStack().size(), steps);
}

// After a note is entered its menu stays open, and the next value or dot is meant for the next
// note. The change must close the menu and leave the note just entered as it is.
TEST(SetValue, WithTheNoteChoiceMenuOpenOnlyTheInputToolsChange) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    StoreTestAccess::setHasScore(s, true);
    StoreTestAccess::setScore(s, tuneOf(2, 4, {{eighth(Pitch::d)}, {}}));
    // The doubling makes the menu open: an E with it has entries to choose from.
    s.input.inputOrnament = Ornament::doubling;
    tap(s, Clicks(s).before(0, 1, Pitch::e));
    // A precondition: with no menu open, the checks that it closes would pass without testing
    // anything.
    ASSERT_TRUE(s.input.menuNoteID());
    // Taken after the tap, so it includes the new note, and a change of its value would show.
    const Score entered = s.score();
    s.pressValueKey(4);
    EXPECT_EQ(s.input.inputValue(), Value::eighth);
    EXPECT_FALSE(s.input.menuNoteID());
    EXPECT_EQ(s.score(), entered);

    // The value key closed the first menu, so a second note is entered to open one for the dot.
    tap(s, Clicks(s).before(1, 0, Pitch::e));
    ASSERT_TRUE(s.input.menuNoteID());
    s.setDotted(true);
    EXPECT_TRUE(s.input.inputDotted());
    EXPECT_FALSE(s.input.menuNoteID());
    // The input tools are dotted now, but the note at the start of measure 1 was entered before
    // that and keeps its plain value.
    EXPECT_FALSE(noteAt(s.score(), 1, 0).dotted);
}

}  // namespace
}  // namespace skerrowin::store_test
