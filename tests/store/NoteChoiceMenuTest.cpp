// The note-choice menu as data: which pickers the menu note offers, their
// entries and shown choice, and what choosing an entry does.
#include <gtest/gtest.h>

#include "EntryFixtures.h"
#include "store/InputState.h"
#include "store/NoteChoiceMenu.h"
#include "tests/store/StoreTestAccess.h"

namespace skerrowin::store_test {
namespace {

using Kind = NoteChoicePicker::Kind;

// Keeps the order of the entries, so comparing with a list also checks the order in which they are
// offered.
std::vector<std::string> textsOf(const NoteChoicePicker& picker) {
    std::vector<std::string> texts;
    for (const NoteChoiceEntry& e : picker.entries) texts.push_back(e.text);
    return texts;
}

// What is offered depends on the note before the menu note, on the menu note itself and, for the
// strike, on the input embellishment. The two strike rows use the same note and differ only in
// `input`. The birl rows change with the previous note: after C the choice is 4 or 5, after low A
// it is 3 or 5, and after high A there is none.
TEST(NoteChoiceMenu, OffersThePickersOfTheMenuNote) {
    struct Case {
        std::string name;
        Pitch previous;
        Note note;  // the menu note, after `previous`
        Ornament input;
        std::optional<Kind> kind;  // the one picker offered, if any
        std::vector<std::string> texts;
        // Compared as a whole, including the fields that an operation does not use. A row such as
        // {Op::doublingHiA} leaves the others at their defaults, and its last flag, false, means
        // the entry without HiA.
        NoteChoice shown;
    };
    using Op = NoteChoice::Operation;
    Note strikeOnD = quarterNote(Pitch::d, Ornament::strike);
    // The low G is the second entry of its picker, so the test can tell the note's own grace pitch
    // from a picker that just shows its first entry.
    strikeOnD.gracePitch = Pitch::lowG;
    Note doubleStrike = quarterNote(Pitch::e, Ornament::doubleStrike);
    // Makes "Senza HiA" the shown entry; its choice carries true as the last field.
    doubleStrike.skipFirstGrace = true;
    Note hiADoubling = quarterNote(Pitch::e, Ornament::doubling);
    // A high A here is what makes a doubling count as the HiA one, so the second entry is shown.
    hiADoubling.gracePitch = Pitch::highA;
    const Case cases[] = {
        {"strike on D",
         Pitch::d,
         strikeOnD,
         Ornament::strike,
         Kind::gracenote,
         {"C", "LowG"},
         {Op::gracePitch, Pitch::lowG}},
        {"strike on D, another input", Pitch::d, strikeOnD, Ornament::none, std::nullopt, {}, {}},
        {"birl after low A",
         Pitch::lowA,
         quarterNote(Pitch::lowA, Ornament::birl),
         Ornament::none,
         Kind::birl,
         {"Birl a 3", "Birl a 5"},
         {Op::ornament, Pitch::lowG, Ornament::birl}},
        {"birl after C",
         Pitch::c,
         quarterNote(Pitch::lowA, Ornament::birl4),
         Ornament::none,
         Kind::birl,
         {"Birl a 4", "Birl a 5"},
         {Op::ornament, Pitch::lowG, Ornament::birl4}},
        {"birl after high A",
         Pitch::highA,
         quarterNote(Pitch::lowA, Ornament::birl4),
         Ornament::none,
         std::nullopt,
         {},
         {}},
        {"double strike after high G",
         Pitch::highG,
         doubleStrike,
         Ornament::none,
         Kind::doubleStrike,
         {"Con HiA", "Senza HiA"},
         {Op::doubleStrikeSkip, Pitch::lowG, Ornament::none, true}},
        {"doubling",
         Pitch::c,
         hiADoubling,
         Ornament::none,
         Kind::doubling,
         {"Doubling", "HiA Doubling"},
         {Op::doublingHiA, Pitch::lowG, Ornament::none, true}},
        {"doubling after high G",
         Pitch::highG,
         quarterNote(Pitch::e, Ornament::doubling),
         Ornament::none,
         Kind::doubling,
         {"Half Doubling", "HiA Doubling"},
         {Op::doublingHiA}},
        {"doubling on high G after high A",
         Pitch::highA,
         quarterNote(Pitch::highG, Ornament::doubling),
         Ornament::none,
         Kind::doubling,
         {"High G Strike", "❌"},
         {Op::doublingHiA}},
        {"doubling on E after high A",
         Pitch::highA,
         quarterNote(Pitch::e, Ornament::doubling),
         Ornament::none,
         std::nullopt,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        StoreTestAccess::setScore(*f.store, tuneOf(4, 4, {{quarterNote(c.previous), c.note}}));
        f.store->input.inputOrnament = c.input;
        // The note goes into the tune with its id, so the id of the table's copy finds it there as
        // the menu note.
        f.store->input.menuNoteID = c.note.id;
        const std::vector<NoteChoicePicker> pickers = NoteChoiceMenu::pickers(*f.store);
        // An ASSERT, since the lines below read pickers[0].
        ASSERT_EQ(pickers.size(), c.kind ? 1u : 0u);
        // Rows without a picker leave `texts` and `shown` empty, and there is nothing to compare
        // them with.
        if (!c.kind) continue;
        EXPECT_EQ(pickers[0].kind, *c.kind);
        EXPECT_EQ(textsOf(pickers[0]), c.texts);
        EXPECT_EQ(pickers[0].shown, c.shown);
    }
    // A new store has no menu note, and asking for the pickers then gives an empty list.
    StoreFixture none;
    EXPECT_TRUE(NoteChoiceMenu::pickers(*none.store).empty());
    EXPECT_EQ(english("Birl a 3"), "3-note Birl");
}

// The two halves reach the menu in different ways: first with the note selected, then with a menu
// note but no selection. Choosing must work in both.
TEST(NoteChoiceMenu, ChoosingAnEntryCallsItsOperation) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    StoreTestAccess::setScore(
        s, tuneOf(4, 4,
                  {{quarterNote(Pitch::c), quarterNote(Pitch::lowA, Ornament::birl4)},
                   {quarterNote(Pitch::highG), quarterNote(Pitch::e, Ornament::doubleStrike)}}));
    // Ids are taken up front and stay valid, because choosing an entry alters the note in place
    // and does not replace it with a new one.
    const Uuid birl = noteAt(s.score(), 0, 1).id;
    const Uuid strike = noteAt(s.score(), 1, 1).id;

    s.select(birl);
    const std::vector<NoteChoicePicker> birlPickers = NoteChoiceMenu::pickers(s);
    ASSERT_EQ(birlPickers.size(), 1u);
    // After C the entries are the birls of 4 and 5 notes. The note already has the first, so entry
    // 1 is the one whose effect can be seen.
    NoteChoiceMenu::choose(s, birlPickers[0].entries.at(1).choice);
    EXPECT_EQ(noteAt(s.score(), 0, 1).ornament, Ornament::birl5);
    // Choosing keeps the menu on the same note, so another entry can be picked straight away.
    EXPECT_EQ(s.input.menuNoteID(), birl);

    // Moves the menu to the double strike while nothing is selected, so the choice below has to
    // find its note through menuNoteID.
    s.deselectKeepingMenu(strike);
    const std::vector<NoteChoicePicker> strikePickers = NoteChoiceMenu::pickers(s);
    ASSERT_EQ(strikePickers.size(), 1u);
    NoteChoiceMenu::choose(s, strikePickers[0].entries.at(1).choice);
    EXPECT_EQ(noteAt(s.score(), 1, 1).skipFirstGrace, true);
    // strikePickers is a snapshot from before the choice and still shows the old entry. Asking
    // again gives the shown entry from the changed note.
    EXPECT_EQ(NoteChoiceMenu::pickers(s).at(0).shown, strikePickers[0].entries.at(1).choice);
}

}  // namespace
}  // namespace skerrowin::store_test
