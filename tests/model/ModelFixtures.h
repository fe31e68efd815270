#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "model/Score.h"

namespace skerrowin {

// Failure messages name pitches, values and embellishments by their case
// names instead of printing their bytes.
inline void PrintTo(Pitch pitch, std::ostream* out) { *out << caseName(pitch); }
inline void PrintTo(Value value, std::ostream* out) { *out << caseName(value); }
inline void PrintTo(Ornament ornament, std::ostream* out) { *out << rawValue(ornament); }

}  // namespace skerrowin

// Small builders for notes and measures written in code by the model tests.
namespace skerrowin::fixtures {

inline Note note(Value value, Pitch pitch = Pitch::c) { return Note(pitch, value); }

inline Note dotted(Note n) {
    n.dotted = true;
    return n;
}

inline Note inVariant(Note n, std::int64_t variant) {
    n.variant = variant;
    return n;
}

inline Note inTriplet(Note n, const Uuid& group) {
    n.triplet = group;
    return n;
}

inline Note withOrnament(Note n, Ornament o) {
    n.ornament = o;
    return n;
}

// One quarter note of the given pitch, e.g. to tell measures apart by pitch.
inline Measure measureOf(Pitch pitch) { return Measure({Note(pitch, Value::quarter)}); }

}  // namespace skerrowin::fixtures
