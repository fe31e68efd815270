#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace skerrowin::RepeatOffers {

// What the end-repeat dialog makes, as the store's closeKind holds them.
enum CloseKind : std::int64_t {
    endRepeat = 0,    // an end repeat sign on the last selected measure
    firstTime = 1,    // a first-time ending, ending the repeat
    secondTime = 2,   // a second-time ending
    bothEndings = 3,  // the selection halved into the two endings
    variant = 4,      // the in-measure variant (makeTail)
};

// Every kind there is, in the dialog's order; closeRepeat() refuses any
// other number.
std::vector<std::int64_t> allEndRepeatKinds();
bool isEndRepeatKind(std::int64_t kind);
// The selection can be halved into a first- and a second-time ending when
// it holds two or more measures.
bool canSplitIntoEndings(std::size_t selectedMeasures);
// Whether the end-repeat dialog offers `kind`: 0, 1 and 2 always, 3 when
// the selection can be split into endings, 4 when a variant can be made
// (ScoreStore::canMakeTail); any other number is no kind.
bool isOffered(std::int64_t kind, std::size_t selectedMeasures, bool canMakeTail);
// The label an ending of that kind gets unless the user writes another:
// "1." for 1, "2." for 2, empty for every other kind.
std::string textForKind(std::int64_t kind);

}  // namespace skerrowin::RepeatOffers
