#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace skerrowin {

// A command-line argument read as a decimal integer: an optional leading "+"
// or "-" and ASCII digits, nothing else, within the signed 64-bit range.
std::optional<std::int64_t> decimalInteger(std::string_view text);

}  // namespace skerrowin
