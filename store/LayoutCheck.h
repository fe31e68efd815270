#pragma once

#include "engraving/ScoreLayout.h"
#include "model/Score.h"

namespace skerrowin {

// Whether `layout` still describes `score`: every laid-out measure and note
// names a measure and a note of the score, with the same note ids. Operations
// that take a layout from a view (which may have made it before an undo) do
// nothing with one that does not, so no hit can point outside the score.
bool layoutDescribes(const ScoreLayout& layout, const Score& score);

}  // namespace skerrowin
