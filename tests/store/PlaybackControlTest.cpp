// Play, pause, resume and stop with a fake output and a clock the test moves:
// what reaches the player, the tracker's highlight and end, and the settings.
#include <gtest/gtest.h>

#include <chrono>

#include "MeasureFixtures.h"
#include "playback/Player.h"
#include "playback/Sequencer.h"
#include "store/PlaybackSettings.h"

namespace skerrowin::store_test {
namespace {

using std::chrono::milliseconds;

// Two 2/4 measures of quarters: C D | E F.
struct PlayFixture : StoreFixture {
    PlayFixture() { openTune(*store, scoreOf({{Pitch::c, Pitch::d}, {Pitch::e, Pitch::f}})); }

    ScoreStore& s() { return *store; }
    const SynthState& state() { return store->player().state(); }
    // Looks the id up in the store's current score, so it stays right if a test has replaced the
    // tune.
    Uuid note(std::size_t m, std::size_t i) { return noteAt(store->score(), m, i).id; }
    // What the sequencer makes of the tune for these arguments at 44 100 Hz.
    SequencedTune expected(std::optional<Uuid> from, std::int64_t countIn, bool intro) {
        // Uses the store's tempo at the time of the call but a fixed rate, so it matches the
        // player only while the device runs at 44 100 Hz.
        return Sequencer::segments(store->score(), from, store->playback.tempo(), 44100, countIn, intro);
    }
    // Sets the render position as the audio thread would, then lets the
    // tracker look once.
    void renderTo(std::int64_t pos, std::int64_t seg) {
        store->player().state().pos.store(pos);
        store->player().state().seg.store(seg);
        clock->advance(milliseconds(33));
    }
};

TEST(Play, FromTheSelectedNoteOrOnceFromTheStart) {
    PlayFixture f;
    f.s().select(f.note(1, 0));
    f.s().play();
    EXPECT_TRUE(f.s().playback.isPlaying());
    EXPECT_FALSE(f.s().playback.isPaused());
    EXPECT_EQ(f.audio->starts, 1);
    EXPECT_EQ(f.audio->openedRate, 44100);
    EXPECT_EQ(f.state().segments, f.expected(f.note(1, 0), 0, false).segments);

    // This switch works once. The play call uses it up, so the third start goes from the selected
    // note again, which has stayed selected throughout.
    f.s().playback.fromStart = true;
    f.s().play();  // while playing: starts afresh
    EXPECT_EQ(f.audio->starts, 2);
    EXPECT_EQ(f.state().segments, f.expected(std::nullopt, 0, false).segments);
    EXPECT_FALSE(f.s().playback.fromStart);
    f.s().play();
    EXPECT_EQ(f.state().segments, f.expected(f.note(1, 0), 0, false).segments);
    EXPECT_EQ(f.clock->pending(), 1u);  // one tracker, however often play starts
}

TEST(Play, PauseResumeAndTheSpaceKey) {
    PlayFixture f;
    f.s().togglePlay();  // stopped: plays
    EXPECT_TRUE(f.s().playback.isPlaying());
    // The playback window pauses the output and marks the store.
    f.s().player().engine().pause();
    f.s().playback.isPaused = true;
    f.s().togglePlay();  // paused: resumes, without starting anew
    EXPECT_EQ(f.audio->resumes, 1);
    EXPECT_EQ(f.audio->starts, 1);
    EXPECT_TRUE(f.audio->running);
    EXPECT_TRUE(f.s().playback.isPlaying());
    EXPECT_FALSE(f.s().playback.isPaused());
    f.s().togglePlay();  // playing: stops
    EXPECT_FALSE(f.s().playback.isPlaying());
    EXPECT_FALSE(f.audio->running);
    // Stopping also cancels the tracker's timer, so nothing is left waiting on the clock.
    EXPECT_EQ(f.clock->pending(), 0u);
}

TEST(PlayTracker, MarksTheSoundingNoteKeepsItWhilePausedAndStopsAtTheEnd) {
    PlayFixture f;
    f.s().play();
    // A copy, since the play call further down may replace the player's state while the test still
    // needs these segments.
    const std::vector<PlaySegment> segments = f.state().segments;
    // The segment is searched for by note id, not assumed to be at index 1. The loop has no bound
    // of its own and relies on the note having a segment.
    std::size_t second = 0;
    while (segments[second].noteID != f.note(0, 1)) ++second;
    f.renderTo(segments[second].start, static_cast<std::int64_t>(second));
    EXPECT_EQ(f.s().playback.playingNote(), f.note(0, 1));

    f.s().player().engine().pause();
    f.s().playback.isPaused = true;
    // Ten tracker intervals of 33 ms pass while paused, and the highlight must survive all of
    // them.
    f.clock->advance(milliseconds(330));
    EXPECT_EQ(f.s().playback.playingNote(), f.note(0, 1));
    EXPECT_TRUE(f.s().playback.isPlaying());
    // Ends the pause, so that the tracker follows the position again in the steps below.
    f.s().play();

    // Past the tune, within its release tail: nothing marked, still playing.
    f.renderTo(f.state().total, static_cast<std::int64_t>(segments.size() - 1));
    EXPECT_FALSE(f.s().playback.playingNote());
    EXPECT_TRUE(f.s().playback.isPlaying());
    // The end is the tune plus its release tail. Stopping at the total alone would cut off the
    // last sound.
    f.renderTo(f.state().total + f.state().tail, static_cast<std::int64_t>(segments.size() - 1));
    EXPECT_FALSE(f.s().playback.isPlaying());
    EXPECT_FALSE(f.s().playback.playingNote());
    // After the end the output must no longer hold on to the player as its source.
    EXPECT_EQ(f.audio->source, nullptr);
    EXPECT_EQ(f.clock->pending(), 0u);
}

TEST(PlayTracker, EndsWhenTheRenderedSoundHasPlayedOut) {
    PlayFixture f;
    // At this tempo a quarter lasts 60 / 240 = 0.25 s, so the four notes take about one second.
    f.s().playback.tempo = 240;
    f.s().play();
    std::vector<float> left(4096), right(4096);
    float* channels[] = {left.data(), right.data()};
    // The limit on the fake clock ends the loop if the tracker fails to stop, so the test then
    // fails instead of hanging.
    while (f.s().playback.isPlaying() && f.clock->now() < milliseconds(60'000)) {
        // Each pass renders 4096 frames, about 93 ms at 44 100 Hz, for 33 ms of clock time. The
        // source is tested first because it is null once playback has stopped.
        if (f.audio->source) f.audio->source->render(channels, 2, left.size());
        f.clock->advance(milliseconds(33));
    }
    EXPECT_FALSE(f.s().playback.isPlaying());
    EXPECT_GE(f.state().pos.load(), f.state().total + f.state().tail);
}

TEST(Play, CountInAndIntroRollsExcludeEachOther) {
    PlayFixture f;
    f.s().playback.countInMeasures = 2;
    EXPECT_TRUE(f.s().playback.metronomeOn());
    f.s().play();
    // The clicks begin at the first beat of the sequence made with the two count-in measures.
    EXPECT_EQ(f.state().clickStart, f.expected(std::nullopt, 2, false).firstBeat);
    EXPECT_TRUE(f.state().clickOn.load());
    EXPECT_EQ(f.state().introEnd, 0);

    // Without the metronome the count-in is left out, and back with it.
    f.s().playback.metronomeOn = false;
    f.s().play();
    EXPECT_EQ(f.state().segments, f.expected(std::nullopt, 0, false).segments);
    f.s().playback.metronomeOn = true;
    f.s().play();
    EXPECT_EQ(f.state().total, f.expected(std::nullopt, 2, false).total);

    f.s().playback.introRolls = true;
    // Turning the rolls on sets the count-in back to 0, and choosing a count-in further down turns
    // the rolls off. The two settings change each other at once, without waiting for the next
    // start.
    EXPECT_EQ(f.s().playback.countInMeasures(), 0);
    f.s().play();
    const SequencedTune intro = f.expected(std::nullopt, 0, true);
    EXPECT_EQ(f.state().segments, intro.segments);
    EXPECT_EQ(f.state().introStart, intro.introStart);
    // One beat at the default tempo of 80: 44 100 x 60 / 80 = 33 075 samples.
    EXPECT_EQ(f.state().introInterval, 33075);
    f.s().playback.countInMeasures = 1;
    EXPECT_FALSE(f.s().playback.introRolls());
}

TEST(Play, MetronomeIntervalAndClicksPerBar) {
    struct Case {
        std::int64_t numerator;
        std::int64_t denominator;
        bool subdivisions;
        double interval;
        std::int64_t perBar;
    };
    // The tempo counts beats, so the interval stays 33 075 whether the beat is a quarter, a half
    // or, in 6/8, a dotted quarter. Subdivisions split it: by 2 in 4/4 to 16 537.5 with 8 clicks,
    // by 3 in 6/8 to 11 025 with 6. 5/8 holds two and a half quarters and gets 3 clicks, and 1/16
    // still gets one.
    const Case cases[] = {
        {4, 4, false, 33075, 4}, {4, 4, true, 16537.5, 8}, {6, 8, false, 33075, 2},  {6, 8, true, 11025, 6},
        {2, 2, false, 33075, 2}, {5, 8, false, 33075, 3},  {1, 16, false, 33075, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.numerator) + "/" + std::to_string(c.denominator) +
                     (c.subdivisions ? " in subdivisions" : ""));
        PlayFixture f;
        Score tune = f.s().score();
        tune.timeNumerator = c.numerator;
        tune.timeDenominator = c.denominator;
        StoreTestAccess::setScore(f.s(), tune);
        f.s().playback.tempoInSubdivisions = c.subdivisions;
        f.s().playback.introRolls = true;
        f.s().play();
        EXPECT_DOUBLE_EQ(f.state().clickInterval, c.interval);
        EXPECT_EQ(f.state().clicksPerBar, c.perBar);
        EXPECT_EQ(f.state().introInterval, 33075);  // the intro counts in beats
    }
}

TEST(Play, SettingsReachTheRunningPlayback) {
    PlayFixture f;
    f.s().playback.clickSound = ClickSound::drum;
    f.s().playback.songVolume = 0.5;
    f.s().play();
    // Kept as a reference, so the checks below see changes made to the very state that is playing.
    SynthState& running = f.s().player().state();
    EXPECT_EQ(running.clickSound.load(), ClickSound::drum);
    EXPECT_EQ(running.songVolume.load(), 0.5);
    EXPECT_TRUE(running.drones);

    f.s().playback.metronomeOn = true;
    f.s().playback.clickSound = ClickSound::cowbell;
    f.s().playback.clickVolume = 0.25;
    f.s().playback.dronesOn = false;  // only at the next start
    // The same object as before, so the settings were changed in place and playback was not
    // started again.
    EXPECT_EQ(&f.s().player().state(), &running);
    EXPECT_TRUE(running.clickOn.load());
    EXPECT_EQ(running.clickSound.load(), ClickSound::cowbell);
    EXPECT_EQ(running.clickVolume.load(), 0.25);
    EXPECT_EQ(running.songVolume.load(), 0.5);
    EXPECT_TRUE(running.drones);
    f.s().play();
    // Asks the player for its state again, since a new start may have replaced the one that
    // running refers to.
    EXPECT_FALSE(f.s().player().state().drones);
    EXPECT_EQ(f.s().player().state().clickVolume.load(), 0.25);
}

TEST(Play, NothingToPlayOrNoSoundLeavesTheStoreStopped) {
    struct Case {
        const char* name;
        Score tune;
        bool sound;
        double tempo;
        int beeps;
        std::optional<std::string> warning;
    };
    Score zeroDenominator = scoreOf({{Pitch::c}});
    zeroDenominator.timeDenominator = 0;
    // In the first three cases there is nothing that could be played, and the store stays quiet.
    // Only an output that fails to start beeps and gives a reason.
    const Case cases[] = {
        {"empty tune", emptyTune(2), true, 80, 0, std::nullopt},
        {"denominator 0", zeroDenominator, true, 80, 0, std::nullopt},
        {"tempo 0", scoreOf({{Pitch::c}}), true, 0, 0, std::nullopt},
        // Without a device the beep is silent too: the status row says why.
        {"output that does not start", scoreOf({{Pitch::c}}), false, 80, 1,
         "Nessuna uscita audio disponibile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        if (!c.sound) {
            // Takes the fixture's services and swaps only the audio output, so the new store still
            // works with the same clock and beep that are checked below.
            StoreServices silent = f.services();
            silent.audioOutput = [] { return std::make_unique<SilentOutput>(); };
            f.store = std::make_unique<ScoreStore>(silent);
        }
        ScoreStore& s = *f.store;
        openTune(s, c.tune);
        s.playback.tempo = c.tempo;
        // Set beforehand to show that a start that fails uses up the switch as well.
        s.playback.fromStart = true;
        s.play();
        EXPECT_FALSE(s.playback.isPlaying());
        EXPECT_FALSE(s.playback.fromStart);
        EXPECT_FALSE(s.player().isLoaded());
        // No tracker; a status message has its own timer that clears it.
        EXPECT_EQ(f.clock->pending(), c.warning ? 1u : 0u);
        EXPECT_EQ(f.beep->count(), c.beeps);
        EXPECT_EQ(s.warning(), c.warning);
    }
    EXPECT_EQ(Translations::translate("Nessuna uscita audio disponibile", "en"), "No audio output available");
}

TEST(Play, DeviceRateIsUsedAndADocumentChangeStops) {
    PlayFixture f;
    // Has to be set before playing, because the output is opened and the tune sequenced during the
    // play call.
    f.audio->deviceRate = 48000;
    f.s().play();
    EXPECT_EQ(f.audio->openedRate, 48000);
    // Positions are counted in samples, so a tune laid out for 44 100 Hz would give a different
    // total here.
    EXPECT_EQ(f.state().total, Sequencer::segments(f.s().score(), std::nullopt, 80, 48000, 0, false).total);
    f.s().startNewScore(NewTuneSetup{});
    EXPECT_FALSE(f.s().playback.isPlaying());
    EXPECT_EQ(f.clock->pending(), 0u);
}

TEST(Play, AStoreGoneWhilePlayingLeavesNoTracker) {
    PlayFixture f;
    f.s().play();
    // Destroys the store in the middle of playback, without stopping first.
    f.store.reset();
    EXPECT_EQ(f.clock->pending(), 0u);
    EXPECT_TRUE(f.audio->destroyed);
    // Gives a timer that was left behind the chance to fire, which would then reach into the
    // destroyed store.
    f.clock->advance(milliseconds(1000));
}

}  // namespace
}  // namespace skerrowin::store_test
