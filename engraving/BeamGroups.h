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

// Each group lists indices into `notes` in order; a group of one note gets a
// flag instead of a beam. `validTriplets` are the measure's valid triplet ids.
std::vector<std::vector<std::size_t>> of(const std::vector<LayoutNote>& notes,
                                         const std::set<Uuid>& validTriplets, std::int64_t timeNumerator,
                                         std::int64_t timeDenominator);

// The beat length in 32nds: 8, or for denominator 8 either 12 (numerator
// divisible by 3) or 4.
double beatLength(std::int64_t timeNumerator, std::int64_t timeDenominator);

// A note's length in 32nds as the grouping counts it: value plus half of it
// when dotted (integer halves, so a dotted thirty-second adds nothing), times
// 2/3 for a valid triplet.
double groupingUnits(const Note& note, bool inValidTriplet);

}  // namespace BeamGroups

}  // namespace skerrowin
