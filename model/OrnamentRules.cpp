#include "model/EmbellishmentTable.h"

namespace skerrowin::Ornaments {

namespace {

// The strike on E, F and high G needs a lead from above: on high G any
// previous note will do (high A is the lead), on E and F only high A.
std::optional<bool> decidedFromAbove(Pitch pitch, std::optional<Pitch> after) {
    if (pitch == Pitch::highG) return after.has_value();
    if (pitch == Pitch::e || pitch == Pitch::f) return after == Pitch::highA;
    return std::nullopt;
}

}  // namespace

bool allows(Ornament o, Pitch pitch) { return contains(row(o).rule.pitches, pitch); }

bool allows(Ornament o, Pitch pitch, std::optional<Pitch> after) {
    const Rule& rule = row(o).rule;
    if (rule.leadFromAbove)
        if (const auto decided = decidedFromAbove(pitch, after)) return *decided;
    if (!contains(rule.pitches, pitch)) return false;
    if (!after) return rule.withoutPrevious;
    if (rule.previousSamePitch) return *after == pitch;
    return contains(rule.previous, *after);
}

Ornament birlAdjusted(Ornament o, std::optional<Pitch> after) {
    if (isBirl(o) && after == Pitch::highA) return Ornament::birl4;
    if (o == Ornament::birl && after != Pitch::lowA) return Ornament::birl4;
    return o;
}

bool isBirl(Ornament o) { return o == Ornament::birl || o == Ornament::birl4 || o == Ornament::birl5; }

bool hasStrikeGrace(Ornament o) {
    return o == Ornament::strike || o == Ornament::fullStrike || o == Ornament::doubleStrike;
}

bool offersFirstGraceChoice(Ornament o, Pitch pitch, std::optional<Pitch> after) {
    if (!after) return false;
    if (o == Ornament::doubleStrike) return *after == Pitch::highG;
    if (o != Ornament::fullStrike) return false;
    if (pitch == Pitch::highG) return rawValue(*after) < rawValue(Pitch::highG);
    return *after == Pitch::highG;
}

}  // namespace skerrowin::Ornaments
