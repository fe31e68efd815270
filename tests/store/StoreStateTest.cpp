// A new store's state, its notifications and the reactions to assignments of
// the score, the tool and the playback settings.
#include <gtest/gtest.h>

#include "StoreFixtures.h"
#include "playback/Player.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "store/PlaybackSettings.h"

namespace skerrowin::store_test {
namespace {

// Checks a ScoreStore through its public fields: what a new store holds, which notifications
// assignments send, and how one assignment changes other fields, the player and the running sound.
// Tests assign to a field and read it back by calling it; the document and the private operations
// are reached through StoreTestAccess. A Heard records told fields in order, so it is created
// after any setup whose notifications should not count. The table tests build a fresh StoreFixture
// for each case, so no case starts from what another left behind.
TEST(StoreDefaults, NewStoreHoldsNoTuneAndEveryDefault) {
    StoreFixture f;
    const ScoreStore& s = *f.store;
    // Document.
    EXPECT_TRUE(isDefaultScore(s.score()));
    EXPECT_FALSE(s.hasScore());
    EXPECT_FALSE(s.savedData());
    EXPECT_FALSE(s.fileURL());
    EXPECT_TRUE(s.undoStack().empty());
    EXPECT_FALSE(s.isDirty());
    // Selection.
    EXPECT_FALSE(s.input.selection());
    EXPECT_FALSE(s.input.menuNoteID());
    EXPECT_TRUE(s.input.selectedMeasures().empty());
    EXPECT_TRUE(s.input.rectNotes().empty());
    EXPECT_FALSE(s.input.dragRect());
    EXPECT_FALSE(s.input.selectedFree());
    EXPECT_FALSE(s.input.editingFree());
    EXPECT_FALSE(s.input.editingText());
    EXPECT_FALSE(s.input.selectedEnding());
    EXPECT_FALSE(s.input.selectedEndingIsTail());
    // Input tools.
    EXPECT_EQ(s.input.tool(), Tool::note);
    // Read without a call, as are the two drag origins, endingDragging and fromStart; the other
    // fields of the store in this test are read by calling them.
    EXPECT_EQ(s.input.toolBeforeText, Tool::note);
    EXPECT_EQ(s.input.inputValue(), Value::quarter);
    EXPECT_FALSE(s.input.inputDotted());
    EXPECT_EQ(s.input.inputOrnament(), Ornament::none);
    EXPECT_FALSE(s.input.inputGracePitch());
    EXPECT_FALSE(s.input.inputTriplet());
    EXPECT_FALSE(StoreTestAccess::pendingTriplet(s));
    // Drag state.
    EXPECT_FALSE(s.input.freeDragOrigin);
    EXPECT_FALSE(s.input.fieldDragOrigin);
    EXPECT_FALSE(s.input.noteDragID());
    EXPECT_FALSE(s.input.endingDragging);
    // Edit dialogs.
    for (const Published<bool>* flag :
         {&s.dialogs.showPickup, &s.dialogs.showInsert, &s.dialogs.showAddLine, &s.dialogs.showSpacing,
          &s.dialogs.showPrintMargins, &s.dialogs.showArrange, &s.dialogs.showTopMargin,
          &s.dialogs.showCloseRepeat, &s.dialogs.showOpenRepeat})
        EXPECT_FALSE((*flag)());
    EXPECT_EQ(s.dialogs.addLineChoice(), 1);
    EXPECT_EQ(s.dialogs.arrangePerLine(), 4);
    EXPECT_EQ(s.dialogs.spacingValue(), 0);
    EXPECT_EQ(s.dialogs.topMarginValue(), 0);
    EXPECT_EQ(s.dialogs.openCount(), 8);
    EXPECT_FALSE(s.dialogs.openSignOnly());
    // EveryAssignmentIsHeardAlsoOfAnEqualValue depends on this default: it assigns "2." again and
    // counts it as an equal value.
    EXPECT_EQ(s.dialogs.closeText(), "2.");
    EXPECT_EQ(s.dialogs.closeCount(), 1);
    EXPECT_EQ(s.dialogs.closeKind(), 0);
    EXPECT_FALSE(s.dialogs.insertAfter());
    EXPECT_EQ(s.dialogs.insertCount(), 1);
    EXPECT_EQ(s.dialogs.pickupValue(), Value::quarter);
    EXPECT_FALSE(s.dialogs.pickupDotted());
    EXPECT_FALSE(s.dialogs.pickupEverySection());
    // Playback, and a player with the same sound settings.
    EXPECT_EQ(s.playback.tempo(), 80);
    EXPECT_FALSE(s.playback.tempoInSubdivisions());
    EXPECT_TRUE(s.playback.dronesOn());
    EXPECT_FALSE(s.playback.introRolls());
    EXPECT_FALSE(s.playback.metronomeOn());
    EXPECT_EQ(s.playback.countInMeasures(), 0);
    EXPECT_EQ(s.playback.clickSound(), ClickSound::click);
    EXPECT_EQ(s.playback.songVolume(), 1.0);
    EXPECT_EQ(s.playback.clickVolume(), 1.0);
    EXPECT_FALSE(s.playback.isPlaying());
    EXPECT_FALSE(s.playback.isPaused());
    EXPECT_FALSE(s.playback.playingNote());
    EXPECT_FALSE(s.playback.fromStart);
    // The player keeps its own copies of the volumes and the click sound, so the defaults of the
    // two sides must agree; nothing has been started yet, hence not loaded.
    Player& player = f.store->player();
    EXPECT_EQ(player.songVolume, 1.0);
    EXPECT_EQ(player.clickVolume, 1.0);
    EXPECT_EQ(player.clickSound, ClickSound::click);
    EXPECT_FALSE(player.isLoaded());
    // Status.
    EXPECT_FALSE(s.warning());
}

// A store built by its default constructor, without what the fixture supplies, must still take
// messages, turn down the save panel and accept a stop.
TEST(StoreDefaults, StoreWithoutServicesRunsHeadless) {
    ScoreStore store;
    // Two messages in a row: warning() then gives the second one, so a later message replaces the
    // earlier, and refuse reports through the same field as warn.
    store.warn("Seleziona prima una nota");
    StoreTestAccess::refuse(store, "Coda non possibile qui");
    EXPECT_EQ(store.warning(), "Coda non possibile qui");
    EXPECT_FALSE(store.runSavePanel());
    store.stop();
    EXPECT_FALSE(store.playback.isPlaying());
}

TEST(StoreNotifications, EveryAssignmentIsHeardAlsoOfAnEqualValue) {
    StoreFixture f;
    Heard heard(*f.store);
    // Already false in a new store, so both assignments write an equal value, and each must be
    // heard.
    f.store->input.inputDotted = false;
    f.store->input.inputDotted = false;
    f.store->dialogs.closeText = "2.";
    f.store->input.selection = std::nullopt;
    // The helper takes the score by value, so the store is handed a copy of its own document.
    StoreTestAccess::setScore(*f.store, f.store->score());
    // Comparing the whole list checks the order and also that no assignment was told twice or
    // brought another field with it.
    EXPECT_EQ(heard.fields,
              (std::vector<FieldId>{InputField::inputDotted, InputField::inputDotted, DialogField::closeText,
                                    InputField::selection, DocumentField::score}));
}

TEST(StoreNotifications, ObserversComeAndGoAlsoWhileBeingTold) {
    StoreFixture f;
    int first = 0;
    int second = 0;
    // Declared before the first subscription because that one's callback captures it by reference;
    // it stays empty until the second observer subscribes.
    Subscription secondSubscription;
    Subscription firstSubscription = f.store->subscribe(FieldSet::all(), [&](FieldId) {
        ++first;
        secondSubscription.reset();
    });
    secondSubscription = f.store->subscribe(FieldSet::all(), [&](FieldId) { ++second; });
    // One assignment, told in the order of subscribing: the first observer counts 1 and ends the
    // second, which must then be passed over although it was subscribed when the telling began.
    f.store->playback.tempo = 90;
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);  // removed by the first before its turn
    firstSubscription.reset();
    firstSubscription.reset();  // twice: ignored
    f.store->playback.tempo = 100;
    EXPECT_EQ(first, 1);

    // An observer that assigns another property while being told.
    Heard heard(*f.store);
    // Listens to showInsert only. Its own assignment of insertCount is told in turn, and with
    // insertCount among its fields it would call itself without end.
    const Subscription assigning =
        f.store->subscribe({DialogField::showInsert}, [&](FieldId) { f.store->dialogs.insertCount = 3; });
    f.store->dialogs.showInsert = true;
    // The nested assignment is complete by the time the outer one returns, and other observers
    // hear it once.
    EXPECT_EQ(f.store->dialogs.insertCount(), 3);
    EXPECT_EQ(heard.count(DialogField::insertCount), 1);
}

TEST(ContextReaction, ObserversSeeTheRefreshedContextAfterOneNotification) {
    StoreFixture f;
    Heard heard(*f.store);
    // Collects what an observer reads at the moment it is told, which shows whether the context
    // was derived before the telling or after it.
    std::vector<std::optional<Pitch>> seen;
    const Subscription context = f.store->subscribe(
        {DocumentField::score}, [&](FieldId) { seen.push_back(noteAt(f.store->score(), 1, 0).prevPitch); });
    // Decoded notes carry no context; the assignment derives it.
    StoreTestAccess::setScore(*f.store, scoreOf({{Pitch::lowA, Pitch::e}, {Pitch::c}}));
    // One entry only: deriving the context must not count as a second assignment of the score.
    EXPECT_EQ(heard.count(DocumentField::score), 1);
    // The c opens the second measure and the note before it is the e closing the first, so the
    // previous pitch crosses the bar line.
    EXPECT_EQ(seen, (std::vector<std::optional<Pitch>>{Pitch::e}));
    EXPECT_EQ(noteAt(f.store->score(), 0, 1).prevPitch, Pitch::lowA);
    EXPECT_FALSE(noteAt(f.store->score(), 0, 0).prevPitch);

    // Every assignment, also one restoring a snapshot, is refreshed.
    StoreTestAccess::snapshot(*f.store);
    // This copy still carries the context of the old order, where c follows e and the low A
    // follows nothing; the assignment has to overwrite it.
    Score moved = f.store->score();
    std::swap(moved.measures[0], moved.measures[1]);
    StoreTestAccess::setScore(*f.store, moved);
    // After the swap the low A opens the second measure and follows c. The undo puts c back there,
    // following e.
    EXPECT_EQ(noteAt(f.store->score(), 1, 0).prevPitch, Pitch::c);
    f.store->undo();
    EXPECT_EQ(noteAt(f.store->score(), 1, 0).prevPitch, Pitch::e);
}

// The tool reaction: another tool clears the selections, the rubber band and
// ends free-text editing; the same tool keeps everything.
TEST(ToolReaction, AnotherToolClearsTheSelectionsTheSameToolKeepsThem) {
    // cleared is the expected outcome for all the selections at once; freeTextEmpty decides
    // whether the text being edited survives the end of its editing.
    struct Case {
        const char* name;
        Tool tool;
        bool freeTextEmpty;
        bool cleared;
    };
    const Case cases[] = {
        {"same tool", Tool::note, true, false},
        {"another tool, empty free text", Tool::eraser, true, true},
        {"another tool, free text with text", Tool::select, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        Score score = scoreOf({{Pitch::c}});
        FreeText text;
        text.id = Uuid::make();
        text.text = c.freeTextEmpty ? "" : "Intro";
        score.freeTexts.push_back(text);
        StoreTestAccess::setScore(s, score);
        const Uuid note = noteAt(s.score(), 0, 0).id;
        // Nothing else here fills selectedMeasures, yet the same-tool case expects it not to be
        // empty: selecting a note also selects its measure.
        s.select(note);
        s.input.dragRect = QRectF(1, 2, 3, 4);
        s.input.rectNotes = {note};
        s.input.selectedFree = text.id;
        s.input.editingFree = text.id;
        s.input.selectedEnding = s.score().measures[0].id;
        s.input.selectedEndingIsTail = true;
        s.input.menuNoteID = note;

        // A new store has the note tool, so the first case assigns an equal value, which must not
        // set off the reaction.
        s.input.tool = c.tool;
        EXPECT_EQ(s.input.tool(), c.tool);
        // The negation reads as "is empty", so one comparison covers both outcomes.
        EXPECT_EQ(!s.input.selection(), c.cleared);
        EXPECT_EQ(s.input.selectedMeasures().empty(), c.cleared);
        EXPECT_EQ(!s.input.dragRect(), c.cleared);
        EXPECT_EQ(!s.input.selectedFree(), c.cleared);
        EXPECT_EQ(!s.input.editingFree(), c.cleared);
        EXPECT_EQ(!s.input.selectedEnding(), c.cleared);
        // Ending the editing removes a text left empty: the eraser case ends with 0 texts, the one
        // holding "Intro" keeps 1, and with the same tool even the empty text stays because its
        // editing goes on.
        EXPECT_EQ(s.score().freeTexts.size(), c.cleared && c.freeTextEmpty ? 0u : 1u);
        // Not part of the reaction.
        EXPECT_EQ(s.input.rectNotes().size(), 1u);
        EXPECT_TRUE(s.input.selectedEndingIsTail());
        EXPECT_EQ(s.input.menuNoteID(), note);
        // Removing the empty text takes no undo step.
        EXPECT_TRUE(s.undoStack().empty());
    }
}

// The playback settings keep each other consistent and reach the player and
// the synthesizer state of the running playback.
TEST(PlaybackReactions, SettingsKeepEachOtherConsistent) {
    struct Expected {
        // A new store starts from drones on, intro rolls off, metronome off and a count-in of 0;
        // each row of the table gives the state after its assignments.
        bool drones, intro, metronome;
        std::int64_t countIn;
    };
    struct Case {
        const char* name;
        // The order inside each function matters: intro rolls and a count-in exclude each other,
        // and the one assigned last wins.
        std::function<void(ScoreStore&)> assign;
        Expected after;
    };
    const Case cases[] = {
        {"drones off switch the intro rolls off",
         [](ScoreStore& s) {
             // Intro rolls go on first, so that switching the drones off has something to take
             // with them.
             s.playback.introRolls = true;
             s.playback.dronesOn = false;
         },
         {false, false, false, 0}},
        {"drones on switch nothing on",
         [](ScoreStore& s) {
             s.playback.dronesOn = false;
             s.playback.dronesOn = true;
         },
         {true, false, false, 0}},
        {"a count-in turns the metronome on and the intro rolls off",
         [](ScoreStore& s) {
             s.playback.introRolls = true;
             s.playback.countInMeasures = 2;
         },
         {true, false, true, 2}},
        {"then intro rolls clear the count-in and keep the metronome",
         [](ScoreStore& s) {
             s.playback.introRolls = true;
             // This has already switched the intro rolls off and the metronome on. The next line
             // brings the rolls back and sets the count-in to 0, but the metronome stays on.
             s.playback.countInMeasures = 2;
             s.playback.introRolls = true;
         },
         {true, true, true, 0}},
        {"a count-in of 0 changes nothing else",
         [](ScoreStore& s) {
             s.playback.introRolls = true;
             // Only a count-in above 0 excludes the intro rolls; 0 leaves them on and does not
             // start the metronome.
             s.playback.countInMeasures = 0;
         },
         {true, true, false, 0}},
        {"the metronome alone",
         [](ScoreStore& s) {
             s.playback.metronomeOn = true;
             s.playback.metronomeOn = false;
         },
         {true, false, false, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        c.assign(*f.store);
        EXPECT_EQ(f.store->playback.dronesOn(), c.after.drones);
        EXPECT_EQ(f.store->playback.introRolls(), c.after.intro);
        EXPECT_EQ(f.store->playback.metronomeOn(), c.after.metronome);
        EXPECT_EQ(f.store->playback.countInMeasures(), c.after.countIn);
        // The click switch of the synthesizer state follows the metronome even though nothing has
        // been started here.
        EXPECT_EQ(f.store->player().state().clickOn.load(), c.after.metronome);
    }
}

TEST(PlaybackReactions, SoundSettingsReachThePlayerAndTheRunningState) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    f.store->playback.songVolume = 0.25;  // before playing: the player's settings
    Player& player = s.player();
    player.start({{0, 470, std::nullopt}}, 44100, true, false, 0, 0, 0, std::nullopt);
    // Kept to prove that the settings below change the state in use. Were it replaced, this
    // pointer might no longer be valid, which is why the later comparison is an ASSERT, ahead of
    // the reads through it.
    const SynthState* running = &player.state();
    EXPECT_EQ(running->songVolume.load(), 0.25);

    s.playback.metronomeOn = true;
    s.playback.clickSound = ClickSound::cowbell;
    s.playback.clickVolume = 0.5;
    s.playback.songVolume = 0.75;
    ASSERT_EQ(&player.state(), running);
    EXPECT_TRUE(running->clickOn.load());
    EXPECT_EQ(running->clickSound.load(), ClickSound::cowbell);
    EXPECT_EQ(running->clickVolume.load(), 0.5);
    EXPECT_EQ(running->songVolume.load(), 0.75);
    // The player's own settings change along with the running state, so the next start begins with
    // them, as the 0.25 above did.
    EXPECT_EQ(player.clickSound, ClickSound::cowbell);
    EXPECT_EQ(player.clickVolume, 0.5);
    EXPECT_EQ(player.songVolume, 0.75);
    // The tempo and the other settings are read only when playing starts.
    s.playback.tempo = 120;
    s.playback.tempoInSubdivisions = true;
    // The click volume stands in for the whole state: the two tempo assignments leave it at 0.5.
    EXPECT_EQ(running->clickVolume.load(), 0.5);
}

TEST(PlaybackControl, StopEndsPlaybackInAnyState) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    s.stop();  // stopped already: nothing to undo
    // The player is started directly and the flags are set by hand, which gives a mix of playing
    // and paused without going through the store's own way of starting.
    s.player().start({{0, 470, std::nullopt}}, 44100, true, false, 0, 0, 0, std::nullopt);
    s.playback.isPlaying = true;
    s.playback.isPaused = true;
    s.playback.playingNote = Uuid::make();
    // Created after the assignments above, so it records only what stop itself assigns.
    Heard heard(s);
    s.stop();
    EXPECT_FALSE(s.playback.isPlaying());
    EXPECT_FALSE(s.playback.isPaused());
    EXPECT_FALSE(s.playback.playingNote());
    EXPECT_FALSE(s.player().isLoaded());
    EXPECT_FALSE(f.audio->running);
    // Each of the three fields is told once, with isPlaying first, so its observers are called
    // before those of the other two.
    EXPECT_EQ(heard.fields, (std::vector<FieldId>{PlaybackField::isPlaying, PlaybackField::isPaused,
                                                  PlaybackField::playingNote}));
}

}  // namespace
}  // namespace skerrowin::store_test
