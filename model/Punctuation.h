#pragma once

#include <optional>
#include <string_view>

namespace skerrowin {

// Whether the code point is in one of Unicode's punctuation categories.
// Note that '-' is punctuation while '+' is a symbol.
bool isPunctuation(char32_t c);
// The UTF-8 text without punctuation at either end. Malformed UTF-8 stops
// the trimming where it stands.
std::string_view trimPunctuation(std::string_view text);

}  // namespace skerrowin
