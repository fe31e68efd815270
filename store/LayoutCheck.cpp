/*
 * Compares a layout with a score by position and note id, stopping at the first mismatch. Pitches,
 * note values and measure ids are not compared, and a score measure that no system lays out goes
 * unnoticed, so an empty layout matches any score.
 */
#include "store/LayoutCheck.h"

namespace skerrowin {

namespace {

bool measureMatches(const LayoutMeasure& laid, const Score& score) {
    // Has to come before the measure is read: in a score of 8 measures, a laid-out index of 8 ends
    // here.
    if (laid.index < 0 || static_cast<std::uint64_t>(laid.index) >= score.measures.size()) return false;
    const std::vector<Note>& notes = score.measures[static_cast<std::size_t>(laid.index)].notes;
    if (laid.notes.size() != notes.size()) return false;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const LayoutNote& note = laid.notes[i];
        if (note.measure != laid.index || note.index != static_cast<std::int64_t>(i)) return false;
        if (note.note.id != notes[i].id) return false;
    }
    return true;
}

}  // namespace

bool layoutDescribes(const ScoreLayout& layout, const Score& score) {
    for (const LayoutSystem& system : layout.systems)
        for (const LayoutMeasure& measure : system.measures)
            if (!measureMatches(measure, score)) return false;
    return true;
}

}  // namespace skerrowin
