/*
 * Checks the oscillator building blocks numerically against std::sin and std::cos. A phase is
 * turned into a cosine and sine pair, a block of steps rotates that pair frame by frame, and the
 * harmonic series computes a weighted sum of sines from such a pair. The last tests cover the
 * running phase, which has to stay within one turn. Tolerances are absolute and close to double
 * rounding, so a coarser approximation fails.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "playback/HarmonicSeries.h"
#include "playback/Phasor.h"
#include "playback/SynthRenderer.h"

// The synthesizer's oscillator arithmetic against sines taken directly.
namespace skerrowin {
namespace {

constexpr double twoPi = 2 * std::numbers::pi;

// The largest difference, over a fine grid of phases, between the series and
// the sum of its weighted sines.
template <std::size_t N>
double worstSeriesError(const std::array<double, N>& weights) {
    const HarmonicSeries<N> series(weights);
    double worst = 0;
    // The grid has 10008 points, so both 0 and a full turn are measured.
    for (int i = 0; i <= 10007; ++i) {
        const double theta = twoPi * i / 10007;
        double expected = 0;
        for (std::size_t k = 1; k <= N; ++k)
            expected += weights[k - 1] * std::sin(static_cast<double>(k) * theta);
        // The series is given only the cosine and sine of the angle, never the angle itself, so
        // the higher harmonics must be derived from that pair.
        worst = std::max(worst, std::abs(series(std::cos(theta), std::sin(theta)) - expected));
    }
    return worst;
}

TEST(HarmonicSeries, EqualsTheSumOfItsWeightedSines) {
    EXPECT_LT(worstSeriesError(SynthRenderer::chanterWeights), 1e-13) << "chanter";
    EXPECT_LT(worstSeriesError(SynthRenderer::droneWeights), 1e-13) << "drone";
    EXPECT_LT(worstSeriesError(std::array<double, 1>{0.5}), 1e-15) << "fundamental alone";
    // With the lower weights at zero, an error in deriving the fifth harmonic cannot hide behind a
    // larger fundamental.
    EXPECT_LT(worstSeriesError(std::array<double, 5>{0, 0, 0, 0, 1}), 1e-13) << "fifth harmonic alone";
}

TEST(Phasor, AtGivesTheCosAndSinOfAPhaseInAnyTurn) {
    for (double phase : {0.0, 0.3, std::numbers::pi / 4, std::numbers::pi / 2, 2.0, std::numbers::pi, 4.0,
                         5.5, twoPi, -1.0, 7.0, 20.0}) {
        const Phasor p = Phasor::at(phase);
        EXPECT_NEAR(p.cos, std::cos(phase), 1e-11) << phase;
        EXPECT_NEAR(p.sin, std::sin(phase), 1e-11) << phase;
    }
    // A phase that is not finite must act as phase 0, exactly, so that no NaN gets into the sound.
    for (double wild : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(Phasor::at(wild).cos, 1) << wild;
        EXPECT_EQ(Phasor::at(wild).sin, 0) << wild;
    }
}

// A block of steps matches the sines of the phase moved on by whole steps.
TEST(PhasorSteps, TurnTheStartByOneStepPerFrame) {
    const struct {
        const char* name;
        double increment;
    } cases[] = {{"bass drone at 44 100 Hz", twoPi * 117.5 / 44100},
                 {"high A at 8000 Hz", twoPi * 940 / 8000},
                 {"near the Nyquist frequency", twoPi * 0.49},
                 {"standing still", 0}};
    const double start = 1.234;
    for (const auto& c : cases) {
        const PhasorSteps<128> steps({std::cos(c.increment), std::sin(c.increment)});
        std::array<double, 128> cos{}, sin{};
        steps.apply(Phasor::at(start), 128, cos.data(), sin.data());
        for (std::size_t j = 0; j < 128; ++j) {
            // The first output is already one step past the start: index 0 holds 1.234 plus one
            // increment, and index 127 holds 128 increments.
            const double phase = start + static_cast<double>(j + 1) * c.increment;
            ASSERT_NEAR(cos[j], std::cos(phase), 1e-11) << c.name << ", step " << j + 1;
            ASSERT_NEAR(sin[j], std::sin(phase), 1e-11) << c.name << ", step " << j + 1;
        }
    }
}

// The phase passes 2pi only by rounding the sum, and wraps by subtracting
// 2pi once, as a frame-by-frame synthesizer does.
TEST(AdvancePhase, SubtractsOneTurnOnceThePhasePassesIt) {
    EXPECT_EQ(advancePhase(1, 0.5), 1.5);
    // 6 + 0.5 = 6.5 lies above 2pi, about 6.283, so one turn comes off and about 0.217 remains.
    EXPECT_EQ(advancePhase(6, 0.5), 6.5 - twoPi);
    // A phase of exactly 2pi is kept, because only a larger one wraps.
    EXPECT_EQ(advancePhase(twoPi - 0.5, 0.5), twoPi);
}

TEST(AdvancePhase, FoldsWildValuesIntoOneTurn) {
    // From 1, the first increment gives three turns and 1.25, where subtracting a single turn
    // would leave more than two. The second passes about 159 million turns, so the rounding of 2pi
    // adds up and the sine is compared only to 1e-6.
    for (double increment : {3 * twoPi + 0.25, 1e9}) {
        const double phase = advancePhase(1, increment);
        EXPECT_GE(phase, 0) << increment;
        EXPECT_LE(phase, twoPi) << increment;
        EXPECT_NEAR(std::sin(phase), std::sin(1 + increment), 1e-6) << increment;
    }
    // A sum below zero, here -1, becomes 0 and is not folded up to 2pi - 1.
    EXPECT_EQ(advancePhase(1, -2), 0);
    EXPECT_EQ(advancePhase(std::nan(""), 0.1), 0);
    EXPECT_EQ(advancePhase(1, std::numeric_limits<double>::infinity()), 0);
}

}  // namespace
}  // namespace skerrowin
