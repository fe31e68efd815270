#pragma once

#include "model/Score.h"

namespace skerrowin::drawing_test {

// A tune that uses every drawn element: every embellishment, dots, sixteenths
// and thirty-seconds, ledger lines, an eighth and a quarter triplet, ties
// within and across systems and out of a first-time version, repeats, first-
// and second-time brackets, an in-measure variant, double, dashed and final
// barlines, all page texts and a free text. `parts` copies of its 13
// measures; four measures a line.
Score richTune(bool landscape, int parts = 1);

}  // namespace skerrowin::drawing_test
