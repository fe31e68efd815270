// The derived getters and the helpers the operation families share, with
// indices and ids that are out of range or gone.
#include <gtest/gtest.h>

#include "StoreFixtures.h"
#include "store/InputState.h"

namespace skerrowin::store_test {
namespace {

// Puts small scores into a ScoreStore and checks what its getters and selection helpers derive
// from them, mostly through tables of cases. Scores are built locally and handed over with
// StoreTestAccess::setScore; ids read from the local score stay valid for the store's, because
// notes and measures keep their ids when copied. A freshly made Uuid stands for something that is
// gone. Positions outside the score and unknown ids must give an empty result or a plain default,
// so callers can pass on a position or selection that has become outdated.
TEST(PitchBefore, FollowsNotesBackOverEmptyMeasuresUntilARepeatEnd) {
    StoreFixture f;
    // 0: A B | 1: - | 2: C :| | 3: - | 4: D | 5: -
    Score score = scoreOf({{Pitch::lowA, Pitch::b}, {}, {Pitch::c}, {}, {Pitch::d}, {}});
    score.measures[2].repeatEnd = true;
    StoreTestAccess::setScore(*f.store, score);
    // The index i is a place between notes, so it may equal the number of notes: in measure 0,
    // with two notes, 2 is the place after B and 3 is out of range. An empty measure has only
    // place 0.
    struct Case {
        std::int64_t m, i;
        std::optional<Pitch> expected;
    };
    // For measure 2, place 0, the search finds nothing earlier in the measure, skips the empty
    // measure 1 and ends at B in measure 0. The repeat end of measure 2 does not matter there, as
    // it closes that measure; it only stops searches that start further on.
    const Case cases[] = {
        {0, 0, std::nullopt},  // the tune's first place
        {0, 1, Pitch::lowA},
        {0, 2, Pitch::b},
        {1, 0, Pitch::b},      // the last note of the measure before
        {2, 0, Pitch::b},      // passing over an empty measure
        {3, 0, std::nullopt},  // a repeat end decides, even with notes
        {4, 0, std::nullopt},  // an empty measure, then a repeat end
        {5, 0, Pitch::d},
        // Out of range: no pitch.
        {-1, 0, std::nullopt},
        {6, 0, std::nullopt},
        {0, 3, std::nullopt},
        {0, -1, std::nullopt},
        {1, 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.store->pitchBefore(c.m, c.i), c.expected) << "measure " << c.m << " index " << c.i;
}

TEST(Barline, OwnBarlineElseFinalAtTheEndElseSingle) {
    StoreFixture f;
    Score score = scoreOf({{}, {}, {}, {}});
    score.measures[1].barline = Barline::double_;
    // The last measure gets a barline of its own first, to show that it wins over the final one.
    score.measures[3].barline = Barline::dashed;
    StoreTestAccess::setScore(*f.store, score);
    EXPECT_EQ(f.store->barline(0), Barline::single);
    EXPECT_EQ(f.store->barline(1), Barline::double_);
    EXPECT_EQ(f.store->barline(3), Barline::dashed);
    // With its own barline gone, the last measure falls back to final. The store has to be given
    // the score again, since it does not see changes to the local one.
    score.measures[3].barline.reset();
    StoreTestAccess::setScore(*f.store, score);
    EXPECT_EQ(f.store->barline(3), Barline::final);
    // Index 4 is the first one past the end; it gives single, not the final barline of measure 3.
    for (std::int64_t outside : {-1, 4, 1000})
        EXPECT_EQ(f.store->barline(outside), Barline::single) << outside;
}

TEST(EndingInherited, ContinuesABracketButNeverItsLabelledStart) {
    // Each measure: its ending number, and whether it carries the label.
    struct Bar {
        // Zero means that the measure is under no ending.
        std::int64_t ending;
        bool labelled;
    };
    struct Case {
        const char* name;
        std::vector<Bar> bars;
        std::int64_t index;
        std::int64_t expected;
    };
    // Two brackets of two measures each: the first ending over 1 and 2, the second over 3 and 4,
    // with the label on the first measure of each.
    const std::vector<Bar> tune{{0, false}, {1, true}, {1, false}, {2, true}, {2, false}, {0, false}};
    // Measure 2 has ending 1 and no label, so it inherits 1; measure 3 has a label and inherits 0.
    // The label decides even when the numbers match, as in the tune of two labelled first endings.
    // Index 6 is one past the last measure.
    const Case cases[] = {
        {"at the start", tune, 0, 0},
        {"at the end", tune, 6, 0},
        {"before a bracket", tune, 1, 0},
        {"inside the first bracket", tune, 2, 1},
        {"between first and second bracket", tune, 3, 0},
        {"inside the second bracket", tune, 4, 2},
        {"after the second bracket", tune, 5, 0},
        {"a second bracket of the same number", {{1, true}, {1, true}}, 1, 0},
        {"negative", tune, -3, 0},
        {"far beyond", tune, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        // One empty list for each bar gives that many measures without notes, which is enough
        // because only the endings matter.
        Score score = scoreOf(std::vector<std::vector<Pitch>>(c.bars.size()));
        for (std::size_t k = 0; k < c.bars.size(); ++k) {
            // Each measure under a bracket stores the number, while only the labelled one also
            // gets a text such as "1.".
            score.measures[k].ending = c.bars[k].ending;
            if (c.bars[k].labelled) score.measures[k].endingText = std::to_string(c.bars[k].ending) + ".";
        }
        StoreTestAccess::setScore(*f.store, score);
        EXPECT_EQ(f.store->endingInherited(c.index), c.expected);
    }
}

TEST(Lookups, FindNotesMeasuresAndFreeTextsByIdOrNothing) {
    StoreFixture f;
    Score score = scoreOf({{Pitch::c}, {Pitch::d, Pitch::e}, {}});
    FreeText first;
    first.id = Uuid::make();
    FreeText second;
    second.id = Uuid::make();
    score.freeTexts = {first, second};
    StoreTestAccess::setScore(*f.store, score);
    const Uuid e = noteAt(score, 1, 1).id;
    EXPECT_EQ(f.store->locate(e), (NotePlace{1, 1}));
    EXPECT_FALSE(f.store->locate(Uuid::make()));
    // An empty id is accepted and finds nothing, so an optional selection can be passed as it is.
    EXPECT_FALSE(f.store->locate(std::nullopt));
    EXPECT_EQ(f.store->freeIndex(second.id), 1);
    EXPECT_FALSE(f.store->freeIndex(Uuid::make()));
    EXPECT_FALSE(f.store->freeIndex(std::nullopt));

    // Ascending by position, whatever the order of the ids in the set;
    // ids of measures that are gone are skipped.
    f.store->input.selectedMeasures = {score.measures[2].id, Uuid::make(), score.measures[0].id};
    EXPECT_EQ(f.store->selectedIndices(), (std::vector<std::int64_t>{0, 2}));
    f.store->input.selection = e;
    EXPECT_EQ(f.store->selectedNote()->pitch, Pitch::e);
    // The selection may hold an id that no note has; the getter then gives nothing.
    f.store->input.selection = Uuid::make();
    EXPECT_FALSE(f.store->selectedNote());
}

TEST(MenuNote, TheSelectedNoteElseTheMenuNote) {
    StoreFixture f;
    StoreTestAccess::setScore(*f.store, scoreOf({{Pitch::c, Pitch::d}}));
    const Uuid c = noteAt(f.store->score(), 0, 0).id;
    const Uuid d = noteAt(f.store->score(), 0, 1).id;
    const Uuid gone = Uuid::make();
    struct Case {
        const char* name;
        std::optional<Uuid> selection, menu;
        std::optional<Pitch> expected;
    };
    // A set selection decides even when its note is gone: the second case gives nothing and does
    // not fall back to the menu note D.
    const Case cases[] = {
        {"selected note", c, d, Pitch::c},
        {"selected note gone, menu note set", gone, d, std::nullopt},
        {"menu note", std::nullopt, d, Pitch::d},
        {"menu note gone", std::nullopt, gone, std::nullopt},
        {"neither", std::nullopt, std::nullopt, std::nullopt},
    };
    // Both fields are assigned in every round, so one store serves all cases. Inside the loop c is
    // the case and hides the note id c, which the table has already used.
    for (const Case& c : cases) {
        f.store->input.selection = c.selection;
        f.store->input.menuNoteID = c.menu;
        const std::optional<Note> note = f.store->menuNote();
        EXPECT_EQ(note ? std::optional<Pitch>(note->pitch) : std::nullopt, c.expected) << c.name;
    }
}

TEST(SelectionHelpers, SelectDeselectAndTheNoteChoiceMenu) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    StoreTestAccess::setScore(s, scoreOf({{Pitch::c}, {Pitch::d}}));
    const Uuid d = noteAt(s.score(), 1, 0).id;
    const Uuid secondMeasure = s.score().measures[1].id;

    s.input.menuNoteID = d;
    s.select(d);
    EXPECT_EQ(s.input.selection(), d);
    EXPECT_EQ(s.input.selectedMeasures(), (std::set<Uuid>{secondMeasure}));
    EXPECT_FALSE(s.input.menuNoteID());
    // An unknown id is not rejected: it becomes the selection, but as it has no measure, the
    // measure selection ends up empty.
    const Uuid gone = Uuid::make();
    s.select(gone);
    EXPECT_EQ(s.input.selection(), gone);
    EXPECT_TRUE(s.input.selectedMeasures().empty());
    s.select(std::nullopt);
    EXPECT_FALSE(s.input.selection());

    s.select(d);
    // The menu note comes from the argument, because the select just before has cleared
    // menuNoteID.
    s.deselectKeepingMenu(d);
    EXPECT_FALSE(s.input.selection());
    EXPECT_TRUE(s.input.selectedMeasures().empty());
    EXPECT_EQ(s.input.menuNoteID(), d);
    // Returns true when there was a menu note to drop; the second call finds none and returns
    // false.
    EXPECT_TRUE(s.dropChoiceSelection());
    EXPECT_FALSE(s.input.menuNoteID());
    EXPECT_FALSE(s.dropChoiceSelection());

    s.select(d);
    // Has to follow select, which would clear it; deselectAll then has a note, a measure and a
    // menu note to remove.
    s.input.menuNoteID = d;
    s.deselectAll();
    EXPECT_FALSE(s.input.selection());
    EXPECT_TRUE(s.input.selectedMeasures().empty());
    EXPECT_FALSE(s.input.menuNoteID());
}

TEST(FinishFreeEdit, RemovesAFreeTextLeftEmptyWithoutASnapshot) {
    struct Case {
        const char* name;
        std::string text;
        bool editingThisText;
        std::size_t textsLeft;
        bool stillSelected;
    };
    const Case cases[] = {
        {"left empty", "", true, 0, false},
        {"with text", "Intro", true, 1, true},
        {"editing nothing that exists", "", false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        Score score;
        FreeText text;
        text.id = Uuid::make();
        text.text = c.text;
        score.freeTexts.push_back(text);
        StoreTestAccess::setScore(*f.store, score);
        f.store->input.selectedFree = text.id;
        // In the third case the edited id matches no text, so the text stays although it is empty.
        f.store->input.editingFree = c.editingThisText ? text.id : Uuid::make();
        f.store->finishFreeEdit();
        EXPECT_FALSE(f.store->input.editingFree());
        EXPECT_EQ(f.store->score().freeTexts.size(), c.textsLeft);
        // Removing the text also clears its selection, so selectedFree is not left naming a text
        // that no longer exists.
        EXPECT_EQ(f.store->input.selectedFree().has_value(), c.stillSelected);
        EXPECT_TRUE(f.store->undoStack().empty());
    }
}

}  // namespace
}  // namespace skerrowin::store_test
