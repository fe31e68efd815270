#include "playback/ClickSound.h"

#include <cmath>
#include <numbers>

namespace skerrowin::ClickSounds {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

// +1 where sin(2 pi f t) >= 0, else -1. Taken from the sine itself, not from
// the fraction of a period: at the zero crossings that fall on sample times
// (845 Hz at 0.1, 0.2 and 0.3 s) the rounded sine decides the sign.
double square(double frequency, double t) { return std::sin(twoPi * frequency * t) >= 0 ? 1.0 : -1.0; }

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
    if (!(t >= 0)) return 0;
    switch (sound) {
        case ClickSound::click:
            if (t >= 0.025) return 0;
            return std::sin(twoPi * 1500 * t) * 0.3 * std::exp(-180 * t);
        case ClickSound::wood:
            if (t >= 0.06) return 0;
            return (std::sin(twoPi * 880 * t) + 0.4 * std::sin(twoPi * 1830 * t)) * 0.45 * std::exp(-90 * t);
        case ClickSound::cowbell:
            return t < 0.35 ? cowbell(t) : 0;
        case ClickSound::drum:
            return t < 0.2 ? drum(t) : 0;
        case ClickSound::snap:
            return t < 0.04 ? snap(t) : 0;
    }
    return 0;
}

}  // namespace skerrowin::ClickSounds
