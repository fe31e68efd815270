#include "model/Note.h"

#include <array>

namespace skerrowin {

Note::Note(Pitch pitch, Value value, bool dotted, Ornament ornament)
    : id(Uuid::make()), pitch(pitch), value(value), dotted(dotted), ornament(ornament) {}

std::int64_t Note::units() const {
    // Indexed by the value's position in allValues. A dotted thirty-second
    // stays 1: every length is a whole number of 32nds.
    static constexpr std::array<std::int64_t, 6> plain{32, 16, 8, 4, 2, 1};
    static constexpr std::array<std::int64_t, 6> withDot{48, 24, 12, 6, 3, 1};
    for (std::size_t i = 0; i < allValues.size(); ++i)
        if (allValues[i] == value) return dotted ? withDot[i] : plain[i];
    return 0;
}

bool Note::offersDoubleStrikeChoice() const {
    return Ornaments::offersFirstGraceChoice(ornament, pitch, prevPitch);
}

bool Note::offersDoublingChoice() const {
    if (ornament != Ornament::doubling) return false;
    return prevPitch != Pitch::highA || pitch == Pitch::highG || pitch == Pitch::highA;
}

bool Note::isHighGStrikeCase() const {
    return ornament == Ornament::doubling && pitch == Pitch::highG && prevPitch == Pitch::highA;
}

bool Note::doublingIsHalf() const {
    const bool fromAbove = prevPitch == Pitch::highG || prevPitch == Pitch::highA;
    return fromAbove && rawValue(pitch) < rawValue(Pitch::highG);
}

}  // namespace skerrowin
