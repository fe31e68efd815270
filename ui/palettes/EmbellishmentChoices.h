#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Ornament.h"

namespace skerrowin {

class ScoreStore;

// What the embellishment row shows, as plain functions of the store, in the
// interface language given (a code of Translations).
namespace EmbellishmentChoices {

// The embellishment picker's entries, in menu order: the translated name
// and, for a member with a key, three spaces and the key in brackets
// ("Nessuno   [N]").
struct Entry {
    Ornament ornament;
    std::string text;
};
std::vector<Entry> entries(std::string_view language);
// The entry shown: the input embellishment, any birl shown as the birl.
Ornament shown(const ScoreStore& store);
// The chosen embellishment's name at the row's end; nothing for none.
std::optional<std::string> name(const ScoreStore& store, std::string_view language);
// The selected note's pitch ("Sol basso" ... "La alto"); nothing without one.
std::optional<std::string> pitch(const ScoreStore& store, std::string_view language);

}  // namespace EmbellishmentChoices

}  // namespace skerrowin
