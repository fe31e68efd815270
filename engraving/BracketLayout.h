#pragma once

#include <optional>
#include <vector>

#include "engraving/ScoreLayout.h"

// The layout step that places the brackets of a system: the pieces of first-
// and second-time brackets over its measures and the brackets over the two
// versions of an in-measure variant. The drawing and the editor's handle hit
// test read the records (LayoutSystem::brackets). Layout units.
namespace skerrowin::BracketLayout {

// For each measure of the score, the index of the first measure of the
// first- or second-time bracket it stands under (its own index when it opens
// one or has none). One pass; a layout makes it once for all its systems.
std::vector<std::int64_t> bracketStarts(const Score& score);

// The bracket pieces of a placed system, in measure order: a measure's first-
// or second-time piece, then its tail brackets (first time, then second).
// Measures whose index is not in the score get none. `starts` is the
// score's bracketStarts; the form without it makes them itself.
std::vector<LayoutBracket> of(const Score& score, const LayoutSystem& system,
                              const std::vector<std::int64_t>& starts);
std::vector<LayoutBracket> of(const Score& score, const LayoutSystem& system);

// A bracket's lift from a document in layout units: absent or not finite
// counts as 0, and one beyond any page as a page's distance
// (PageFrame::usableDistance).
double liftOf(const std::optional<double>& lift);

}  // namespace skerrowin::BracketLayout
