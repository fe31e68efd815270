#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/RepeatOffers.h"

namespace skerrowin::RepeatOffers {

// The dialog's side of the end-repeat kinds; which kinds there are, which
// are offered and the text each writes are the store's (store/RepeatOffers.h).

// The Italian label of a kind; empty for a kind that does not exist.
std::string kindLabel(std::int64_t kind);
// The Italian note shown under the kinds: the variant note for 4, the halves
// note for 3, nothing for the others.
std::optional<std::string> kindNote(std::int64_t kind);
// The text field and the count stepper take input only for kinds 1 and 2.
bool endingFieldsEnabled(std::int64_t kind);

// The start-repeat count stepper is off while only the sign is placed.
bool openCountEnabled(bool signOnly);
// Its upper bound: the tune's measure count, at least 1.
std::int64_t openCountMaximum(std::size_t measureCount);

// The bounds of the ending's measure count.
inline constexpr std::int64_t closeCountMinimum = 1;
inline constexpr std::int64_t closeCountMaximum = 16;

}  // namespace skerrowin::RepeatOffers
