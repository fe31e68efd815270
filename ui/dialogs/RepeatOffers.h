#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skerrowin::RepeatOffers {

// The kinds of the end-repeat dialog, as the store's closeKind holds them.
enum CloseKind : std::int64_t {
    endRepeat = 0,
    firstTime = 1,
    secondTime = 2,
    bothEndings = 3,
    variant = 4,
};

// The kinds the end-repeat dialog offers, in order: 0, 1 and 2 always, 3
// with two or more selected measures, 4 when a variant can be made.
std::vector<std::int64_t> offeredKinds(std::size_t selectedMeasures, bool canMakeTail);
// The Italian label of a kind; empty for a kind that does not exist.
std::string kindLabel(std::int64_t kind);
// The Italian note shown under the kinds: the variant note for 4, the halves
// note for 3, nothing for the others.
std::optional<std::string> kindNote(std::int64_t kind);
// The text under the line that choosing a kind writes: "1." for 1, "2." for
// 2, empty for every other kind.
std::string textForKind(std::int64_t kind);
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
