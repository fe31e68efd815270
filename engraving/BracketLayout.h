#pragma once

#include <optional>
#include <vector>

#include "engraving/ScoreLayout.h"

// The layout step that places the brackets of a system: the pieces of first-
// and second-time brackets over its measures and the brackets over the two
// versions of an in-measure variant. The drawing and the editor's handle hit
// test read the records (LayoutSystem::brackets). Layout units.
namespace skerrowin::BracketLayout {

// The bracket pieces of a placed system, in measure order: a measure's first-
// or second-time piece, then its tail brackets (first time, then second).
// Measures whose index is not in the score get none.
std::vector<LayoutBracket> of(const Score& score, const LayoutSystem& system);

// A bracket's lift from a document in layout units: absent or not finite counts as 0.
double liftOf(const std::optional<double>& lift);

}  // namespace skerrowin::BracketLayout
