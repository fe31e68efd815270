/*
 * Decides which end-repeat kinds are valid, which suit the current selection and how endings are
 * labelled, keeping no state; validity and offers both rest on one list of kinds.
 */
#include "store/RepeatOffers.h"

#include <algorithm>

namespace skerrowin::RepeatOffers {

std::vector<std::int64_t> allEndRepeatKinds() {
    return {endRepeat, firstTime, secondTime, bothEndings, variant};
}

bool isEndRepeatKind(std::int64_t kind) {
    const std::vector<std::int64_t> kinds = allEndRepeatKinds();
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool canSplitIntoEndings(std::size_t selectedMeasures) { return selectedMeasures >= 2; }

bool isOffered(std::int64_t kind, std::size_t selectedMeasures, bool canMakeTail) {
    // Kinds 3 and 4 are in the list too, so their conditions must come before the membership test
    // below, which would offer them unconditionally.
    if (kind == bothEndings) return canSplitIntoEndings(selectedMeasures);
    if (kind == variant) return canMakeTail;
    return isEndRepeatKind(kind);
}

std::string textForKind(std::int64_t kind) {
    if (kind == firstTime || kind == secondTime) return std::to_string(kind) + ".";
    return {};
}

}  // namespace skerrowin::RepeatOffers
