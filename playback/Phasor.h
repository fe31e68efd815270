#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace skerrowin {

// An oscillator's phase as its cos and sin, turned by a fixed step per sample:
// a complex multiplication instead of a sine. Phases are in radians.
struct Phasor {
    double cos = 1;
    double sin = 0;

    // cos and sin of a phase to about 1e-11; any finite phase is folded into
    // [0, 2pi], anything else counts as 0.
    static Phasor at(double phase);

    Phasor rotated(const Phasor& by) const {
        return {cos * by.cos - sin * by.sin, sin * by.cos + cos * by.sin};
    }
};

// A fixed turn applied 1 to N times, so that N frames at one pitch are N
// independent products, which run as vectors, instead of a chain of rotations.
template <std::size_t N>
struct PhasorSteps {
    std::array<double, N> cos{};
    std::array<double, N> sin{};

    explicit PhasorSteps(Phasor turn = {}) {
        Phasor p = turn;
        for (std::size_t j = 0; j < N; ++j) {
            cos[j] = p.cos;
            sin[j] = p.sin;
            p = p.rotated(turn);
        }
    }

    Phasor turn() const { return {cos[0], sin[0]}; }

    // Writes `start` turned by 1 to `frames` steps; frames is at most N.
    void apply(const Phasor& start, std::size_t frames, double* outCos, double* outSin) const {
        for (std::size_t j = 0; j < frames; ++j) {
            outCos[j] = start.cos * cos[j] - start.sin * sin[j];
            outSin[j] = start.sin * cos[j] + start.cos * sin[j];
        }
    }
};

// Advances a phase by one sample, wrapped into [0, 2pi]. Increments are below
// 2pi for every real pitch and rate; anything wilder is folded, never left to
// grow, and a phase that is not a number restarts at 0.
inline double advancePhase(double phase, double increment) {
    constexpr double twoPi = 2 * std::numbers::pi;
    phase += increment;
    if (phase > twoPi) phase -= twoPi;
    if (phase > twoPi) phase = std::fmod(phase, twoPi);
    return phase >= 0 ? phase : 0;
}

}  // namespace skerrowin
