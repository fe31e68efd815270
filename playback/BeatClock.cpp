#include "playback/BeatClock.h"

#include <cmath>

namespace skerrowin {

// Counting on is exact while the next frame stays more than a sample short of
// the beat's end: the remainder plus one is then representable, and the
// quotient, a whole number plus a fraction at least 1 / interval short of the
// next one, cannot round up to it. Near the end of the beat the quotient may
// round up while the remainder is still a hair short of the interval
// (20 511.627 samples a beat, at 882 000), so there, after a jump and for any
// interval below two samples, both are computed.
BeatClock::Beat BeatClock::computed(std::int64_t since, double interval, double perBar) {
    const auto d = static_cast<double>(since);
    beat_.offset = std::fmod(d, interval);
    const double number = std::trunc(d / interval);
    // The number stays a real, so a vanishing interval gives no accent rather
    // than an undefined conversion.
    beat_.accented = perBar > 0 && std::fmod(number, perBar) == 0;
    since_ = since;
    return beat_;
}

}  // namespace skerrowin
