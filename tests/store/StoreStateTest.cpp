// A new store's state, its notifications and the reactions to assignments of
// the score, the tool and the playback settings.
#include <gtest/gtest.h>

#include "StoreFixtures.h"

namespace skerrowin::store_test {
namespace {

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
    EXPECT_FALSE(s.selection());
    EXPECT_FALSE(s.menuNoteID());
    EXPECT_TRUE(s.selectedMeasures().empty());
    EXPECT_TRUE(s.rectNotes().empty());
    EXPECT_FALSE(s.dragRect());
    EXPECT_FALSE(s.selectedFree());
    EXPECT_FALSE(s.editingFree());
    EXPECT_FALSE(s.editingText());
    EXPECT_FALSE(s.selectedEnding());
    EXPECT_FALSE(s.selectedEndingIsTail());
    // Input tools.
    EXPECT_EQ(s.tool(), Tool::note);
    EXPECT_EQ(s.toolBeforeText, Tool::note);
    EXPECT_EQ(s.inputValue(), Value::quarter);
    EXPECT_FALSE(s.inputDotted());
    EXPECT_EQ(s.inputOrnament(), Ornament::none);
    EXPECT_FALSE(s.inputGracePitch());
    EXPECT_FALSE(s.inputTriplet());
    EXPECT_FALSE(StoreTestAccess::pendingTriplet(s));
    // Drag state.
    EXPECT_FALSE(s.freeDragOrigin);
    EXPECT_FALSE(s.fieldDragOrigin);
    EXPECT_FALSE(s.noteDragID());
    EXPECT_FALSE(s.endingDragging);
    // Edit dialogs.
    for (const Published<bool>* flag :
         {&s.showPickup, &s.showInsert, &s.showAddLine, &s.showSpacing, &s.showPrintMargins, &s.showArrange,
          &s.showTopMargin, &s.showCloseRepeat, &s.showOpenRepeat})
        EXPECT_FALSE((*flag)());
    EXPECT_EQ(s.addLineChoice(), 1);
    EXPECT_EQ(s.arrangePerLine(), 4);
    EXPECT_EQ(s.spacingValue(), 0);
    EXPECT_EQ(s.topMarginValue(), 0);
    EXPECT_EQ(s.openCount(), 8);
    EXPECT_FALSE(s.openSignOnly());
    EXPECT_EQ(s.closeText(), "2.");
    EXPECT_EQ(s.closeCount(), 1);
    EXPECT_EQ(s.closeKind(), 0);
    EXPECT_FALSE(s.insertAfter());
    EXPECT_EQ(s.insertCount(), 1);
    EXPECT_EQ(s.pickupValue(), Value::quarter);
    EXPECT_FALSE(s.pickupDotted());
    EXPECT_FALSE(s.pickupEverySection());
    // Playback, and a player with the same sound settings.
    EXPECT_EQ(s.tempo(), 80);
    EXPECT_FALSE(s.tempoInSubdivisions());
    EXPECT_TRUE(s.dronesOn());
    EXPECT_FALSE(s.introRolls());
    EXPECT_FALSE(s.metronomeOn());
    EXPECT_EQ(s.countInMeasures(), 0);
    EXPECT_EQ(s.clickSound(), ClickSound::click);
    EXPECT_EQ(s.songVolume(), 1.0);
    EXPECT_EQ(s.clickVolume(), 1.0);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(s.isPaused());
    EXPECT_FALSE(s.playingNote());
    EXPECT_FALSE(s.fromStart);
    Player& player = f.store->player();
    EXPECT_EQ(player.songVolume, 1.0);
    EXPECT_EQ(player.clickVolume, 1.0);
    EXPECT_EQ(player.clickSound, ClickSound::click);
    EXPECT_FALSE(player.isLoaded());
    // Status.
    EXPECT_FALSE(s.warning());
}

TEST(StoreDefaults, StoreWithoutServicesRunsHeadless) {
    ScoreStore store;
    store.warn("Seleziona prima una nota");
    StoreTestAccess::refuse(store, "Coda non possibile qui");
    EXPECT_EQ(store.warning(), "Coda non possibile qui");
    EXPECT_FALSE(store.runSavePanel());
    store.stop();
    EXPECT_FALSE(store.isPlaying());
}

TEST(StoreNotifications, EveryAssignmentIsHeardAlsoOfAnEqualValue) {
    StoreFixture f;
    Heard heard(*f.store);
    f.store->inputDotted = false;
    f.store->inputDotted = false;
    f.store->closeText = "2.";
    f.store->selection = std::nullopt;
    f.store->score = f.store->score();
    EXPECT_EQ(heard.fields,
              (std::vector<FieldId>{StoreField::inputDotted, StoreField::inputDotted, StoreField::closeText,
                                    StoreField::selection, StoreField::score}));
}

TEST(StoreNotifications, ObserversComeAndGoAlsoWhileBeingTold) {
    StoreFixture f;
    int first = 0;
    int second = 0;
    Subscription secondSubscription;
    Subscription firstSubscription = f.store->subscribe(FieldSet::all(), [&](FieldId) {
        ++first;
        secondSubscription.reset();
    });
    secondSubscription = f.store->subscribe(FieldSet::all(), [&](FieldId) { ++second; });
    f.store->tempo = 90;
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);  // removed by the first before its turn
    firstSubscription.reset();
    firstSubscription.reset();  // twice: ignored
    f.store->tempo = 100;
    EXPECT_EQ(first, 1);

    // An observer that assigns another property while being told.
    Heard heard(*f.store);
    const Subscription assigning =
        f.store->subscribe({StoreField::showInsert}, [&](FieldId) { f.store->insertCount = 3; });
    f.store->showInsert = true;
    EXPECT_EQ(f.store->insertCount(), 3);
    EXPECT_EQ(heard.count(StoreField::insertCount), 1);
}

TEST(ContextReaction, ObserversSeeTheRefreshedContextAfterOneNotification) {
    StoreFixture f;
    Heard heard(*f.store);
    std::vector<std::optional<Pitch>> seen;
    const Subscription context = f.store->subscribe(
        {StoreField::score}, [&](FieldId) { seen.push_back(noteAt(f.store->score(), 1, 0).prevPitch); });
    // Decoded notes carry no context; the assignment derives it.
    f.store->score = scoreOf({{Pitch::lowA, Pitch::e}, {Pitch::c}});
    EXPECT_EQ(heard.count(StoreField::score), 1);
    EXPECT_EQ(seen, (std::vector<std::optional<Pitch>>{Pitch::e}));
    EXPECT_EQ(noteAt(f.store->score(), 0, 1).prevPitch, Pitch::lowA);
    EXPECT_FALSE(noteAt(f.store->score(), 0, 0).prevPitch);

    // Every assignment, also one restoring a snapshot, is refreshed.
    StoreTestAccess::snapshot(*f.store);
    Score moved = f.store->score();
    std::swap(moved.measures[0], moved.measures[1]);
    f.store->score = moved;
    EXPECT_EQ(noteAt(f.store->score(), 1, 0).prevPitch, Pitch::c);
    f.store->undo();
    EXPECT_EQ(noteAt(f.store->score(), 1, 0).prevPitch, Pitch::e);
}

// The tool reaction: another tool clears the selections, the rubber band and
// ends free-text editing; the same tool keeps everything.
TEST(ToolReaction, AnotherToolClearsTheSelectionsTheSameToolKeepsThem) {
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
        s.score = score;
        const Uuid note = noteAt(s.score(), 0, 0).id;
        s.select(note);
        s.dragRect = QRectF(1, 2, 3, 4);
        s.rectNotes = {note};
        s.selectedFree = text.id;
        s.editingFree = text.id;
        s.selectedEnding = s.score().measures[0].id;
        s.selectedEndingIsTail = true;
        s.menuNoteID = note;

        s.tool = c.tool;
        EXPECT_EQ(s.tool(), c.tool);
        EXPECT_EQ(!s.selection(), c.cleared);
        EXPECT_EQ(s.selectedMeasures().empty(), c.cleared);
        EXPECT_EQ(!s.dragRect(), c.cleared);
        EXPECT_EQ(!s.selectedFree(), c.cleared);
        EXPECT_EQ(!s.editingFree(), c.cleared);
        EXPECT_EQ(!s.selectedEnding(), c.cleared);
        EXPECT_EQ(s.score().freeTexts.size(), c.cleared && c.freeTextEmpty ? 0u : 1u);
        // Not part of the reaction.
        EXPECT_EQ(s.rectNotes().size(), 1u);
        EXPECT_TRUE(s.selectedEndingIsTail());
        EXPECT_EQ(s.menuNoteID(), note);
        EXPECT_TRUE(s.undoStack().empty());
    }
}

// The playback settings keep each other consistent and reach the player and
// the synthesizer state of the running playback.
TEST(PlaybackReactions, SettingsKeepEachOtherConsistent) {
    struct Expected {
        bool drones, intro, metronome;
        std::int64_t countIn;
    };
    struct Case {
        const char* name;
        std::function<void(ScoreStore&)> assign;
        Expected after;
    };
    const Case cases[] = {
        {"drones off switch the intro rolls off",
         [](ScoreStore& s) {
             s.introRolls = true;
             s.dronesOn = false;
         },
         {false, false, false, 0}},
        {"drones on switch nothing on",
         [](ScoreStore& s) {
             s.dronesOn = false;
             s.dronesOn = true;
         },
         {true, false, false, 0}},
        {"a count-in turns the metronome on and the intro rolls off",
         [](ScoreStore& s) {
             s.introRolls = true;
             s.countInMeasures = 2;
         },
         {true, false, true, 2}},
        {"then intro rolls clear the count-in and keep the metronome",
         [](ScoreStore& s) {
             s.introRolls = true;
             s.countInMeasures = 2;
             s.introRolls = true;
         },
         {true, true, true, 0}},
        {"a count-in of 0 changes nothing else",
         [](ScoreStore& s) {
             s.introRolls = true;
             s.countInMeasures = 0;
         },
         {true, true, false, 0}},
        {"the metronome alone",
         [](ScoreStore& s) {
             s.metronomeOn = true;
             s.metronomeOn = false;
         },
         {true, false, false, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        c.assign(*f.store);
        EXPECT_EQ(f.store->dronesOn(), c.after.drones);
        EXPECT_EQ(f.store->introRolls(), c.after.intro);
        EXPECT_EQ(f.store->metronomeOn(), c.after.metronome);
        EXPECT_EQ(f.store->countInMeasures(), c.after.countIn);
        EXPECT_EQ(f.store->player().state().clickOn.load(), c.after.metronome);
    }
}

TEST(PlaybackReactions, SoundSettingsReachThePlayerAndTheRunningState) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    f.store->songVolume = 0.25;  // before playing: the player's settings
    Player& player = s.player();
    player.start({{0, 470, std::nullopt}}, 44100, true, false, 0, 0, 0, std::nullopt);
    const SynthState* running = &player.state();
    EXPECT_EQ(running->songVolume.load(), 0.25);

    s.metronomeOn = true;
    s.clickSound = ClickSound::cowbell;
    s.clickVolume = 0.5;
    s.songVolume = 0.75;
    ASSERT_EQ(&player.state(), running);
    EXPECT_TRUE(running->clickOn.load());
    EXPECT_EQ(running->clickSound.load(), ClickSound::cowbell);
    EXPECT_EQ(running->clickVolume.load(), 0.5);
    EXPECT_EQ(running->songVolume.load(), 0.75);
    EXPECT_EQ(player.clickSound, ClickSound::cowbell);
    EXPECT_EQ(player.clickVolume, 0.5);
    EXPECT_EQ(player.songVolume, 0.75);
    // The tempo and the other settings are read only when playing starts.
    s.tempo = 120;
    s.tempoInSubdivisions = true;
    EXPECT_EQ(running->clickVolume.load(), 0.5);
}

TEST(PlaybackControl, StopEndsPlaybackInAnyState) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    s.stop();  // stopped already: nothing to undo
    s.player().start({{0, 470, std::nullopt}}, 44100, true, false, 0, 0, 0, std::nullopt);
    s.isPlaying = true;
    s.isPaused = true;
    s.playingNote = Uuid::make();
    Heard heard(s);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(s.isPaused());
    EXPECT_FALSE(s.playingNote());
    EXPECT_FALSE(s.player().isLoaded());
    EXPECT_FALSE(f.audio->running);
    EXPECT_EQ(heard.fields,
              (std::vector<FieldId>{StoreField::isPlaying, StoreField::isPaused, StoreField::playingNote}));
}

}  // namespace
}  // namespace skerrowin::store_test
