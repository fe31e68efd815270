#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "model/Score.h"

// Small pieces shared by the store's measure operations (inside the store only).
namespace skerrowin::EmptyMeasures {

// Measures in the system that the add-system commands make.
inline constexpr std::int64_t systemSize = 4;

// `count` empty measures, each with its own id, under ending `ending`.
inline std::vector<Measure> make(std::int64_t count, std::int64_t ending = 0) {
    std::vector<Measure> made;
    made.reserve(static_cast<std::size_t>(count));
    for (std::int64_t k = 0; k < count; ++k) {
        made.emplace_back(std::vector<Note>{});
        made.back().ending = ending;
    }
    return made;
}

inline std::set<Uuid> idsOf(const std::vector<Measure>& measures) {
    std::set<Uuid> ids;
    for (const Measure& measure : measures) ids.insert(measure.id);
    return ids;
}

// Measure `index` of the score; the caller has checked the index.
inline Measure& at(Score& score, std::int64_t index) {
    return score.measures[static_cast<std::size_t>(index)];
}

}  // namespace skerrowin::EmptyMeasures
