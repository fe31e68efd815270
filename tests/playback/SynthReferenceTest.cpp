#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "playback/SynthRenderer.h"

// The renderer against a plain frame-by-frame synthesizer that takes a sine
// for every harmonic, the exact remainder for every click offset and the
// click formulas as written. The renderer's fast oscillators must give the
// same samples (to the rounding of a 32-bit float) and the very same
// phases, amplitudes and positions, however the frames are split into
// buffers and however long it plays.
namespace skerrowin {
namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr std::array<double, 8> chanterWeights{1, 0.35, 0.6, 0.2, 0.35, 0.15, 0.2, 0.1};
constexpr std::array<double, 6> droneWeights{1, 0.6, 0.45, 0.3, 0.2, 0.1};
constexpr std::array<double, 9> pitches{423, 470, 528.75, 587.5, 626.6666666666666, 705, 783.3333333333334,
                                        846, 940};

double square(double f, double t) { return std::sin(twoPi * f * t) >= 0 ? 1 : -1; }

double clickValue(ClickSound sound, double t) {
    switch (sound) {
        case ClickSound::click:
            return t < 0.025 ? std::sin(twoPi * 1500 * t) * 0.3 * std::exp(-180 * t) : 0;
        case ClickSound::wood:
            return t < 0.06 ? (std::sin(twoPi * 880 * t) + 0.4 * std::sin(twoPi * 1830 * t)) * 0.45 *
                                  std::exp(-90 * t)
                            : 0;
        case ClickSound::cowbell:
            return t < 0.35 ? (square(587, t) + square(845, t)) * 0.18 * std::exp(-16 * t) *
                                  (t < 0.004 ? t / 0.004 : 1)
                            : 0;
        case ClickSound::drum:
            return t < 0.2
                       ? std::sin(twoPi * (3 * (1 - std::exp(-40 * t)) + 60 * t)) * 0.7 * std::exp(-22 * t)
                       : 0;
        case ClickSound::snap: {
            if (t >= 0.04) return 0;
            const double x = std::sin(91345.7 * t) * 43758.5453;
            return (x - std::floor(x) - 0.5) * 0.5 * std::exp(-130 * t);
        }
    }
    return 0;
}

double glide(double value, double target, double step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

double wrapped(double phase) { return phase > twoPi ? phase - twoPi : phase; }

// The render steps one frame at a time, reading the set-up fields of `setup`.
struct Reference {
    const SynthState& setup;
    double rate;
    std::int64_t pos = 0;
    std::int64_t seg = 0;
    double chPhase = 0;
    double amp = 0;
    double droneAmp = 0;
    std::array<double, 3> dronePhases{0, 0, 0};

    // Advances one frame; computes the sample only when `wanted`.
    float frame(bool wanted) {
        const auto count = static_cast<std::int64_t>(setup.segments.size());
        while (seg + 1 < count && setup.segments[static_cast<std::size_t>(seg + 1)].start <= pos) ++seg;
        const bool sounding = pos < setup.total && count > 0;
        const double f = sounding ? setup.segments[static_cast<std::size_t>(seg)].freq : 0;
        amp = glide(amp, f > 0 ? 1 : 0, 1 / (0.004 * rate));
        if (f > 0) chPhase = wrapped(chPhase + twoPi * f / rate);
        double sum = 0;
        if (wanted && amp > 0)
            for (std::size_t k = 1; k <= 8; ++k)
                sum += amp * 0.14 * chanterWeights[k - 1] * std::sin(static_cast<double>(k) * chPhase);
        const bool drones = sounding && setup.drones && pos >= setup.droneStart;
        droneAmp = glide(droneAmp, drones ? 1 : 0, 1 / (0.15 * rate));
        if (droneAmp > 0)
            for (std::size_t d = 0; d < 3; ++d) {
                dronePhases[d] = wrapped(dronePhases[d] + twoPi * setup.droneFreqs[d] / rate);
                for (std::size_t k = 1; wanted && k <= 6; ++k)
                    sum += droneAmp * 0.035 * droneWeights[k - 1] *
                           std::sin(static_cast<double>(k) * dronePhases[d]);
            }
        sum *= setup.songVolume.load();
        if (wanted) sum += click(sounding);
        ++pos;
        return static_cast<float>(sum);
    }

    double click(bool sounding) const {
        double d = 0, interval = 0;
        std::int64_t perBar = 0;
        if (setup.introEnd > 0 && setup.introStart <= pos && pos < setup.introEnd) {
            d = static_cast<double>(pos - setup.introStart);
            interval = setup.introInterval;
            perBar = 4;
        } else if (setup.clickOn.load() && setup.clickInterval > 0 && sounding && pos >= setup.clickStart) {
            d = static_cast<double>(pos - setup.clickStart);
            interval = setup.clickInterval;
            perBar = setup.clicksPerBar;
        } else {
            return 0;
        }
        const auto number = static_cast<std::int64_t>(d / interval);
        const double accent = perBar > 0 && number % perBar == 0 ? 1.8 : 1.0;
        return clickValue(setup.clickSound.load(), std::fmod(d, interval) / rate) * accent *
               setup.clickVolume.load();
    }
};

// A tune of `seconds` that changes pitch every `step` seconds through the
// nine chanter pitches and stops for 20 ms before every fifth change.
std::vector<PlaySegment> melody(double rate, double seconds, double step) {
    std::vector<PlaySegment> segments{{0, 0, std::nullopt}};
    for (std::int64_t i = 0; static_cast<double>(i) * step < seconds; ++i) {
        const auto at = static_cast<std::int64_t>((0.3 + static_cast<double>(i) * step) * rate);
        if (i % 5 == 4) segments.push_back({at - static_cast<std::int64_t>(0.02 * rate), 0, std::nullopt});
        segments.push_back({at, pitches[static_cast<std::size_t>(i % 9)], Uuid::make()});
    }
    return segments;
}

struct Scene {
    std::string name;
    double rate;
    // Frames rendered, in buffers of `block`.
    std::int64_t frames;
    std::size_t block;
    // The output is compared over the first `window` frames of every `period`
    // (0: everywhere) and over the last `window` frames; the state after every buffer.
    std::int64_t period;
    std::int64_t window;
    void (*setUp)(SynthState&, double rate);
};

void PrintTo(const Scene& c, std::ostream* os) { *os << c.name; }

// Intro clicks of `beat` seconds from 0.3 s on.
void addIntro(SynthState& s, double rate, double beat) {
    s.introStart = static_cast<std::int64_t>(0.3 * rate);
    s.introInterval = beat * rate;
    s.introEnd = s.introStart + static_cast<std::int64_t>(8 * s.introInterval);
}

void addMetronome(SynthState& s, ClickSound sound, double interval, std::int64_t perBar) {
    s.clickOn = true;
    s.clickSound = sound;
    s.clickInterval = interval;
    s.clicksPerBar = perBar;
}

// The drones start between two pitch changes; the tune ends 0.1 s after the
// last one, so chanter and drones fade out while the metronome falls silent.
void fullTune(SynthState& s, double rate) {
    s.segments = melody(rate, 3.2, 0.1);
    s.total = static_cast<std::int64_t>(3.5 * rate);
    s.droneStart = static_cast<std::int64_t>(0.47 * rate);
    addIntro(s, rate, 0.25);
    addMetronome(s, ClickSound::cowbell, 0.375 * rate, 3);
    s.clickStart = static_cast<std::int64_t>(0.3 * rate);
    s.songVolume = 0.8;
    s.clickVolume = 0.6;
}

// 43 beats a minute shown in thirds: 20 511.627... samples a click. At
// 882 000 samples (20 s) the quotient rounds up to 43 while the remainder is
// a whole interval less a hair: no click starts there, but one sample later.
void snapOnARoundedQuotient(SynthState& s, double rate) {
    s.segments = {{0, 0, std::nullopt}};
    s.total = 900000;
    s.drones = false;
    addMetronome(s, ClickSound::snap, rate * 60 / (43 * 3), 9);
}

void tenMinutes(SynthState& s, double rate) {
    s.segments = melody(rate, 599, 0.2);
    s.total = static_cast<std::int64_t>(599.5 * rate);
    addIntro(s, rate, 0.75);
    addMetronome(s, ClickSound::wood, 0.75 * rate, 4);
}

class RendererMatchesReference : public ::testing::TestWithParam<Scene> {};

TEST_P(RendererMatchesReference, SampleForSampleAndStateForState) {
    const Scene& c = GetParam();
    SynthState state;
    state.droneFreqs = {235, 235.1645, 117.5};
    c.setUp(state, c.rate);
    SynthRenderer renderer(state, c.rate);
    Reference reference{state, c.rate};
    std::vector<float> left(c.block), right(c.block);
    double worst = 0;
    std::int64_t compared = 0;
    for (std::int64_t done = 0; done < c.frames;) {
        const auto n = static_cast<std::size_t>(
            std::min<std::int64_t>(static_cast<std::int64_t>(c.block), c.frames - done));
        float* channels[2] = {left.data(), right.data()};
        renderer.render(channels, 2, n);
        for (std::size_t i = 0; i < n; ++i, ++done) {
            const bool wanted = c.period == 0 || done % c.period < c.window || done >= c.frames - c.window;
            const float expected = reference.frame(wanted);
            if (!wanted) continue;
            ++compared;
            worst = std::max(worst, std::abs(static_cast<double>(left[i]) - expected));
            ASSERT_EQ(left[i], right[i]);
        }
        ASSERT_EQ(state.pos.load(), reference.pos) << done;
        ASSERT_EQ(state.seg.load(), reference.seg) << done;
        ASSERT_EQ(state.chPhase, reference.chPhase) << done;
        ASSERT_EQ(state.amp, reference.amp) << done;
        ASSERT_EQ(state.droneAmp, reference.droneAmp) << done;
        for (std::size_t d = 0; d < 3; ++d) ASSERT_EQ(state.dronePhases[d], reference.dronePhases[d]) << done;
    }
    EXPECT_GT(compared, 0);
    // Two steps of a float near full scale.
    EXPECT_LT(worst, 2.5e-7);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, RendererMatchesReference,
    ::testing::Values(Scene{"frameByFrame", 8000, 32000, 1, 0, 0, fullTune},
                      Scene{"oddBuffers", 44100, 4 * 44100, 333, 0, 0, fullTune},
                      Scene{"largeBuffers", 48000, 4 * 48000, 4096, 0, 0, fullTune},
                      Scene{"snapOnARoundedQuotient", 44100, 882100, 512, 0, 0, snapOnARoundedQuotient},
                      Scene{"tenMinutes", 8000, 600 * 8000, 512, 60 * 8000, 4096, tenMinutes}),
    [](const ::testing::TestParamInfo<Scene>& info) { return info.param.name; });

}  // namespace
}  // namespace skerrowin
