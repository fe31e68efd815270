#include "model/Note.h"

namespace skerrowin {

Note::Note(Pitch pitch, Value value, bool dotted, Ornament ornament)
    : id(Uuid::make()), pitch(pitch), value(value), dotted(dotted), ornament(ornament) {}

std::int64_t Note::units() const {
    // Half as long again when dotted, in whole 32nds: a dotted thirty-second
    // stays 1, since 1 / 2 rounds down. A value outside the six counts 0.
    const std::int64_t raw = rawValue(value);
    if (!valueFromRaw(raw)) return 0;
    return dotted ? raw + raw / 2 : raw;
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
