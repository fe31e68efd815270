// Entering notes by click on a laid-out tune: the pitch from the height, the
// place between the notes, the room check, the embellishment rules after the
// previous pitch, free gracenotes, the G-D-E figure, triplet entry and the
// second-time placeholder.
#include <gtest/gtest.h>

#include <algorithm>

#include "EntryFixtures.h"
#include "store/InputState.h"
#include "tests/store/StoreTestAccess.h"

namespace skerrowin::store_test {
namespace {

// Simulated clicks on a laid-out tune are checked for what they put into the score. Each test
// writes a tune straight into the store, sets the input tools, gets a click point from Clicks,
// taps there and then reads back the score, the tools and the warning. Tools keep their state
// between taps on one store, so table-driven tests build a new StoreFixture for every case, while
// some tests rely on what an earlier tap left behind. Warnings are raised in Italian and compared
// with their English translation as well. Lengths count thirty-seconds: an eighth is 4, a quarter
// 8 and a 2/4 measure 16.
constexpr const char* noRoom = "Non c'è spazio nella battuta";
constexpr const char* noRoomEnglish = "There is no room in the measure";

// A store holding `score` as its tune, with the note tool.
void hold(StoreFixture& f, const Score& score) {
    // Goes round the normal ways of opening a tune and leaves the undo stack empty, so the steps
    // counted later come from the clicks alone. The score and the flag are set separately, and
    // both are needed for the store to act on a tune.
    StoreTestAccess::setScore(*f.store, score);
    StoreTestAccess::setHasScore(*f.store, true);
}

TEST(EntryByClick, PitchComesFromTheHeightAtEveryStaffPosition) {
    struct Case {
        std::string name;
        double yFromTop;  // the click's height below the system top
        Pitch expected;
    };
    std::vector<Case> cases;
    // One case for each pitch, clicked exactly on its own staff position.
    for (Pitch p : allPitches) cases.push_back({std::string(caseName(p)), Staff::pitchY(0, p), p});
    // Heights grow downwards, so adding 2.4 lands below low G's line and subtracting 2.6 lands
    // above B's. A click need not hit a line: 2.6 above B already counts as C.
    cases.push_back({"2.4 units below low G's line", Staff::pitchY(0, Pitch::lowG) + 2.4, Pitch::lowG});
    cases.push_back({"2.6 units above B", Staff::pitchY(0, Pitch::b) - 2.6, Pitch::c});
    // Heights beyond either end of the scale are held to the outermost pitch, not refused: 2 gives
    // high A and 84 gives low G.
    cases.push_back({"far above the staff", 2, Pitch::highA});
    cases.push_back({"far below the staff", 84, Pitch::lowG});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        hold(f, tuneOf(2, 4, {{}}));
        const Score before = f.store->score();
        const Clicks clicks(*f.store);
        // Only x is taken from the point in front of the first slot, so the B passed there has no
        // effect on the pitch. The height is the system top plus the case's own offset.
        tap(*f.store, {clicks.before(0, 0, Pitch::b).x(), clicks.top(0) + c.yFromTop});
        ASSERT_EQ(f.store->score().measures[0].notes.size(), 1u);
        const Note& entered = f.store->score().measures[0].notes[0];
        EXPECT_EQ(entered.pitch, c.expected);
        // No value was chosen in this test, so this also fixes the quarter as the starting value
        // of the note tool.
        EXPECT_EQ(entered.value, Value::quarter);
        EXPECT_FALSE(f.store->input.selection());
        EXPECT_TRUE(f.store->input.selectedMeasures().empty());
        // Has to come last, because the undo takes away the note that the checks above read.
        expectUndoRestores(*f.store, before, 0);
    }
}

TEST(EntryByClick, GoesInBeforeBetweenOrAfterTheNotes) {
    // The slots are 0 before B, 1 between B and C, and 2 after C. The new note ends up at the
    // index of the clicked slot, so the same number finds it again below. Two quarters and an
    // eighth take 20 of the 32 units, so room plays no part.
    for (std::int64_t at : {0, 1, 2}) {
        SCOPED_TRACE(at);
        StoreFixture f;
        hold(f, tuneOf(4, 4, {{quarterNote(Pitch::b), quarterNote(Pitch::c)}}));
        f.store->input.inputValue = Value::eighth;
        tap(*f.store, Clicks(*f.store).before(0, at, Pitch::f));
        const std::vector<Note>& notes = f.store->score().measures[0].notes;
        ASSERT_EQ(notes.size(), 3u);
        EXPECT_EQ(notes[static_cast<std::size_t>(at)].pitch, Pitch::f);
        EXPECT_EQ(notes[static_cast<std::size_t>(at)].value, Value::eighth);
    }
}

TEST(EntryByClick, AFullMeasureIsRefused) {
    StoreFixture f;
    // The first measure holds 8 + 4 = 12 of its 16 units. A quarter would make 20 and is refused,
    // an eighth makes exactly 16 and goes in. The empty second measure does not take the overflow.
    hold(f, tuneOf(2, 4, {{quarterNote(Pitch::b), eighth(Pitch::c)}, {}}));
    f.store->input.inputOrnament = Ornament::graceG;
    const Clicks clicks(*f.store);
    // An eighth still fits; a quarter does not.
    f.store->input.inputValue = Value::quarter;
    const Refusal refusal(f);
    tap(*f.store, clicks.before(0, 2, Pitch::d));
    refusal.expect(noRoom, noRoomEnglish);
    // A refused click leaves the chosen embellishment alone, so the user can pick a shorter value
    // and click again at the same place.
    EXPECT_EQ(f.store->input.inputOrnament(), Ornament::graceG);
    f.store->input.inputValue = Value::eighth;
    tap(*f.store, clicks.before(0, 2, Pitch::d));
    EXPECT_EQ(f.store->score().measures[0].notes.size(), 3u);
}

TEST(EntryByClick, KeepsTheEmbellishmentOnlyWhereTheRulesAllowItAfterThePreviousPitch) {
    struct Case {
        std::string name;
        std::optional<Pitch> previous;  // the note already in the measure, if any
        Ornament input;
        Pitch clicked;
        // What the new note must carry. This can be the input, none, or another form of the input:
        // a birl clicked on low A after C is stored as birl4.
        Ornament expected;
        bool menu;  // the note-choice menu names the new note
    };
    // The outcome depends on three things together: the chosen embellishment, the clicked pitch
    // and the pitch before it. A strike on C is kept after C but dropped after B, and a birl is
    // dropped on B although low A would take it.
    const Case cases[] = {
        {"plain note", Pitch::b, Ornament::none, Pitch::c, Ornament::none, false},
        {"G gracenote after B", Pitch::b, Ornament::graceG, Pitch::c, Ornament::graceG, false},
        {"D gracenote after D", Pitch::d, Ornament::graceD, Pitch::c, Ornament::none, false},
        {"E gracenote on E", Pitch::c, Ornament::graceE, Pitch::e, Ornament::none, false},
        {"strike after the same pitch", Pitch::c, Ornament::strike, Pitch::c, Ornament::strike, false},
        {"strike after another pitch", Pitch::b, Ornament::strike, Pitch::c, Ornament::none, false},
        {"strike on the first note", std::nullopt, Ornament::strike, Pitch::c, Ornament::none, false},
        {"strike on D offers its gracenote", Pitch::d, Ornament::strike, Pitch::d, Ornament::strike, true},
        {"birl after low A", Pitch::lowA, Ornament::birl, Pitch::lowA, Ornament::birl, true},
        {"birl after C takes four notes", Pitch::c, Ornament::birl, Pitch::lowA, Ornament::birl4, true},
        {"birl a 5 after high A", Pitch::highA, Ornament::birl5, Pitch::lowA, Ornament::birl4, false},
        {"birl on B", Pitch::c, Ornament::birl, Pitch::b, Ornament::none, false},
        {"doubling", Pitch::lowA, Ornament::doubling, Pitch::e, Ornament::doubling, true},
        {"darado after C", Pitch::c, Ornament::darado, Pitch::b, Ornament::darado, false},
        {"darado after D", Pitch::d, Ornament::darado, Pitch::b, Ornament::none, false},
        {"strike on high G offers the first gracenote", Pitch::e, Ornament::fullStrike, Pitch::highG,
         Ornament::fullStrike, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        std::vector<Note> notes;
        if (c.previous) notes.push_back(quarterNote(*c.previous));
        hold(f, tuneOf(4, 4, {notes}));
        f.store->input.inputOrnament = c.input;
        // The slot index equals the number of notes already there, 0 or 1, so the click falls
        // behind the last note and back() below is the new one.
        tap(*f.store, Clicks(*f.store).before(0, static_cast<std::int64_t>(notes.size()), c.clicked));
        const Note& entered = f.store->score().measures[0].notes.back();
        EXPECT_EQ(entered.pitch, c.clicked);
        EXPECT_EQ(entered.ornament, c.expected);
        // An embellishment that does not fit costs only the embellishment: the note still goes in,
        // and there is no beep.
        EXPECT_EQ(f.beep->count(), 0);
        // A change of form is not a drop. Birl to birl4 ends with an ornament other than the
        // input, yet must give no warning.
        const bool dropped = c.input != Ornament::none && c.expected == Ornament::none;
        if (dropped) {
            EXPECT_EQ(f.store->warning(), "Abbellimento non possibile su questa nota");
            EXPECT_EQ(english(*f.store->warning()), "Ornament not possible on this note");
        } else {
            EXPECT_FALSE(f.store->warning());
        }
        // The menu has to name the id of the note just entered. Where no menu is expected, the id
        // must be empty.
        EXPECT_EQ(f.store->input.menuNoteID(), c.menu ? std::optional<Uuid>(entered.id) : std::nullopt);
        EXPECT_FALSE(f.store->input.selection());
    }
}

TEST(EntryByClick, ChecksTheEmbellishmentAfterEveryPreviousPitch) {
    struct Row {
        Ornament input;
        Pitch clicked;
        // Lists only the previous pitches that lose the embellishment. Any pitch left out must
        // keep it, so a missing entry fails the test just as a wrong one does.
        std::vector<std::optional<Pitch>> droppedAfter;  // nullopt: the first note
    };
    // For example, the darado on B lists everything except low G and C, so it must survive after
    // these two and be dropped after the rest, including when B is the first note.
    const Row rows[] = {
        {Ornament::graceG, Pitch::c, {Pitch::highA}},
        {Ornament::graceD, Pitch::c, {Pitch::d}},
        {Ornament::graceE, Pitch::c, {Pitch::e, Pitch::f, Pitch::highG, Pitch::highA}},
        {Ornament::darado,
         Pitch::b,
         {std::nullopt, Pitch::lowA, Pitch::b, Pitch::d, Pitch::e, Pitch::f, Pitch::highG, Pitch::highA}},
    };
    for (const Row& row : rows) {
        // The leading nullopt stands for an empty measure, so the loop also covers a note with
        // nothing before it.
        std::vector<std::optional<Pitch>> previousPitches{std::nullopt};
        previousPitches.insert(previousPitches.end(), allPitches.begin(), allPitches.end());
        for (const std::optional<Pitch> previous : previousPitches) {
            SCOPED_TRACE(std::string(rawValue(row.input)) + " after " +
                         (previous ? std::string(caseName(*previous)) : "nothing"));
            StoreFixture f;
            // Both branches name the vector type because a bare braced list cannot be an operand
            // of the conditional operator.
            hold(f, tuneOf(4, 4, {previous ? std::vector<Note>{eighth(*previous)} : std::vector<Note>{}}));
            f.store->input.inputOrnament = row.input;
            tap(*f.store, Clicks(*f.store).before(0, previous ? 1 : 0, row.clicked));
            // Comparing optionals makes nullopt equal only to nullopt, so the first-note case
            // matches just the rows that list it.
            const bool dropped = std::find(row.droppedAfter.begin(), row.droppedAfter.end(), previous) !=
                                 row.droppedAfter.end();
            EXPECT_EQ(f.store->score().measures[0].notes.back().ornament,
                      dropped ? Ornament::none : row.input);
            EXPECT_EQ(f.store->warning().has_value(), dropped);
        }
    }
}

TEST(EntryByClick, TidiesTheInputToolsAfterANote) {
    StoreFixture f;
    // The later clicks rely on the default quarter. C and three entered quarters make 4 x 8 = 32
    // units, which fills the 4/4 measure exactly, so a further entry here would need a longer
    // tune.
    hold(f, tuneOf(4, 4, {{quarterNote(Pitch::c)}}));
    f.store->input.inputOrnament = Ornament::doubling;
    f.store->input.inputGracePitch = Pitch::highA;
    tap(*f.store, Clicks(*f.store).before(0, 1, Pitch::e));
    EXPECT_EQ(f.store->score().measures[0].notes[1].gracePitch, Pitch::highA);
    // The doubling has used the chosen pitch, so the tool is cleared and the next note does not
    // inherit it.
    EXPECT_FALSE(f.store->input.inputGracePitch());

    // Whichever birl form was chosen, the plain birl is chosen afterwards.
    f.store->input.inputOrnament = Ornament::birl5;
    tap(*f.store, Clicks(*f.store).before(0, 2, Pitch::lowA));
    // The note before is the E entered above, after which birl5 may stand as chosen. After high A
    // it would have been stored as birl4.
    EXPECT_EQ(f.store->score().measures[0].notes[2].ornament, Ornament::birl5);
    EXPECT_EQ(f.store->input.inputOrnament(), Ornament::birl);

    // A chosen gracenote pitch stays for embellishments that do not use it.
    f.store->input.inputOrnament = Ornament::graceG;
    f.store->input.inputGracePitch = Pitch::c;
    tap(*f.store, Clicks(*f.store).before(0, 3, Pitch::b));
    EXPECT_FALSE(f.store->score().measures[0].notes[3].gracePitch);
    EXPECT_EQ(f.store->input.inputGracePitch(), Pitch::c);
}

TEST(EntryByClick, ThePlaceholderOfASecondTimeVersionTakesANoteOfThatVersion) {
    StoreFixture f;
    Note firstTime = quarterNote(Pitch::d);
    firstTime.variant = 1;
    // C, the first-time D and the new eighth add up to 8 + 8 + 4 = 20 units, more than the 16 of
    // the measure. The entry is still accepted, because the two versions are alternatives: the
    // second time takes only 8 + 4 = 12.
    hold(f, tuneOf(2, 4, {{quarterNote(Pitch::c), firstTime}}));
    const Score before = f.store->score();
    // A D gracenote may follow C (what precedes the first-time version), not D.
    f.store->input.inputOrnament = Ornament::graceD;
    f.store->input.inputValue = Value::eighth;
    tap(*f.store, Clicks(*f.store).onPlaceholder(0, Pitch::b));
    const std::vector<Note>& notes = f.store->score().measures[0].notes;
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[2].pitch, Pitch::b);
    // The version comes from clicking the placeholder; no input tool was set for it.
    EXPECT_EQ(notes[2].variant, 2);
    EXPECT_EQ(notes[2].ornament, Ornament::graceD);
    EXPECT_FALSE(f.store->warning());
    expectUndoRestores(*f.store, before, 0);
}

TEST(EntryByClick, AFreeGracenoteGoesOnTheNoteRightOfTheClick) {
    StoreFixture f;
    hold(f, tuneOf(2, 4, {{quarterNote(Pitch::c)}}));
    const Score before = f.store->score();
    f.store->input.inputOrnament = Ornament::freeGrace;
    // With this tool the height of the click chooses the gracenote's pitch, not a new note: E goes
    // onto the C to the right of the click.
    tap(*f.store, Clicks(*f.store).before(0, 0, Pitch::e));
    // A copy, so it has to be read again after the next click.
    Note note = f.store->score().measures[0].notes[0];
    EXPECT_EQ(note.ornament, Ornament::freeGrace);
    EXPECT_EQ(note.gracePitch, Pitch::e);
    // The list of further gracenotes is missing altogether, not empty, while there is just one.
    EXPECT_FALSE(note.moreGraces);
    // Further clicks in front of it add gracenotes; the first stays.
    tap(*f.store, Clicks(*f.store).before(0, 0, Pitch::highA));
    note = f.store->score().measures[0].notes[0];
    EXPECT_EQ(note.gracePitch, Pitch::e);
    EXPECT_EQ(note.moreGraces, std::vector<Pitch>{Pitch::highA});
    EXPECT_EQ(f.store->undoStack().size(), 2u);

    const Refusal refusal(f);
    // Slot 1 lies behind the only note, so there is nothing to the right that could take the
    // gracenote.
    tap(*f.store, Clicks(*f.store).before(0, 1, Pitch::d));
    refusal.expect("Gracenote libera: clicca davanti a una nota", "Free gracenote: click in front of a note");
    // Each of the two accepted clicks made its own undo step. This takes back the second, and the
    // helper below takes back the first to reach the untouched tune.
    f.store->undo();
    expectUndoRestores(*f.store, before, 0);
}

TEST(EntryByClick, TheGDEFigureNeedsUndottedEighthsFromLowGToCAndRoom) {
    struct Case {
        std::string name;
        Value value;
        bool dotted;
        bool triplet;
        Pitch pitch;
    };
    // Each row breaks one condition and keeps the others. Three quarters would need 24 of the 16
    // units too, yet the message expected is the one about eighths, so that check comes before the
    // one for room.
    const Case refused[] = {
        {"a quarter", Value::quarter, false, false, Pitch::lowA},
        {"a dotted eighth", Value::eighth, true, false, Pitch::lowA},
        {"triplet entry", Value::eighth, false, true, Pitch::lowA},
        {"a D", Value::eighth, false, false, Pitch::d},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        hold(f, tuneOf(2, 4, {{}}));
        f.store->input.inputOrnament = Ornament::gde;
        f.store->input.inputValue = c.value;
        f.store->input.inputDotted = c.dotted;
        f.store->input.inputTriplet = c.triplet;
        const Refusal refusal(f);
        tap(*f.store, Clicks(*f.store).before(0, 0, c.pitch));
        refusal.expect("G D E: servono crome senza punto, da Sol basso a Do",
                       "G D E: needs undotted eighth notes, from Low G to C");
    }

    StoreFixture f;
    // The first measure is for the figure that fits, 3 x 4 = 12 units. The second, with 8 units
    // taken, is for the one that does not.
    hold(f, tuneOf(2, 4, {{}, {quarterNote(Pitch::b)}}));
    const Score before = f.store->score();
    f.store->input.inputOrnament = Ornament::gde;
    f.store->input.inputValue = Value::eighth;
    tap(*f.store, Clicks(*f.store).before(0, 0, Pitch::lowA));
    const std::vector<Note>& notes = f.store->score().measures[0].notes;
    ASSERT_EQ(notes.size(), 3u);
    // One click writes three notes of the clicked pitch, which differ only in the gracenote and
    // follow in this order.
    const Ornament expected[] = {Ornament::graceG, Ornament::graceD, Ornament::graceE};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(notes[k].pitch, Pitch::lowA);
        EXPECT_EQ(notes[k].value, Value::eighth);
        EXPECT_EQ(notes[k].ornament, expected[k]);
    }
    EXPECT_FALSE(f.store->input.selection());
    expectUndoRestores(*f.store, before, 0);

    // A quarter and three eighths make 20 units of 16.
    const Refusal refusal(f);
    // Depends on the figure still being chosen after the first entry. A single plain eighth would
    // fit behind the B, since 8 + 4 = 12, and no refusal would come.
    tap(*f.store, Clicks(*f.store).before(1, 1, Pitch::lowA));
    refusal.expect(noRoom, noRoomEnglish);
}

}  // namespace
}  // namespace skerrowin::store_test
