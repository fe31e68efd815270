/*
 * Finds a digit's key in one constant table and compares its choice with the store's state,
 * changing nothing.
 */
#include "store/EntryKeys.h"

#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin::EntryKeys {

// Rows without a third member keep the default Value::quarter, which counts only for `value` keys.
const std::array<ValueKey, 10> numberRow{{
    {1, ValueKeyAction::value, Value::whole},
    {2, ValueKeyAction::value, Value::half},
    {3, ValueKeyAction::value, Value::quarter},
    {4, ValueKeyAction::value, Value::eighth},
    {5, ValueKeyAction::value, Value::sixteenth},
    {6, ValueKeyAction::value, Value::thirtysecond},
    {7, ValueKeyAction::dot},
    {8, ValueKeyAction::freeGrace},
    {9, ValueKeyAction::tie},
    {0, ValueKeyAction::triplet},
}};

std::optional<ValueKey> valueKey(std::int64_t digit) {
    // Matches the digit, not the position: 0 finds the last row, the triplet; 10 finds nothing.
    for (const ValueKey& key : numberRow)
        if (key.digit == digit) return key;
    return std::nullopt;
}

bool inForce(const ScoreStore& store, const ValueKey& key) {
    switch (key.action) {
        case ValueKeyAction::value:
            // The dot is compared separately, so a dotted quarter puts both 3 and 7 in force.
            return store.input.inputValue() == key.value;
        case ValueKeyAction::dot:
            return store.input.inputDotted();
        case ValueKeyAction::freeGrace:
            return store.input.inputOrnament() == Ornament::freeGrace;
        case ValueKeyAction::tie:
            return store.tieState().on;
        case ValueKeyAction::triplet:
            return store.input.inputTriplet() || store.tripletState().on;
    }
    return false;
}

}  // namespace skerrowin::EntryKeys
