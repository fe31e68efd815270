#pragma once

#include "model/Score.h"

namespace skerrowin::bench {

// A 128-measure tune in 4/4: sixteen parts of eight measures, each repeated,
// every other part with first- and second-time endings, eight embellished
// eighths a measure and a triplet in every part's first measure.
Score longTune();

}  // namespace skerrowin::bench
