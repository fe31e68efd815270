/*
 * Builds small scores in memory for layout tests: notes go into measures and measures into a
 * score. The score's context is refreshed last, once the measures are in place, and again until a
 * pass returns false.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/Score.h"

namespace skerrowin::test {

inline Note note(Pitch p, Value v, bool dotted = false, Ornament o = Ornament::none) {
    return Note(p, v, dotted, o);
}

inline Note quarter(Pitch p = Pitch::b, Ornament o = Ornament::none) {
    return note(p, Value::quarter, false, o);
}

inline std::vector<Note> quarters(int count) {
    std::vector<Note> notes;
    for (int i = 0; i < count; ++i) notes.push_back(quarter());
    return notes;
}

// Without a pickup the measure is an ordinary one. Pickups count thirty-seconds:
// measure(quarters(1), 8) is a pickup measure that its one quarter fills exactly.
inline Measure measure(std::vector<Note> notes, std::optional<std::int64_t> pickup = std::nullopt) {
    Measure m(std::move(notes));
    m.pickup = pickup;
    return m;
}

// A tune in the given time with these measures, previous pitches filled in.
inline Score tune(std::int64_t numerator, std::int64_t denominator, std::vector<Measure> measures) {
    Score score;
    score.timeNumerator = numerator;
    score.timeDenominator = denominator;
    score.measures = std::move(measures);
    while (score.refreshContext()) {
    }
    return score;
}

// n full 4/4 measures of four quarters each.
inline Score fullMeasures(int n) {
    std::vector<Measure> measures;
    for (int i = 0; i < n; ++i) measures.push_back(measure(quarters(4)));
    return tune(4, 4, std::move(measures));
}

}  // namespace skerrowin::test
