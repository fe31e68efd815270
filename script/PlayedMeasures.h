#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/Score.h"

namespace skerrowin {

// Where a played note is written: the 0-based index of the first measure
// that holds a note with its id, and the variant of that note there.
struct PlayedNote {
    std::int64_t measure = 0;
    std::optional<std::int64_t> variant;
};

// For every note of score.playbackNotes(), in playing order, where it is written.
std::vector<PlayedNote> playedNotes(const Score& score);

// The measures of playedNotes(), in playing order.
std::vector<std::int64_t> playedMeasureIndices(const Score& score);

}  // namespace skerrowin
