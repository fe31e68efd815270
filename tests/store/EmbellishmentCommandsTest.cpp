// Choosing embellishments for the next note or the selected one, and the
// three operations of the note-choice menu.
#include <gtest/gtest.h>

#include "EntryFixtures.h"
#include "store/InputState.h"
#include "tests/store/StoreTestAccess.h"

namespace skerrowin::store_test {
namespace {

// Checks what choosing an embellishment does to the score and to the input state, which depends on
// whether a note is selected, only the note-choice menu is on a note, or neither. A selected note
// is rewritten by setOrnament and handed over to the menu if it still has a choice to make; with
// the menu alone, the choice normally goes to the next note. The menu operations accept either
// target. Each test starts from the bar built in SetUp, compares against `before`, and creates its
// Refusal ahead of the call it watches.
struct Embellishments : testing::Test {
    // 4/4: E, then C with the given embellishment and every grace field set.
    void SetUp() override {
        // The grace fields start filled so that a test finding them empty shows that the choice
        // cleared them.
        Note c = quarterNote(Pitch::c, Ornament::graceG);
        c.gracePitch = Pitch::e;
        c.skipFirstGrace = true;
        c.moreGraces = std::vector<Pitch>{Pitch::f};
        StoreTestAccess::setScore(s, tuneOf(4, 4, {{quarterNote(Pitch::e), c}}));
        before = s.score();
        note = c.id;
    }
    // Looks the note up by place on each call, so no reference is held across an edit or an undo.
    const Note& theNote() const { return noteAt(s.score(), 0, 1); }

    // Must stay declared ahead of `s`, which is initialised from it; members are built in
    // declaration order.
    StoreFixture f;
    ScoreStore& s = *f.store;
    Score before;
    Uuid note;
};

// A doubling wipes all three grace fields of the note and the input gracenote pitch, then moves
// the note from the selection to the menu.
TEST_F(Embellishments, ANoteWithAChoiceKeepsTheMenuOpenOnIt) {
    s.select(note);
    s.input.inputGracePitch = Pitch::c;
    s.setOrnament(Ornament::doubling);
    EXPECT_EQ(theNote().ornament, Ornament::doubling);
    EXPECT_FALSE(theNote().gracePitch);
    EXPECT_FALSE(theNote().skipFirstGrace);
    EXPECT_FALSE(theNote().moreGraces);
    EXPECT_EQ(s.input.inputOrnament(), Ornament::doubling);
    EXPECT_FALSE(s.input.inputGracePitch());
    EXPECT_FALSE(s.input.selection());
    EXPECT_EQ(s.input.menuNoteID(), note);
    // The last argument is the undo depth before the edit, here 0.
    expectUndoRestores(s, before, 0);

    // A D gracenote leaves nothing further to choose, so selection and menu both end empty.
    s.select(note);
    s.setOrnament(Ornament::graceD);
    EXPECT_EQ(theNote().ornament, Ornament::graceD);
    EXPECT_FALSE(s.input.selection());
    EXPECT_TRUE(s.input.selectedMeasures().empty());
    EXPECT_FALSE(s.input.menuNoteID());
}

// A refusal keeps the C selected, so another embellishment can be tried on it at once.
TEST_F(Embellishments, ARefusedEmbellishmentStillBecomesTheInputOne) {
    s.select(note);
    const Refusal refusal(f);
    s.setOrnament(Ornament::throwD);
    refusal.expect("Abbellimento non possibile su questa nota", "Ornament not possible on this note");
    EXPECT_EQ(s.input.inputOrnament(), Ornament::throwD);
    EXPECT_EQ(s.input.selection(), note);
}

// With a note selected the choice is refused and the input ornament falls back to none, unlike
// other refused ornaments, which stay armed. A selected measure does not block it and is
// deselected.
TEST_F(Embellishments, TheFreeGracenoteIsForTheNextNoteOnly) {
    s.select(note);
    const Refusal refusal(f);
    s.setOrnament(Ornament::freeGrace);
    refusal.expect("La Gracenote libera si scrive senza nota selezionata",
                   "The free gracenote is written with no note selected");
    EXPECT_EQ(s.input.inputOrnament(), Ornament::none);
    s.input.selection = std::nullopt;
    s.input.selectedMeasures = {before.measures[0].id};
    s.setOrnament(Ornament::freeGrace);
    EXPECT_EQ(s.input.inputOrnament(), Ornament::freeGrace);
    EXPECT_TRUE(s.input.selectedMeasures().empty());
    EXPECT_EQ(s.score(), before);
}

TEST_F(Embellishments, WithTheMenuOpenAChoiceOnlyArmsTheNextNote) {
    s.input.menuNoteID = note;
    s.setOrnament(Ornament::grip);
    EXPECT_EQ(s.input.inputOrnament(), Ornament::grip);
    EXPECT_FALSE(s.input.menuNoteID());
    EXPECT_EQ(s.score(), before);
    EXPECT_TRUE(s.undoStack().empty());
}

// Changing one birl form into another is the exception to arming the next note: with only the menu
// on the note, it is refused.
TEST_F(Embellishments, TheBirlFormOfANoteChangesOnlyWithTheNoteSelected) {
    StoreFixture g;
    ScoreStore& t = *g.store;
    StoreTestAccess::setScore(
        t, tuneOf(4, 4, {{quarterNote(Pitch::c), quarterNote(Pitch::lowA, Ornament::birl4)}}));
    const Uuid birl = noteAt(t.score(), 0, 1).id;
    t.input.menuNoteID = birl;
    const Refusal refusal(g);
    t.setOrnament(Ornament::birl5);
    refusal.expect("Seleziona la nota per cambiare il Birl", "Select the note to change the Birl");

    t.select(birl);
    t.setOrnament(Ornament::birl5);
    EXPECT_EQ(noteAt(t.score(), 0, 1).ornament, Ornament::birl5);
    EXPECT_EQ(t.input.menuNoteID(), birl);
    // The plain birl after C takes the four-note form.
    t.select(birl);
    // The note has to be selected again first, because the previous choice left it to the menu.
    t.setOrnament(Ornament::birl);
    EXPECT_EQ(noteAt(t.score(), 0, 1).ornament, Ornament::birl4);
}

TEST_F(Embellishments, TheMenuOperationsNeedANote) {
    for (const auto& [name, operation] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"gracenote", [&] { s.setGracePitch(Pitch::c); }},
             {"double strike", [&] { s.setDoubleStrikeChoice(true); }},
             {"doubling", [&] { s.setDoublingChoice(true); }},
             {"G-D-E", [&] { s.applyGDE(); }}}) {
        SCOPED_TRACE(name);
        // Both targets are emptied on each pass, since either one would give the operation a note.
        s.input.selection = std::nullopt;
        s.input.menuNoteID = std::nullopt;
        // An id that matches no note must be refused just like an empty selection.
        if (name == "G-D-E") s.input.selection = Uuid::make();  // a note that is gone
        const Refusal refusal(f);
        operation();
        refusal.expect("Seleziona prima una nota", "Select a note first");
    }
}

TEST_F(Embellishments, TheMenuOperationsChangeTheMenuNoteAndKeepTheMenuOnIt) {
    // `input` is the input gracenote pitch expected after the choice.
    struct Case {
        std::string name;
        std::function<void(ScoreStore&)> choose;
        std::function<bool(const Note&)> changed;
        std::optional<Pitch> input;
    };
    const Case cases[] = {
        {"gracenote C", [](ScoreStore& t) { t.setGracePitch(Pitch::c); },
         [](const Note& n) { return n.gracePitch == Pitch::c; }, Pitch::c},
        {"doubling with high A", [](ScoreStore& t) { t.setDoublingChoice(true); },
         [](const Note& n) { return n.gracePitch == Pitch::highA; }, Pitch::highA},
        {"doubling without", [](ScoreStore& t) { t.setDoublingChoice(false); },
         [](const Note& n) { return !n.gracePitch; }, std::nullopt},
        {"double strike without its first gracenote", [](ScoreStore& t) { t.setDoubleStrikeChoice(true); },
         [](const Note& n) { return n.skipFirstGrace == true; }, Pitch::lowG},
        {"double strike whole", [](ScoreStore& t) { t.setDoubleStrikeChoice(false); },
         [](const Note& n) { return !n.skipFirstGrace; }, Pitch::lowG},
    };
    for (const Case& c : cases) {
        for (const bool selected : {false, true}) {
            SCOPED_TRACE(c.name + (selected ? ", selected" : ", menu note"));
            StoreTestAccess::setScore(s, before);
            // A pitch that no case chooses: the double strike cases must leave it at low G, while
            // the doubling without a gracenote must clear it.
            s.input.inputGracePitch = Pitch::lowG;
            if (selected)
                s.select(note);
            else
                s.deselectKeepingMenu(note);
            // Read after the note is selected, so that only the choice itself counts as the new
            // undo step.
            const std::size_t steps = s.undoStack().size();
            c.choose(s);
            EXPECT_TRUE(c.changed(theNote()));
            EXPECT_EQ(theNote().ornament, Ornament::graceG);  // no rule applied
            EXPECT_EQ(s.input.inputGracePitch(), c.input);
            EXPECT_FALSE(s.input.selection());
            EXPECT_EQ(s.input.menuNoteID(), note);
            expectUndoRestores(s, before, steps);
        }
    }
}

}  // namespace
}  // namespace skerrowin::store_test
