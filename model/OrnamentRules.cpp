#include <cstdint>

#include "model/Ornament.h"

namespace skerrowin::Ornaments {

namespace {

// A set of pitches, one bit per raw value.
using PitchSet = std::uint16_t;

constexpr PitchSet bit(Pitch p) { return static_cast<PitchSet>(1u << rawValue(p)); }

constexpr PitchSet span(Pitch from, Pitch to) {
    PitchSet set = 0;
    for (int raw = rawValue(from); raw <= rawValue(to); ++raw) set |= static_cast<PitchSet>(1u << raw);
    return set;
}

constexpr PitchSet every = span(Pitch::lowG, Pitch::highA);
constexpr PitchSet nothing = 0;

constexpr PitchSet allBut(Pitch p) { return every & static_cast<PitchSet>(~bit(p)); }

constexpr bool contains(PitchSet set, Pitch p) { return (set & bit(p)) != 0; }

// Where an embellishment may stand: the pitches it may be played on and the
// melody notes it may follow.
struct Rule {
    Ornament ornament;
    PitchSet pitches;
    PitchSet previous;       // previous pitches accepted
    bool withoutPrevious;    // accepted on the first note of a section
    bool previousSamePitch;  // the strike: the previous note has the same pitch
};

using P = Pitch;
using O = Ornament;

// One row per ornament, in declaration order. fullStrike's rows on E, F and
// high G are decided apart (see fullStrikeAbove).
constexpr std::array<Rule, ornamentCount> rules{{
    {O::none, every, every, true, false},
    {O::graceG, span(P::lowG, P::f), allBut(P::highA), true, false},
    {O::graceD, span(P::lowG, P::c), allBut(P::d), true, false},
    {O::graceE, span(P::lowG, P::d), span(P::lowG, P::d), true, false},
    {O::graceHiA, allBut(P::highA), every, true, false},
    {O::strike, every, nothing, false, true},
    {O::fullStrike, span(P::lowA, P::d), every, true, false},
    {O::doubleStrike, span(P::lowA, P::highG), every, true, false},
    {O::freeGrace, every, every, true, false},
    {O::doubling, every, every, true, false},
    {O::halfDoubling, span(P::lowG, P::f), bit(P::highG) | bit(P::highA), false, false},
    {O::highADoubling, span(P::lowG, P::f), bit(P::highG), false, false},
    {O::throwD, bit(P::d), every, true, false},
    {O::closeThrowD, bit(P::d), every, true, false},
    {O::grip, every, every, true, false},
    {O::taorluath, every, every, true, false},
    {O::darado, bit(P::b), bit(P::lowG) | bit(P::c), false, false},
    {O::birl, bit(P::lowA), bit(P::lowA), false, false},
    {O::birl4, bit(P::lowA), allBut(P::lowA), true, false},
    {O::birl5, bit(P::lowA), allBut(P::highA), true, false},
    {O::gde, every, every, true, false},
}};

constexpr bool rowsInDeclarationOrder() {
    for (std::size_t i = 0; i < rules.size(); ++i)
        if (static_cast<std::size_t>(rules[i].ornament) != i) return false;
    return true;
}
static_assert(rowsInDeclarationOrder());

const Rule& ruleOf(Ornament o) { return rules[static_cast<std::size_t>(o)]; }

// The strike on E, F and high G needs a lead from above: on high G any
// previous note will do (high A is the lead), on E and F only high A.
std::optional<bool> fullStrikeAbove(Pitch pitch, std::optional<Pitch> after) {
    if (pitch == Pitch::highG) return after.has_value();
    if (pitch == Pitch::e || pitch == Pitch::f) return after == Pitch::highA;
    return std::nullopt;
}

}  // namespace

bool allows(Ornament o, Pitch pitch) { return contains(ruleOf(o).pitches, pitch); }

bool allows(Ornament o, Pitch pitch, std::optional<Pitch> after) {
    if (o == Ornament::fullStrike)
        if (const auto decided = fullStrikeAbove(pitch, after)) return *decided;
    const Rule& rule = ruleOf(o);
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
