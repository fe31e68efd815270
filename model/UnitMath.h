#pragma once

#include <cstdint>
#include <limits>

namespace skerrowin {

// Integer arithmetic on lengths in 32nds taken from documents, where any
// number may stand: results clamp to the int64 range instead of overflowing.

inline std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    if (b > 0 && a > max - b) return max;
    if (b < 0 && a < min - b) return min;
    return a + b;
}

// The length of a full measure, numerator * 32 / denominator in truncating
// integer division, computed without the intermediate product (so 2^62 / 4
// gives 2^63 - 1, not garbage). A denominator of 0 or below gives 0.
inline std::int64_t timeUnits(std::int64_t numerator, std::int64_t denominator) {
    if (denominator <= 0) return 0;
    const bool negative = numerator < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(numerator)
                                             : static_cast<std::uint64_t>(numerator);
    const auto den = static_cast<std::uint64_t>(denominator);
    const std::uint64_t whole = magnitude / den;
    constexpr auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (whole > limit / 32)
        return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    // floor(32 * rest / den) by five doublings; rest < den keeps 2 * rest in range.
    std::uint64_t rest = magnitude % den;
    std::uint64_t fraction = 0;
    for (int bit = 0; bit < 5; ++bit) {
        rest *= 2;
        fraction *= 2;
        if (rest >= den) {
            rest -= den;
            fraction += 1;
        }
    }
    const auto result = static_cast<std::int64_t>(whole * 32 + fraction);
    return negative ? -result : result;
}

}  // namespace skerrowin
