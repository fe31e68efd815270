#pragma once

#include <cstdint>

namespace skerrowin {

// Where a frame falls among evenly spaced clicks: the offset into its beat
// (samples, the exact remainder of `since` by the interval) and whether the
// beat is accented (its number, the whole part of the quotient, a multiple of
// the clicks per bar). Asked frame after frame it counts on from the previous
// answer, one addition instead of a remainder and a division per frame, and
// gives exactly what the remainder and the quotient give.
class BeatClock {
public:
    struct Beat {
        double offset = 0;
        bool accented = false;
    };

    // `since`: samples from the first click, at least 0; `interval` in samples;
    // `perBar` 0 means no accent.
    Beat at(std::int64_t since, double interval, double perBar) {
        if (since - 1 == since_ && beat_.offset + 2 < interval &&
            static_cast<double>(since) + interval < countable) {
            beat_.offset += 1;
            since_ = since;
            return beat_;
        }
        return computed(since, interval, perBar);
    }

private:
    // Below 2^52 samples (over 3000 years at 44 100 Hz) every count is an
    // exact real and a quotient's fraction is far wider than its rounding.
    static constexpr double countable = 4503599627370496.0;

    Beat computed(std::int64_t since, double interval, double perBar);

    // Never one less than a valid `since`, so the first question computes.
    std::int64_t since_ = -2;
    Beat beat_;
};

}  // namespace skerrowin
