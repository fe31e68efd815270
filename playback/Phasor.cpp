/*
 * Gets cosine and sine from one reduction: the quarter-turn number decides which polynomial of the
 * remainder serves which result, and its sign.
 */
#include "playback/Phasor.h"

#include <cmath>
#include <numbers>

namespace skerrowin {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double halfPi = std::numbers::pi / 2;

}  // namespace

// Folds into the nearest quarter turn, then short Taylor series on [-pi/4, pi/4].
Phasor Phasor::at(double phase) {
    // Negated so that NaN, which fails every comparison, enters the branch too.
    if (!(phase >= 0 && phase <= twoPi)) {
        phase = std::isfinite(phase) ? std::fmod(phase, twoPi) : 0;
        if (phase < 0) phase += twoPi;
    }
    // The cast truncates, so adding 0.5 rounds to nearest; a phase near 2pi gives 4, whose low
    // bits act like 0.
    const int quarter = static_cast<int>(phase * (1 / halfPi) + 0.5);
    const double r = phase - quarter * halfPi;
    const double r2 = r * r;
    const double s =
        r * (1 + r2 * (-1.0 / 6 +
                       r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880 + r2 * (-1.0 / 39916800))))));
    const double c =
        1 + r2 * (-1.0 / 2 +
                  r2 * (1.0 / 24 +
                        r2 * (-1.0 / 720 + r2 * (1.0 / 40320 + r2 * (-1.0 / 3628800 + r2 / 479001600)))));
    // Phase 2 gives quarter 1 and r about 0.429: cosine is -s, about -0.416, and sine is c, about
    // 0.909.
    const bool swap = (quarter & 1) != 0;
    const double sinSign = (quarter & 2) != 0 ? -1.0 : 1.0;
    const double cosSign = ((quarter + 1) & 2) != 0 ? -1.0 : 1.0;
    return {cosSign * (swap ? s : c), sinSign * (swap ? c : s)};
}

}  // namespace skerrowin
