/*
 * Derives a beat's length from the time signature: 6/8 gives 12, while 3/8 misses the minimum of 6
 * and gives 8.
 */
#include "playback/Beat.h"

namespace skerrowin {

namespace Beat {

bool isCompound(std::int64_t numerator, std::int64_t denominator) {
    return denominator == 8 && numerator >= 6 && numerator % 3 == 0;
}

std::int64_t units(std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 2) return 16;
    return isCompound(numerator, denominator) ? 12 : 8;
}

}  // namespace Beat

}  // namespace skerrowin
