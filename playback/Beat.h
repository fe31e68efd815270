#pragma once

#include <cstdint>

namespace skerrowin {

// The beat definition shared by playback, the metronome and tempo displays.
namespace Beat {

// 6/8, 9/8, 12/8...: denominator 8 and a numerator of 6 or more divisible by 3.
bool isCompound(std::int64_t numerator, std::int64_t denominator);
// 32nds per beat: a half note over 2, a dotted quarter in compound time, else a quarter.
std::int64_t units(std::int64_t numerator, std::int64_t denominator);

}  // namespace Beat

}  // namespace skerrowin
