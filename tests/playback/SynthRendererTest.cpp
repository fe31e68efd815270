/*
 * Checks the synthesizer by what it puts out: harmonic amplitudes, envelope lengths, click timing
 * and accents, volume mixes and the sample rate it accepts. The helpers at the top build a
 * SynthState, a SynthRenderer is made on it, and render() collects samples that amplitudeAt and
 * peak then measure. The renderer keeps its position and envelopes in that state, so a second
 * render() goes on where the first stopped, and tests read or change the state between two calls.
 * Expected values come from the constants below, from counted samples and from
 * ClickSounds::sample.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <ostream>
#include <vector>

#include "ClickSoundNames.h"
#include "SignalAnalysis.h"
#include "playback/Player.h"
#include "playback/SynthRenderer.h"

namespace skerrowin {
namespace {

using signal::amplitudeAt;
using signal::peak;
using signal::render;

// Harmonic k should have the amplitude gain * weights[k - 1]. The chanter's weights add up to
// 2.95, so its sum can never exceed 0.14 * 2.95 = 0.413.
constexpr double chanterGain = 0.14;
constexpr double droneGain = 0.035;
constexpr std::array<double, 8> chanterWeights{1, 0.35, 0.6, 0.2, 0.35, 0.15, 0.2, 0.1};
constexpr std::array<double, 6> droneWeights{1, 0.6, 0.45, 0.3, 0.2, 0.1};

// A state that plays the given segments for `total` samples, drones off.
std::unique_ptr<SynthState> stateOf(std::vector<PlaySegment> segments, std::int64_t total,
                                    bool drones = false) {
    // The state must outlive its renderer, so the tests create it first and hand over a reference.
    // Start positions, volumes and click settings keep their defaults unless a test sets them.
    auto state = std::make_unique<SynthState>();
    state->segments = std::move(segments);
    state->total = total;
    state->drones = drones;
    state->droneFreqs.assign(Player::droneFrequencies.begin(), Player::droneFrequencies.end());
    return state;
}

// Silence for the chanter but a sounding tune, so drones and clicks may play.
std::unique_ptr<SynthState> silentTune(std::int64_t total, bool drones = false) {
    // A segment of frequency 0 still counts as a tune being played until `total`; an empty list
    // would silence drones and metronome too.
    return stateOf({{0, 0, std::nullopt}}, total, drones);
}

// A silent tune with the metronome on, clicking every `interval` samples.
std::unique_ptr<SynthState> metronome(std::int64_t total, double interval) {
    auto state = silentTune(total);
    state->clickOn = true;
    state->clickInterval = interval;
    return state;
}

struct ChanterCase {
    double freq;
};

void PrintTo(const ChanterCase& c, std::ostream* os) { *os << c.freq << " Hz"; }

class ChanterSpectrum : public ::testing::TestWithParam<ChanterCase> {};

// At 18 800 Hz a one-second window holds whole periods of every tested pitch
// and all eight harmonics stay below the Nyquist frequency.
TEST_P(ChanterSpectrum, EightHarmonicsAtTheirWeights) {
    const double rate = 18800;
    const double f = GetParam().freq;
    auto state = stateOf({{0, f, Uuid::make()}}, 40000);
    SynthRenderer renderer(*state, rate);
    // The 4 ms attack takes about 75 samples at this rate, so a window from sample 1000 sees the
    // steady tone; it ends at 19 800, within the 20 000 rendered.
    const std::vector<float> x = render(renderer, 20000);
    // render() returns nothing when the two channels differ; stopping here also keeps amplitudeAt
    // from indexing an empty vector.
    ASSERT_FALSE(x.empty());
    for (std::size_t k = 1; k <= 8; ++k)
        EXPECT_NEAR(amplitudeAt(x, 1000, 18800, f * static_cast<double>(k), rate),
                    chanterGain * chanterWeights[k - 1], 2e-5)
            << "harmonic " << k << " of " << f << " Hz";
    // Whole-hertz frequencies between the harmonics hold nothing.
    EXPECT_LT(amplitudeAt(x, 1000, 18800, f + 100, rate), 2e-5);
    EXPECT_LT(amplitudeAt(x, 1000, 18800, 3 * f + 50, rate), 2e-5);
}

// Whole-hertz pitches only: one like 528.75 Hz would leave part of a period in the one-second
// window and leak into other bins.
INSTANTIATE_TEST_SUITE_P(Pitches, ChanterSpectrum,
                         ::testing::Values(ChanterCase{423}, ChanterCase{470}, ChanterCase{705},
                                           ChanterCase{940}));

// 200 000 samples at 4700 Hz span 42.55 s: whole periods of 117.5, 235 and
// 235.1645 Hz and all their harmonics, so each drone falls on exact bins.
// The bass drone's even harmonics coincide with the first tenor's.
TEST(Drones, ThreeDronesWithSixHarmonics) {
    const double rate = 4700;
    auto state = silentTune(300000, true);
    SynthRenderer renderer(*state, rate);
    // The first second is rendered but not measured, as the drones need 0.15 s, or 705 samples, to
    // reach full amplitude.
    const std::vector<float> x = render(renderer, 4700 + 200000);
    ASSERT_FALSE(x.empty());
    const auto at = [&](double f) { return amplitudeAt(x, 4700, 200000, f, rate); };
    EXPECT_NEAR(at(117.5), droneGain * 1.0, 1e-5);
    // The first tenor's fundamental and the bass drone's second harmonic add up here: 0.035 * 1.6
    // = 0.056. The second tenor makes 10 007 periods in the window against 10 000 for the first,
    // so it stays out of this bin.
    EXPECT_NEAR(at(235), droneGain * (1.0 + 0.6), 1e-5);
    EXPECT_NEAR(at(352.5), droneGain * 0.45, 1e-5);
    EXPECT_NEAR(at(587.5), droneGain * 0.2, 1e-5);
    for (std::size_t k = 1; k <= 6; ++k)
        EXPECT_NEAR(at(235.1645 * static_cast<double>(k)), droneGain * droneWeights[k - 1], 1e-5)
            << "harmonic " << k;
    EXPECT_LT(at(300), 1e-5);
}

TEST(Drones, GlideInOverFifteenHundredthsOfASecond) {
    auto state = silentTune(100000, true);
    SynthRenderer renderer(*state, 10000);
    // 0.15 s is 1500 samples at this rate, so half the glide is done after 750; the second call
    // continues from there.
    render(renderer, 750);
    EXPECT_NEAR(state->droneAmp, 0.5, 1e-9);
    render(renderer, 750);
    EXPECT_NEAR(state->droneAmp, 1.0, 1e-9);
}

TEST(Drones, SilentWhenNotWantedOrBeforeTheirStart) {
    auto off = silentTune(20000, false);
    SynthRenderer offRenderer(*off, 10000);
    EXPECT_EQ(peak(render(offRenderer, 20000), 0, 20000), 0);

    auto late = silentTune(20000, true);
    late->droneStart = 5000;
    SynthRenderer lateRenderer(*late, 10000);
    const std::vector<float> x = render(lateRenderer, 20000);
    EXPECT_EQ(peak(x, 0, 5000), 0);
    EXPECT_GT(peak(x, 5000, 6000), 0);
}

// At 10 000 Hz the chanter takes 40 samples from silence to full.
TEST(ChanterEnvelope, RisesInFourMilliseconds) {
    auto state = stateOf({{0, 470, Uuid::make()}}, 10000);
    SynthRenderer renderer(*state, 10000);
    const std::vector<float> first = render(renderer, 20);
    EXPECT_NEAR(state->amp, 0.5, 1e-9);
    // Harmonics can at most add up in phase, so the sum of the weights bounds the peak, and half
    // of it bounds the first half of the attack.
    const double fullScale = chanterGain * std::accumulate(chanterWeights.begin(), chanterWeights.end(), 0.0);
    EXPECT_LE(peak(first, 0, 20), 0.5 * fullScale);
    render(renderer, 20);
    EXPECT_DOUBLE_EQ(state->amp, 1.0);
}

TEST(ChanterEnvelope, SilenceBetweenEqualPitchesIsANewAttack) {
    auto state = stateOf({{0, 470, Uuid::make()}, {1000, 0, std::nullopt}, {1200, 470, Uuid::make()}}, 10000);
    SynthRenderer renderer(*state, 10000);
    // The release takes 40 samples from the rest at 1000, so the amplitude is exactly 0 at 1040.
    std::vector<float> x = render(renderer, 1040);
    EXPECT_EQ(state->amp, 0);
    x = render(renderer, 160);
    EXPECT_EQ(peak(x, 0, x.size()), 0);
    // Sample 1199 was the last one rendered; the third segment is entered only when sample 1200
    // is.
    EXPECT_EQ(state->seg.load(), 1);
    render(renderer, 40);
    EXPECT_DOUBLE_EQ(state->amp, 1.0);
    EXPECT_EQ(state->seg.load(), 2);
    EXPECT_EQ(state->pos.load(), 1240);
}

// After the end the chanter is gone within 4 ms and the drones within 0.15 s.
TEST(ChanterEnvelope, FadesOutAfterTheEnd) {
    auto state = stateOf({{0, 470, Uuid::make()}}, 2000, true);
    SynthRenderer renderer(*state, 10000);
    // 40 samples past the end the chanter has finished, while the drones have lost just 40 of
    // their 1500 steps and stand near 0.973.
    render(renderer, 2040);
    EXPECT_EQ(state->amp, 0);
    EXPECT_GT(state->droneAmp, 0.9);
    // Index 0 is now sample 2040. The drones reach zero 1500 samples after the end, at 3500 or
    // index 1460, which lies between the two ranges checked.
    const std::vector<float> x = render(renderer, 1600);
    EXPECT_GT(peak(x, 1360, 1440), 0);
    EXPECT_EQ(peak(x, 1470, 1600), 0);
    EXPECT_EQ(state->droneAmp, 0);
}

TEST(ChanterEnvelope, NothingSoundsWithoutSegments) {
    // Metronome and drones are both switched on and the position is before `total`, so the empty
    // segment list is what keeps them silent.
    auto state = metronome(5000, 100);
    state->segments.clear();
    state->drones = true;
    SynthRenderer renderer(*state, 10000);
    EXPECT_EQ(peak(render(renderer, 5000), 0, 5000), 0);
    EXPECT_EQ(state->seg.load(), 0);
}

// Expected metronome output: the click sound at the offset into its beat,
// accented on the first click of every bar.
double expectedClick(std::int64_t n, const SynthState& s, ClickSound sound, double rate) {
    // Volumes are taken as 1. With a start of 1000, an interval of 2500.5 and 3 clicks a bar,
    // sample 8502 gives d = 7502, number 3 and offset 0.5: the accented first click of the second
    // bar.
    if (n < s.clickStart || n >= s.total) return 0;
    const double d = static_cast<double>(n - s.clickStart);
    const double number = std::floor(d / s.clickInterval);
    const double offset = d - number * s.clickInterval;
    const bool accent = s.clicksPerBar > 0 && std::fmod(number, static_cast<double>(s.clicksPerBar)) == 0;
    return ClickSounds::sample(sound, offset / rate) * (accent ? 1.8 : 1.0);
}

class MetronomeSound : public ::testing::TestWithParam<ClickSound> {};

TEST_P(MetronomeSound, ClicksOnTheirBeatsWithBarAccents) {
    const double rate = 8000;
    // The half sample makes every other click begin between two samples, so rounding the interval
    // would show up as a drift.
    auto state = metronome(30000, 2500.5);
    state->clickSound = GetParam();
    state->clickStart = 1000;
    state->clicksPerBar = 3;
    SynthRenderer renderer(*state, rate);
    // The tune ends 1494.5 samples into a click, while a cowbell would still ring; the 3000 extra
    // samples show that the end cuts it off.
    const std::vector<float> x = render(renderer, 33000);
    double worst = 0;
    for (std::size_t n = 0; n < x.size(); ++n)
        worst = std::max(
            worst, std::abs(x[n] - expectedClick(static_cast<std::int64_t>(n), *state, GetParam(), rate)));
    EXPECT_LT(worst, 1e-6);
    EXPECT_EQ(peak(x, 0, 1000), 0);
    EXPECT_GT(peak(x, 1000, 1400), 0);
    EXPECT_EQ(peak(x, 30000, 33000), 0);
}

INSTANTIATE_TEST_SUITE_P(AllSounds, MetronomeSound,
                         ::testing::Values(ClickSound::click, ClickSound::wood, ClickSound::cowbell,
                                           ClickSound::drum, ClickSound::snap),
                         [](const ::testing::TestParamInfo<ClickSound>& info) {
                             return caseName(info.param);
                         });

TEST(Metronome, NoAccentWithoutClicksPerBarAndNoClicksWhenOff) {
    auto plain = metronome(20000, 4000);
    SynthRenderer plainRenderer(*plain, 8000);
    const std::vector<float> x = render(plainRenderer, 20000);
    // Two neighbouring clicks peak alike when no bar length is set; an accent would make the first
    // 1.8 times as loud.
    EXPECT_NEAR(peak(x, 0, 4000), peak(x, 4000, 8000), 1e-7);

    auto off = silentTune(20000);
    // Interval and bar length alone must not start the metronome while clickOn is false.
    off->clickInterval = 4000;
    off->clicksPerBar = 2;
    SynthRenderer offRenderer(*off, 8000);
    EXPECT_EQ(peak(render(offRenderer, 20000), 0, 20000), 0);
}

// Intro clicks sound without the metronome and past the end of the tune.
TEST(IntroClicks, EightBeatsAccentedOnEachBar) {
    const double rate = 8000;
    // With a total of 0 no sample belongs to the tune, so whatever sounds comes from the intro.
    auto state = silentTune(0);
    state->introStart = 2400;
    state->introInterval = 6000;
    state->introEnd = 2400 + 48000;
    SynthRenderer renderer(*state, rate);
    const std::vector<float> x = render(renderer, 56000);
    EXPECT_EQ(peak(x, 0, 2400), 0);
    // The second beat has no accent and serves as the unit for the others; beats 0 and 4 must
    // reach 1.8 times its peak.
    const double plainPeak = peak(x, 2400 + 6000, 2400 + 12000);
    ASSERT_GT(plainPeak, 0);
    for (int beat = 0; beat < 8; ++beat) {
        const auto from = static_cast<std::size_t>(2400 + beat * 6000);
        EXPECT_NEAR(peak(x, from, from + 6000) / plainPeak, beat % 4 == 0 ? 1.8 : 1.0, 1e-6)
            << "beat " << beat;
    }
    EXPECT_EQ(peak(x, 2400 + 48000, 56000), 0);
}

// The output is linear in the two volumes, so renders at (1, 0) and (0, 1)
// predict every mix.
TEST(Volumes, ChangesTakeEffectAtTheNextBuffer) {
    const double rate = 8000;
    // The three states differ only in their volumes, so their phases and click positions agree
    // sample by sample.
    const auto make = [](double song, double click) {
        auto state = stateOf({{0, 470, Uuid::make()}, {3000, 705, Uuid::make()}}, 12000, true);
        state->clickOn = true;
        state->clickInterval = 1000;
        state->clicksPerBar = 4;
        state->songVolume = song;
        state->clickVolume = click;
        return state;
    };
    auto songOnly = make(1, 0);
    auto clicksOnly = make(0, 1);
    auto live = make(1, 1);
    SynthRenderer songRenderer(*songOnly, rate), clickRenderer(*clicksOnly, rate), liveRenderer(*live, rate);
    const std::vector<float> song = render(songRenderer, 12000);
    const std::vector<float> clicks = render(clickRenderer, 12000);

    std::vector<float> mixed = render(liveRenderer, 4000);
    // Set between two render() calls, so the new values hold from sample 4000 on; clickOn below
    // does the same at 8000.
    live->songVolume = 0.5;
    live->clickVolume = 0.25;
    const std::vector<float> second = render(liveRenderer, 4000);
    live->clickOn = false;
    const std::vector<float> third = render(liveRenderer, 4000);
    mixed.insert(mixed.end(), second.begin(), second.end());
    mixed.insert(mixed.end(), third.begin(), third.end());

    for (std::size_t n = 0; n < 12000; ++n) {
        // Sample 5000, for example, must be 0.5 * song + 0.25 * clicks. Switching the metronome
        // off counts as a click gain of 0.
        const double songGain = n < 4000 ? 1.0 : 0.5;
        const double clickGain = n < 4000 ? 1.0 : n < 8000 ? 0.25 : 0.0;
        ASSERT_NEAR(mixed[n], songGain * song[n] + clickGain * clicks[n], 1e-6) << "sample " << n;
    }
}

TEST(Volumes, ClickSoundChangesMidPlayback) {
    auto state = metronome(20000, 4000);
    SynthRenderer renderer(*state, 8000);
    const std::vector<float> first = render(renderer, 4000);
    // The second click starts exactly at sample 4000, so index 100 lies 12.5 ms into a click in
    // both buffers, early enough for either sound to be audible.
    state->clickSound = ClickSound::cowbell;
    const std::vector<float> second = render(renderer, 4000);
    EXPECT_NEAR(first[100], ClickSounds::sample(ClickSound::click, 100 / 8000.0), 1e-6);
    EXPECT_NEAR(second[100], ClickSounds::sample(ClickSound::cowbell, 100 / 8000.0), 1e-6);
}

TEST(Renderer, UnusableSampleRateFallsBackTo44100) {
    SynthState state;
    // NaN compares false with everything and infinity is positive, so a plain test for rates of
    // zero or less would let both through.
    for (double rate : {0.0, -8000.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(SynthRenderer(state, rate).sampleRate(), 44100);
}

}  // namespace
}  // namespace skerrowin
