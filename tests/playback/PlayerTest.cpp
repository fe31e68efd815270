/*
 * Checks what the player sets up when it starts and how it treats its output through pause,
 * resume, stop and destruction. Each start builds a synthesizer state from the arguments and the
 * player's settings, and then opens the output with a source that renders that state. The fake
 * output writes each request to a shared log, which the tests read beside the player's own state.
 * A device without a rate, with an unusable rate, or no output at all must still leave a state
 * that can be read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "FakeOutput.h"
#include "playback/Player.h"

namespace skerrowin {
namespace {

struct PlayerFixture : ::testing::Test {
    // The test shares the log with the output, so it can still be read after the player and its
    // output are gone.
    std::shared_ptr<FakeOutput::Log> log = std::make_shared<FakeOutput::Log>();
    std::unique_ptr<Player> player = std::make_unique<Player>(std::make_unique<FakeOutput>(log));

    void startSimple(std::optional<IntroTiming> intro = std::nullopt) {
        // A rest until sample 100, then a 470 Hz note, 1000 samples in all, with drones and clicks
        // on. Clicks begin at sample 50, 300.5 samples apart, three to a bar.
        player->start({{0, 0, std::nullopt}, {100, 470, Uuid::make()}}, 1000, true, true, 50, 300.5, 3,
                      intro);
    }
};

TEST_F(PlayerFixture, DeviceWithoutRatePlaysAt44100) {
    startSimple();
    EXPECT_EQ(log->starts, 1);
    EXPECT_EQ(log->openedRate, 44100);
    // The tail is 0.4 s at the rate in use: 0.4 * 44100 = 17640.
    EXPECT_EQ(player->state().tail, 17640);
    EXPECT_TRUE(player->isLoaded());
}

TEST_F(PlayerFixture, DeviceRateIsUsedForTheTail) {
    log->deviceRate = 48000;
    startSimple();
    EXPECT_EQ(log->openedRate, 48000);
    EXPECT_EQ(player->state().tail, 19200);
}

TEST_F(PlayerFixture, StateTakesTheArgumentsAndTheSettings) {
    player->songVolume = 0.7;
    player->clickVolume = 0.2;
    player->clickSound = ClickSound::drum;
    startSimple();
    const SynthState& s = player->state();
    EXPECT_EQ(s.segments.size(), 2u);
    EXPECT_EQ(s.total, 1000);
    EXPECT_TRUE(s.drones);
    EXPECT_TRUE(s.clickOn.load());
    EXPECT_EQ(s.clickStart, 50);
    EXPECT_EQ(s.clickInterval, 300.5);
    EXPECT_EQ(s.clicksPerBar, 3);
    EXPECT_EQ(s.songVolume.load(), 0.7);
    EXPECT_EQ(s.clickVolume.load(), 0.2);
    EXPECT_EQ(s.clickSound.load(), ClickSound::drum);
    // The first two lie 0.1645 Hz apart, so they beat about once in six seconds. The third is an
    // octave below the first.
    EXPECT_EQ(s.droneFreqs, (std::vector<double>{235, 235.1645, 117.5}));
    EXPECT_EQ(s.introEnd, 0);
    EXPECT_EQ(s.droneStart, 0);
    EXPECT_EQ(s.pos.load(), 0);
}

// 0.75 s beats at 44 100 Hz: clicks for eight beats, drones from the fifth.
TEST_F(PlayerFixture, IntroTimingSetsClicksAndDroneStart) {
    startSimple(IntroTiming{13230, 33075});
    const SynthState& s = player->state();
    EXPECT_EQ(s.introStart, 13230);
    EXPECT_EQ(s.introInterval, 33075);
    // Eight beats of 33075 samples are 264600, and four are 132300.
    EXPECT_EQ(s.introEnd, 13230 + 264600);
    EXPECT_EQ(s.droneStart, 13230 + 132300);
}

TEST_F(PlayerFixture, UnusableIntroIsLeftOut) {
    startSimple(IntroTiming{0, std::numeric_limits<double>::infinity()});
    EXPECT_EQ(player->state().introEnd, 0);
    // Adding eight beats to this start would overflow 64 bits, so the intro must be dropped and
    // not wrap round.
    startSimple(IntroTiming{std::numeric_limits<std::int64_t>::max(), 33075});
    EXPECT_EQ(player->state().introEnd, 0);
}

TEST_F(PlayerFixture, SourceRendersTheNewStateAndStopKeepsThePosition) {
    startSimple();
    ASSERT_NE(log->source, nullptr);
    std::vector<float> left(256), right(256);
    float* channels[2] = {left.data(), right.data()};
    // 256 frames pass the start of the note at 100, so the current segment becomes 1 and sample
    // 200 lies inside the note.
    log->source->render(channels, 2, 256);
    EXPECT_EQ(player->state().seg.load(), 1);
    EXPECT_NE(left[200], 0);
    EXPECT_EQ(left, right);

    player->stop();
    EXPECT_FALSE(player->isLoaded());
    EXPECT_FALSE(log->running);
    // Stopping detaches the source but leaves the state in place, so the position reached can
    // still be read.
    EXPECT_EQ(player->state().pos.load(), 256);
}

TEST_F(PlayerFixture, EveryStartStopsFirstAndReplacesTheState) {
    startSimple();
    // This pointer is only compared, never read, because the second start replaces the state it
    // points to.
    const SynthState* first = &player->state();
    startSimple();
    EXPECT_NE(&player->state(), first);
    EXPECT_EQ(log->starts, 2);
    EXPECT_GE(log->stops, 2);
    EXPECT_TRUE(log->running);
}

TEST_F(PlayerFixture, PauseByTheCallerThenResume) {
    startSimple();
    // Pausing goes straight to the engine, so the player still counts as loaded and may resume.
    // After a stop it may not, and the count of resumes stays at 1.
    player->engine().pause();
    EXPECT_FALSE(player->engine().isRunning());
    player->resume();
    EXPECT_TRUE(player->engine().isRunning());
    player->stop();
    player->resume();
    EXPECT_FALSE(player->engine().isRunning());
    EXPECT_EQ(log->resumes, 1);
}

TEST_F(PlayerFixture, DestructorStopsTheOutputBeforeReleasingIt) {
    startSimple();
    player.reset();
    EXPECT_TRUE(log->destroyed);
    EXPECT_FALSE(log->running);
    // The fake output clears its source only in stop(), so a null source proves that stop() ran
    // before the destructor.
    EXPECT_EQ(log->source, nullptr);
}

TEST_F(PlayerFixture, RateNoFormatCanHoldPlaysNothing) {
    for (double rate : {std::numeric_limits<double>::infinity(), 1e12}) {
        log->deviceRate = rate;
        startSimple();
        // The output is never opened, yet the state is built as usual and keeps its total.
        EXPECT_EQ(log->starts, 0) << rate;
        EXPECT_FALSE(player->isLoaded());
        EXPECT_EQ(player->state().total, 1000);
    }
}

TEST(Player, WithoutOutputIsSilentButKeepsItsState) {
    Player player;
    EXPECT_EQ(player.engine().sampleRate(), 0);
    // An interval and a bar length of zero are accepted here, with clicks switched off.
    player.start({{0, 470, Uuid::make()}}, 100, false, false, 0, 0, 0, std::nullopt);
    EXPECT_FALSE(player.engine().isRunning());
    // Without an output the rate reads 0, and the tail falls back to 44100 Hz as for a device that
    // reports none.
    EXPECT_EQ(player.state().tail, 17640);
    player.resume();
    player.stop();
}

}  // namespace
}  // namespace skerrowin
