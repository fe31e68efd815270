#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Note.h"

namespace skerrowin::BWWEmbellishments {

// Turns an embellishment token into the ornament (and grace pitch) of a new
// note that has none yet. Returns the text to count as not imported: the
// token itself when no row of the table knows it, or the token followed by
// " su " and the note's pitch name, translated into `language`, when the
// instrument cannot play it on that note; the note then keeps no ornament.
std::optional<std::string> apply(std::string_view token, Note& note, std::string_view language);

}  // namespace skerrowin::BWWEmbellishments
