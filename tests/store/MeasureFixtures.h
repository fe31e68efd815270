#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreFixtures.h"
#include "model/Translations.h"
#include "store/InputState.h"

namespace skerrowin::store_test {

// The store holds `score` as an open tune.
inline void openTune(ScoreStore& store, Score score) { store.adoptScore(std::move(score)); }

// `count` empty measures in 2/4.
inline Score emptyTune(std::size_t count) {
    Score score;
    score.measures.clear();
    for (std::size_t k = 0; k < count; ++k) score.measures.emplace_back(std::vector<Note>{});
    return score;
}

// Selects the measures at these indices (and no note).
inline void selectMeasures(ScoreStore& store, const std::vector<std::size_t>& indices) {
    std::set<Uuid> ids;
    for (std::size_t index : indices) ids.insert(store.score().measures.at(index).id);
    store.input.selection = std::nullopt;
    store.input.selectedMeasures = std::move(ids);
}

inline std::vector<Uuid> measureIDs(const Score& score) {
    std::vector<Uuid> ids;
    for (const Measure& measure : score.measures) ids.push_back(measure.id);
    return ids;
}

// Indices of the measures with a line break after them.
inline std::vector<std::size_t> breaks(const Score& score) {
    std::vector<std::size_t> found;
    for (std::size_t m = 0; m < score.measures.size(); ++m)
        if (score.measures[m].breakAfter) found.push_back(m);
    return found;
}

// A refusal by the convention: one beep, the status message in Italian, and
// its English in the translation table.
inline void expectRefused(const StoreFixture& f, int beepsBefore, const std::string& italian,
                          const std::string& english) {
    EXPECT_EQ(f.beep->count(), beepsBefore + 1);
    EXPECT_EQ(f.store->warning(), italian);
    EXPECT_EQ(Translations::translate(italian, "en"), english);
}

}  // namespace skerrowin::store_test
