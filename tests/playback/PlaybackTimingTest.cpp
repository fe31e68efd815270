/*
 * Plays short tunes through the real sequencer, player and synthesizer and checks at which sample
 * each thing is heard. FakeOutput stands in for the device, and the tests pull audio through the
 * source that the player attached to it. Each test builds one playback with only the clicks
 * audible and another with only the song, so that neither masks the other. Sample positions count
 * from the start of playback and include 2400 samples, 0.3 s, of lead-in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FakeOutput.h"
#include "PlaybackFixtures.h"
#include "SignalAnalysis.h"
#include "playback/Player.h"

// The sequencer, the player and the synthesizer together, as the editing
// store drives them: 80 bpm (6000 samples a beat at 8000 Hz).
namespace skerrowin {
namespace {

using namespace fixtures;
using signal::peak;

constexpr double rate = 8000;
// 60 / 80 s a beat is 0.75 s, times 8000 samples a second.
constexpr std::int64_t beat = 6000;

struct Playback {
    // The log must be declared before the player, whose initializer passes it to the fake output.
    std::shared_ptr<FakeOutput::Log> log = std::make_shared<FakeOutput::Log>();
    Player player{std::make_unique<FakeOutput>(log)};

    Playback(const Score& score, std::int64_t countIn, bool intro, double songVolume, double clickVolume) {
        // The rate has to be in the log before the player starts, since that is when the player
        // asks for it.
        log->deviceRate = rate;
        player.songVolume = songVolume;
        player.clickVolume = clickVolume;
        const SequencedTune t = Sequencer::segments(score, std::nullopt, 80, rate, countIn, intro);
        const std::int64_t measureUnits = score.timeNumerator * 32 / score.timeDenominator;
        // Measure and beat are both in 32nd notes: 3/4 gives 3 * 32 / 4 = 24 units, and with beats
        // of 8 units that is 3 clicks a bar.
        const auto perBar = measureUnits / Beat::units(score.timeNumerator, score.timeDenominator);
        std::optional<IntroTiming> timing;
        if (intro) timing = IntroTiming{t.introStart, static_cast<double>(beat)};
        player.start(t.segments, t.total, true, countIn > 0, t.firstBeat, static_cast<double>(beat), perBar,
                     timing);
    }

    // Renders from the current position up to the given one and returns the left channel. The
    // target must not lie behind the current position, or the size would wrap to a huge number.
    // Index 0 is the position where this call began, so indices equal song positions only in the
    // first call.
    std::vector<float> renderTo(std::int64_t pos) {
        const auto from = player.state().pos.load();
        std::vector<float> left(static_cast<std::size_t>(pos - from)), right(left.size());
        float* channels[2] = {left.data(), right.data()};
        log->source->render(channels, 2, left.size());
        return left;
    }
};

Score simpleTune(std::int64_t num, std::int64_t den) {
    return tune(
        {Measure({note(Pitch::c), note(Pitch::d), note(Pitch::e)}), Measure({note(Pitch::f, Value::half)})},
        num, den);
}

TEST(PlaybackTiming, CountInClicksTwoBarsBeforeTheFirstNote) {
    Playback clicks(simpleTune(3, 4), 2, false, 0, 1);
    // Nine beats cover the six of the count-in and the first three of the tune, where the
    // metronome goes on.
    const std::vector<float> x = clicks.renderTo(2400 + 9 * beat);
    EXPECT_EQ(peak(x, 0, 2400), 0);
    // Beat two carries no accent, so it serves as the measure for the others.
    const double plain = peak(x, 2400 + beat, 2400 + 2 * beat);
    ASSERT_GT(plain, 0);
    for (int k = 0; k < 9; ++k) {
        const auto at = static_cast<std::size_t>(2400 + k * beat);
        EXPECT_NEAR(peak(x, at, at + static_cast<std::size_t>(beat)) / plain, k % 3 == 0 ? 1.8 : 1.0, 1e-6)
            << k;
        EXPECT_GT(peak(x, at, at + 20), 0) << k;
    }

    Playback song(simpleTune(3, 4), 2, false, 1, 0);
    song.renderTo(2400 + 6 * beat - 1);
    EXPECT_EQ(song.player.state().amp, 0);
    EXPECT_FALSE(
        song.player.state().segments[static_cast<std::size_t>(song.player.state().seg.load())].noteID);
    // The note starts at 2400 + 6 * 6000 = 38400. By 40 samples later, 5 ms, its attack must be
    // complete.
    song.renderTo(2400 + 6 * beat + 40);
    EXPECT_EQ(song.player.state().amp, 1);
    EXPECT_TRUE(
        song.player.state().segments[static_cast<std::size_t>(song.player.state().seg.load())].noteID);
}

// Bar one: clicks only. Bar two: clicks, the drones from its first beat and
// the E from its third. Then the tune.
TEST(PlaybackTiming, IntroRollsBeforeTheTune) {
    // In samples these are 26400, 38400 and 50400.
    const std::int64_t bar2 = 2400 + 4 * beat, eStart = 2400 + 6 * beat, tuneStart = 2400 + 8 * beat;

    Playback clicks(simpleTune(2, 4), 0, true, 0, 1);
    const std::vector<float> x = clicks.renderTo(tuneStart + 2 * beat);
    EXPECT_EQ(peak(x, 0, 2400), 0);
    for (int k = 0; k < 8; ++k) {
        const auto at = static_cast<std::size_t>(2400 + k * beat);
        EXPECT_GT(peak(x, at, at + 100), 0) << k;
    }
    // The accents at beats 0 and 4 lie four beats apart although the tune is in 2/4.
    EXPECT_NEAR(peak(x, 2400, 2400 + beat) / peak(x, 2400 + beat, 2400 + 2 * beat), 1.8, 1e-6);
    EXPECT_NEAR(peak(x, static_cast<std::size_t>(bar2), static_cast<std::size_t>(bar2 + beat)) /
                    peak(x, 2400 + beat, 2400 + 2 * beat),
                1.8, 1e-6);
    // The metronome is off: no clicks once the intro is over.
    EXPECT_EQ(peak(x, static_cast<std::size_t>(tuneStart), x.size()), 0);

    Playback song(simpleTune(2, 4), 0, true, 1, 0);
    // The reference stays valid because this player is not started again; a new start would
    // replace the state.
    const SynthState& s = song.player.state();
    EXPECT_EQ(peak(song.renderTo(bar2), 0, static_cast<std::size_t>(bar2)), 0);
    EXPECT_EQ(s.droneAmp, 0);
    song.renderTo(bar2 + 1200);
    EXPECT_DOUBLE_EQ(s.droneAmp, 1);
    song.renderTo(eStart - 1);
    EXPECT_EQ(s.amp, 0);
    song.renderTo(eStart + 32);
    EXPECT_EQ(s.amp, 1);
    // The E of the intro has no note id, as it belongs to no note of the score.
    EXPECT_EQ(s.segments[static_cast<std::size_t>(s.seg.load())], (PlaySegment{eStart, 705, std::nullopt}));
    // The E sounds up to the last sample before the tune, and the very next one belongs to the
    // tune's first note.
    song.renderTo(tuneStart - 1);
    EXPECT_EQ(s.segments[static_cast<std::size_t>(s.seg.load())].freq, 705);
    song.renderTo(tuneStart + 1);
    EXPECT_EQ(s.segments[static_cast<std::size_t>(s.seg.load())].freq, 587.5);
}

}  // namespace
}  // namespace skerrowin
