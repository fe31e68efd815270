#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "engraving/ScoreLayout.h"

namespace skerrowin {

// How the eighths, sixteenths and thirty-seconds of one measure share beams:
// runs of such notes within one beat (a quarter; a dotted quarter in compound
// eighths time, an eighth in other eighths time), never across a longer note
// or from one version of an in-measure variant into the other. A triplet that
// straddles a beat stays in one group.
namespace BeamGroups {

// The groups in order, each a run of neighbouring notes of `notes`; a group
// of one note gets a flag instead of a beam. Triplets count as the notes'
// inValidTriplet says.
std::vector<NoteRun> runs(const std::vector<LayoutNote>& notes, std::int64_t timeNumerator,
                          std::int64_t timeDenominator);
// The groups as lists of indices into `notes`, with the measure's valid
// triplet ids given apart.
std::vector<std::vector<std::size_t>> of(const std::vector<LayoutNote>& notes,
                                         const std::set<Uuid>& validTriplets, std::int64_t timeNumerator,
                                         std::int64_t timeDenominator);

// The beat length in 32nds: 8, or for denominator 8 either 12 (numerator
// divisible by 3) or 4.
double beatLength(std::int64_t timeNumerator, std::int64_t timeDenominator);

// The layout step after placing a measure: marks its notes of valid
// triplets (LayoutNote::inValidTriplet) and groups them for their beams
// (LayoutMeasure::beamGroups). `measure` is the score's measure it lays out.
void assign(LayoutMeasure& laid, const Measure& measure, std::int64_t timeNumerator,
            std::int64_t timeDenominator);

}  // namespace BeamGroups

}  // namespace skerrowin
