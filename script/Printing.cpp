#include "script/Printing.h"

#include <array>
#include <charconv>
#include <cmath>

namespace skerrowin::Printing {

std::string real(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // The fixed form of the largest double has 309 digits before the point;
    // the shortest round-trip digits of the smallest need ~330 after it.
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    std::string text(buffer.data(), result.ec == std::errc{} ? result.ptr : buffer.data());
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    out += text;
    out += '"';
    return out;
}

}  // namespace skerrowin::Printing
