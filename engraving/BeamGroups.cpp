/*
 * Splits a measure's notes into runs that share a beam, by walking them once while adding up their
 * lengths and cutting at beats, at longer notes and at changes of variant. The triplet marks on
 * the notes must be set before the walk, because they affect both a note's length and whether a
 * beat may cut the run; both public ways in that start from unmarked notes do this first. A run
 * may hold a single note.
 */
#include "engraving/BeamGroups.h"

#include <cassert>
#include <cmath>
#include <optional>
#include <utility>

#include "model/Durations.h"

namespace skerrowin::BeamGroups {

namespace {

bool isBeamable(Value value) { return rawValue(value) <= rawValue(Value::eighth); }

// Notes join the open group one after another, so a group is a run.
class Grouper {
public:
    std::vector<NoteRun> groups;

    // Does nothing when no run is open, so callers can close at every boundary without checking
    // and no empty group results.
    void close() {
        if (current_.count > 0) groups.push_back(current_);
        current_ = {};
    }
    void add(std::size_t index) {
        assert(current_.count == 0 || index == current_.end());
        if (current_.count == 0) current_.first = index;
        ++current_.count;
    }

private:
    NoteRun current_;
};

void markTriplets(std::vector<LayoutNote>& notes, const std::set<Uuid>& valid) {
    for (LayoutNote& n : notes) n.inValidTriplet = n.note.triplet && valid.contains(*n.note.triplet);
}

}  // namespace

// In units of a thirty-second: 8 is a quarter, 12 a dotted quarter, 4 an eighth. So 6/8 beams
// three eighths together, while 5/8 cuts at each eighth.
double beatLength(std::int64_t timeNumerator, std::int64_t timeDenominator) {
    if (timeDenominator != 8) return 8;
    return timeNumerator % 3 == 0 ? 12 : 4;
}

std::vector<NoteRun> runs(const std::vector<LayoutNote>& notes, std::int64_t timeNumerator,
                          std::int64_t timeDenominator) {
    const double beat = beatLength(timeNumerator, timeDenominator);
    double position = 0;      // units since the measure start
    double variantStart = 0;  // where the current variant began
    std::int64_t variant = 0;
    std::optional<Uuid> previousTriplet;
    Grouper grouper;
    grouper.groups.reserve(notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Note& note = notes[i].note;
        const std::int64_t w = note.variant.value_or(0);
        if (w != variant) {
            grouper.close();
            // The second version counts its beats from where the first began.
            if (w == 2) position = variantStart;
            variant = w;
        }
        const std::optional<Uuid> triplet = notes[i].inValidTriplet ? note.triplet : std::nullopt;
        if (!isBeamable(note.value)) {
            grouper.close();
        } else {
            const double r = std::fmod(position, beat);
            // Fractional lengths can add up to just under a beat: at 7.9999 with a beat of 8 the
            // remainder is 7.9999, not 0, so both ends are tested.
            const bool onBeat = r < 0.001 || beat - r < 0.001;
            // A beat inside a triplet does not cut it; one between two different triplets does.
            if (onBeat && !(triplet && triplet == previousTriplet)) grouper.close();
            grouper.add(i);
        }
        position += Durations::share(note, triplet.has_value());
        // Frozen while a variant runs. After a common quarter it stays at 8, so the second version
        // starts again from 8 even if the first reached 16.
        if (variant == 0) variantStart = position;
        previousTriplet = triplet;
    }
    grouper.close();
    // A member is not moved implicitly on return; without the move the vector would be copied.
    return std::move(grouper.groups);
}

std::vector<std::vector<std::size_t>> of(const std::vector<LayoutNote>& notes,
                                         const std::set<Uuid>& validTriplets, std::int64_t timeNumerator,
                                         std::int64_t timeDenominator) {
    // The marks go on a copy, leaving the caller's notes unchanged.
    std::vector<LayoutNote> marked = notes;
    markTriplets(marked, validTriplets);
    std::vector<std::vector<std::size_t>> groups;
    for (const NoteRun& run : runs(marked, timeNumerator, timeDenominator)) {
        groups.emplace_back();
        for (std::size_t i = run.first; i < run.end(); ++i) groups.back().push_back(i);
    }
    return groups;
}

void assign(LayoutMeasure& laid, const Measure& measure, std::int64_t timeNumerator,
            std::int64_t timeDenominator) {
    markTriplets(laid.notes, Measure::validTriplets(measure.notes));
    laid.beamGroups = runs(laid.notes, timeNumerator, timeDenominator);
}

}  // namespace skerrowin::BeamGroups
