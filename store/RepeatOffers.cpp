#include "store/RepeatOffers.h"

#include <algorithm>

namespace skerrowin::RepeatOffers {

std::vector<std::int64_t> offeredKinds(std::size_t selectedMeasures, bool canMakeTail) {
    std::vector<std::int64_t> kinds{endRepeat, firstTime, secondTime};
    if (selectedMeasures >= 2) kinds.push_back(bothEndings);
    if (canMakeTail) kinds.push_back(variant);
    return kinds;
}

bool isOffered(std::int64_t kind, std::size_t selectedMeasures, bool canMakeTail) {
    const std::vector<std::int64_t> offered = offeredKinds(selectedMeasures, canMakeTail);
    return std::find(offered.begin(), offered.end(), kind) != offered.end();
}

std::string textForKind(std::int64_t kind) {
    if (kind == firstTime || kind == secondTime) return std::to_string(kind) + ".";
    return {};
}

}  // namespace skerrowin::RepeatOffers
