#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/Pitch.h"

namespace skerrowin {

class ScoreStore;

// What a digit key does in note entry.
enum class ValueKeyAction : std::int8_t { value, dot, freeGrace, tie, triplet };

struct ValueKey {
    std::int64_t digit = 0;
    ValueKeyAction action = ValueKeyAction::value;
    // The value chosen by a `value` key.
    Value value = Value::quarter;
};

// The keys that enter music, one table for the page view, the keyboard
// palette and the edit-script runner. The embellishment letters are
// Ornaments::key and Ornaments::forKey of the model; the digits are here.
namespace EntryKeys {

// The number row in keyboard order 1 ... 9, 0: the values whole to
// thirty-second, the dot, the free gracenote, the tie and the triplet.
extern const std::array<ValueKey, 10> numberRow;
// The key of a digit; nothing outside 0 ... 9.
std::optional<ValueKey> valueKey(std::int64_t digit);
// Whether the key's choice is in force in the store, as the keyboard palette
// shows it pressed: the input value and dot, the free gracenote as input
// embellishment, a tie on the rubber band, triplet entry or a grouped band.
bool inForce(const ScoreStore& store, const ValueKey& key);

}  // namespace EntryKeys

}  // namespace skerrowin
