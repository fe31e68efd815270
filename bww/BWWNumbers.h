#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

// Numbers inside BWW lines and tokens: read without exceptions or overflow,
// and only when the whole text is the number.
namespace skerrowin::BWWNumbers {

// The whole text as one number of type T, with an optional leading sign
// (one only: "+-5" is no number).
template <typename T>
std::optional<T> whole(std::string_view text) {
    const bool plus = text.starts_with('+');
    if (plus) text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A decimal integer ("+1", "-3", "08"); nothing when the text holds anything
// else or the value does not fit in 64 bits.
inline std::optional<std::int64_t> integer(std::string_view text) { return whole<std::int64_t>(text); }

// A plain decimal real ("90", "+72.5", "1e2"); nothing for other text, for
// values beyond the range of double, and for infinity and NaN.
inline std::optional<double> finiteReal(std::string_view text) {
    const std::optional<double> value = whole<double>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace skerrowin::BWWNumbers
