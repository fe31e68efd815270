#pragma once

#include <cstdint>
#include <vector>

#include "model/Score.h"

namespace skerrowin {

// For every note of score.playbackNotes(), in playing order, the 0-based
// index of the first measure of the score that holds a note with its id.
std::vector<std::int64_t> playedMeasureIndices(const Score& score);

}  // namespace skerrowin
