#include "playback/ClickSound.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace skerrowin::ClickSounds {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

// +1 where sin(2 pi f t) >= 0, else -1, as the rounded sine says. Counting
// half turns tells the sign at almost every time; within a hair of a zero
// crossing (845 Hz at 0.1, 0.2 and 0.3 s, which fall on sample times) the
// sine itself decides. The count is off by at most 2.3e-10 of a half turn
// below a million half turns, far inside the hair of 1e-9.
double square(double frequency, double t) {
    const double x = twoPi * frequency * t;
    const double halfTurns = x * (1 / std::numbers::pi);
    if (halfTurns >= 0 && halfTurns < 1e6) {
        const auto whole = static_cast<std::int64_t>(halfTurns);
        const double fraction = halfTurns - static_cast<double>(whole);
        if (fraction > 1e-9 && fraction < 1 - 1e-9) return whole % 2 == 0 ? 1.0 : -1.0;
    }
    return std::sin(x) >= 0 ? 1.0 : -1.0;
}

double cowbell(double t) {
    double envelope = 0.18 * std::exp(-16 * t);
    // A 4 ms attack keeps the square waves from starting with a crack.
    if (t < 0.004) envelope *= t / 0.004;
    return (square(587, t) + square(845, t)) * envelope;
}

double drum(double t) {
    // The phase integrates a frequency falling from 180 Hz towards 60 Hz.
    const double phase = 3 * (1 - std::exp(-40 * t)) + 60 * t;
    return std::sin(twoPi * phase) * 0.7 * std::exp(-22 * t);
}

double snap(double t) {
    // Deterministic noise: the fractional part of a fast-spinning sine.
    const double spun = std::sin(91345.7 * t) * 43758.5453;
    const double n = spun - std::floor(spun);
    return (n - 0.5) * 0.5 * std::exp(-130 * t);
}

}  // namespace

double sample(ClickSound sound, double t) {
    if (!(t >= 0 && t < length(sound))) return 0;
    switch (sound) {
        case ClickSound::click:
            return std::sin(twoPi * 1500 * t) * 0.3 * std::exp(-180 * t);
        case ClickSound::wood:
            return (std::sin(twoPi * 880 * t) + 0.4 * std::sin(twoPi * 1830 * t)) * 0.45 * std::exp(-90 * t);
        case ClickSound::cowbell:
            return cowbell(t);
        case ClickSound::drum:
            return drum(t);
        case ClickSound::snap:
            return snap(t);
    }
    return 0;
}

}  // namespace skerrowin::ClickSounds
