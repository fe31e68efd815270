#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

namespace skerrowin::DialogTexts {

// The interface-language form of an Italian text (Translations::translate).
QString translated(std::string_view italian);

// A label with a count: the Italian format is translated first, then its
// "%lld" is filled with `count` and "%%" becomes "%".
// countLabel("Numero di battute: %lld", 3) reads "Number of measures: 3" in English.
QString countLabel(std::string_view italianFormat, std::int64_t count);

}  // namespace skerrowin::DialogTexts
