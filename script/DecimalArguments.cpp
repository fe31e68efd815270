/*
 * Strips the sign, reads the digits as an unsigned magnitude and applies the sign last, because
 * the magnitude of the smallest signed value does not fit the signed type.
 */
#include "script/DecimalArguments.h"

#include <charconv>
#include <limits>

namespace skerrowin {

std::optional<std::int64_t> decimalInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would take a second sign; digits only from here.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // A magnitude above 2^64 - 1 ends here with an out-of-range error instead of wrapping.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!negative)
        return magnitude <= max ? std::optional<std::int64_t>(static_cast<std::int64_t>(magnitude))
                                : std::nullopt;
    // The sum is unsigned and cannot overflow. 9223372036854775808 gets past the range tests only
    // with a minus sign.
    if (magnitude > max + 1) return std::nullopt;
    // -(2^63) has no positive counterpart; take it apart from the others.
    if (magnitude == max + 1) return std::numeric_limits<std::int64_t>::min();
    return -static_cast<std::int64_t>(magnitude);
}

}  // namespace skerrowin
