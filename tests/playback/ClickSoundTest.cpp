#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "ClickSoundNames.h"
#include "playback/ClickSound.h"

namespace skerrowin {
namespace {

constexpr double twoPi = 2 * std::numbers::pi;

TEST(ClickSound, RawValuesAreTheCaseIndex) {
    EXPECT_EQ(ClickSounds::fromRaw(0), ClickSound::click);
    EXPECT_EQ(ClickSounds::fromRaw(4), ClickSound::snap);
    EXPECT_EQ(ClickSounds::rawValue(ClickSound::cowbell), 2);
    EXPECT_FALSE(ClickSounds::fromRaw(5));
    EXPECT_FALSE(ClickSounds::fromRaw(-1));
}

struct Length {
    ClickSound sound;
    double seconds;
};

void PrintTo(const Length& l, std::ostream* os) { *os << caseName(l.sound) << ", " << l.seconds << " s"; }

class ClickLength : public ::testing::TestWithParam<Length> {};

// Each sound is silent from its length on, before it begins, and for a time
// that is not a number; it is audible shortly before its length.
TEST_P(ClickLength, SilentOutsideItsLength) {
    const auto [sound, length] = GetParam();
    EXPECT_EQ(ClickSounds::sample(sound, length), 0);
    EXPECT_EQ(ClickSounds::sample(sound, length + 0.001), 0);
    EXPECT_EQ(ClickSounds::sample(sound, 10), 0);
    EXPECT_EQ(ClickSounds::sample(sound, -0.001), 0);
    EXPECT_EQ(ClickSounds::sample(sound, std::nan("")), 0);
    double audible = 0;
    for (int i = 1; i <= 20; ++i)
        audible = std::max(audible, std::abs(ClickSounds::sample(sound, length - i * 1e-4)));
    EXPECT_GT(audible, 0);
}

INSTANTIATE_TEST_SUITE_P(AllSounds, ClickLength,
                         ::testing::Values(Length{ClickSound::click, 0.025}, Length{ClickSound::wood, 0.06},
                                           Length{ClickSound::cowbell, 0.35}, Length{ClickSound::drum, 0.2},
                                           Length{ClickSound::snap, 0.04}),
                         [](const ::testing::TestParamInfo<Length>& info) {
                             return caseName(info.param.sound);
                         });

TEST(ClickSound, SnapIsSilentAtFiftyMilliseconds) {
    EXPECT_EQ(ClickSounds::sample(ClickSound::snap, 0.05), 0);
}

TEST(ClickSound, ValuesFollowEachSoundsFormula) {
    const double t = 0.003;
    EXPECT_NEAR(ClickSounds::sample(ClickSound::click, t),
                std::sin(twoPi * 1500 * t) * 0.3 * std::exp(-180 * t), 1e-12);
    EXPECT_NEAR(ClickSounds::sample(ClickSound::wood, t),
                (std::sin(twoPi * 880 * t) + 0.4 * std::sin(twoPi * 1830 * t)) * 0.45 * std::exp(-90 * t),
                1e-12);
    EXPECT_NEAR(ClickSounds::sample(ClickSound::drum, t),
                std::sin(twoPi * (3 * (1 - std::exp(-40 * t)) + 60 * t)) * 0.7 * std::exp(-22 * t), 1e-12);
}

// Two square waves of 587 and 845 Hz: +1 where their sine is not negative,
// also at the sample times where the 845 Hz sine crosses zero (0.1, 0.2 and
// 0.3 s at every usual rate), where only the rounded sine tells the sign.
// Every sample of a click at each rate, and between samples, as a click that
// starts between two samples is heard.
TEST(ClickSound, CowbellFollowsTheSignsOfTwoSines) {
    for (const double rate : {8000.0, 11025.0, 22050.0, 44100.0, 48000.0, 96000.0}) {
        for (const double between : {0.0, 0.37}) {
            for (int n = 0; n < static_cast<int>(0.35 * rate); ++n) {
                const double t = (n + between) / rate;
                const double a = std::sin(twoPi * 587 * t), b = std::sin(twoPi * 845 * t);
                const double ramp = t < 0.004 ? t / 0.004 : 1.0;
                const double expected =
                    ((a >= 0 ? 1 : -1) + (b >= 0 ? 1 : -1)) * 0.18 * std::exp(-16 * t) * ramp;
                ASSERT_NEAR(ClickSounds::sample(ClickSound::cowbell, t), expected, 1e-12)
                    << rate << " Hz, t = " << t;
            }
        }
    }
}

// The sum of the two square waves is -2, 0 or +2 times the envelope, ramped
// in over the first 4 ms.
TEST(ClickSound, CowbellRampsInThenDecays) {
    EXPECT_EQ(ClickSounds::sample(ClickSound::cowbell, 0), 0);
    const double early = 0.0002;  // both square waves still positive
    EXPECT_NEAR(ClickSounds::sample(ClickSound::cowbell, early),
                2 * 0.18 * std::exp(-16 * early) * early / 0.004, 1e-12);
    const double late = 0.1;
    const double envelope = 0.18 * std::exp(-16 * late);
    const double v = ClickSounds::sample(ClickSound::cowbell, late);
    EXPECT_TRUE(std::abs(v) < 1e-12 || std::abs(std::abs(v) - 2 * envelope) < 1e-12) << v;
}

// The snap is bounded noise with no constant offset to speak of.
TEST(ClickSound, SnapIsCenteredNoise) {
    double sum = 0, largest = 0;
    const int n = 320;
    for (int i = 0; i < n; ++i) {
        const double t = i / 8000.0;
        const double v = ClickSounds::sample(ClickSound::snap, t);
        EXPECT_LE(std::abs(v), 0.25 * std::exp(-130 * t) + 1e-12);
        sum += v;
        largest = std::max(largest, std::abs(v));
    }
    EXPECT_GT(largest, 0.05);
    EXPECT_LT(std::abs(sum / n), 0.02);
}

}  // namespace
}  // namespace skerrowin
