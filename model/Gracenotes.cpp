#include <algorithm>
#include <array>
#include <initializer_list>

#include "model/Note.h"
#include "model/Ornament.h"

// The gracenote sequences of the embellishments, as tables.

namespace skerrowin {

namespace {

// One gracenote of a sequence template: a fixed pitch (same numbering as
// Pitch), or a pitch that depends on the melody note.
enum class Grace : std::uint8_t {
    LG,
    LA,
    B,
    C,
    D,
    E,
    F,
    HG,
    HA,
    note,         // the melody note's own pitch
    strikeBelow,  // the strike grace just below the note
    lead,         // high A after high G, else high G
};

struct Template {
    std::array<Grace, 5> graces{};
    std::size_t size = 0;
    constexpr Template() = default;
    constexpr Template(std::initializer_list<Grace> list) {
        for (Grace g : list) graces[size++] = g;
    }
};

using enum Grace;

// The strike grace of each pitch, by raw value.
constexpr std::array<Pitch, 9> strikeGraces{Pitch::lowA, Pitch::lowG, Pitch::lowG, Pitch::lowG, Pitch::c,
                                            Pitch::lowA, Pitch::e,    Pitch::f,    Pitch::highG};

// Embellishments whose sequence is fixed, or changes after one previous pitch.
struct SequenceRule {
    Ornament ornament;
    std::optional<Pitch> after;
    Template whenAfter;
    Template otherwise;
};

constexpr std::array<SequenceRule, 16> sequenceRules{{
    {Ornament::none, {}, {}, {}},
    {Ornament::gde, {}, {}, {}},
    {Ornament::graceG, {}, {}, {HG}},
    {Ornament::graceD, {}, {}, {D}},
    {Ornament::graceE, {}, {}, {E}},
    {Ornament::graceHiA, {}, {}, {HA}},
    {Ornament::strike, {}, {}, {strikeBelow}},
    {Ornament::freeGrace, {}, {}, {HG}},
    {Ornament::throwD, Pitch::lowG, {D, C}, {LG, D, C}},
    {Ornament::closeThrowD, {}, {}, {LG, D, LG, C}},
    {Ornament::grip, Pitch::d, {LG, B, LG}, {LG, D, LG}},
    {Ornament::taorluath, Pitch::d, {LG, B, LG, E}, {LG, D, LG, E}},
    {Ornament::darado, Pitch::c, {LG, D, LG, C, LG}, {D, LG, C, LG}},
    {Ornament::birl, {}, {}, {LG, LA, LG}},
    {Ornament::birl4, {}, {}, {LA, LG, LA, LG}},
    {Ornament::birl5, {}, {}, {lead, LA, LG, LA, LG}},
}};

// The strikes, by the note's pitch. fullStrike on E, F and high G needs a
// lead from above and is empty without one; the pitch rule does not apply.
struct StrikeRow {
    Template afterHighA;
    Template otherwise;
    Template withoutPrevious;
};

constexpr std::array<StrikeRow, 9> fullStrikes{{
    {{}, {}, {}},                                                                 // low G
    {{note, strikeBelow}, {lead, note, strikeBelow}, {lead, note, strikeBelow}},  // low A
    {{note, strikeBelow}, {lead, note, strikeBelow}, {lead, note, strikeBelow}},  // B
    {{note, strikeBelow}, {lead, note, strikeBelow}, {lead, note, strikeBelow}},  // C
    {{note, strikeBelow}, {lead, note, strikeBelow}, {lead, note, strikeBelow}},  // D
    {{E, LA}, {}, {}},                                                            // E
    {{F, E}, {}, {}},                                                             // F
    {{HG, F}, {HA, HG, F}, {}},                                                   // high G
    {{}, {}, {}},                                                                 // high A
}};

constexpr std::array<StrikeRow, 9> doubleStrikes{{
    {{}, {}, {}},                                                     // low G
    {{LA, E, LA, LG}, {lead, LA, E, LA, LG}, {lead, LA, E, LA, LG}},  // low A
    {{B, E, B, LG}, {lead, B, E, B, LG}, {lead, B, E, B, LG}},        // B
    {{C, E, C, LG}, {lead, C, E, C, LG}, {lead, C, E, C, LG}},        // C
    {{D, E, D, C}, {lead, D, E, D, C}, {lead, D, E, D, C}},           // D
    {{E, F, E, LA}, {lead, E, F, E, LA}, {lead, E, F, E, LA}},        // E
    {{F, HG, F, E}, {lead, F, HG, F, E}, {lead, F, HG, F, E}},        // F
    {{HG, HA, HG, F}, {HA, HG, HA, HG, F}, {HA, HG, HA, HG, F}},      // high G
    {{}, {}, {}},                                                     // high A
}};

// The doublings, by the note's pitch. After high G a doubling below high G
// loses its first gracenote: that is the half doubling. The high-A variant
// leads with high A instead of high G.
struct DoublingRow {
    Template plain;
    Template afterHighG;
    Template afterHighA;
    Template highA;
};

constexpr std::array<DoublingRow, 9> doublings{{
    {{HG, LG, D}, {LG, D}, {LG, D}, {HA, LG, D}},  // low G
    {{HG, LA, D}, {LA, D}, {LA, D}, {HA, LA, D}},  // low A
    {{HG, B, D}, {B, D}, {B, D}, {HA, B, D}},      // B
    {{HG, C, D}, {C, D}, {C, D}, {HA, C, D}},      // C
    {{HG, D, E}, {D, E}, {D, E}, {HA, D, E}},      // D
    {{HG, E, F}, {E, F}, {E, F}, {HA, E, F}},      // E
    {{HG, F, HG}, {F, HG}, {F, HG}, {HA, F, HG}},  // F
    {{HG, F}, {HG, F}, {F}, {}},                   // high G
    {{HA, HG}, {HA, HG}, {HG}, {}},                // high A
}};

// How many gracenotes sound before the beat, by ornament.
enum class BeatRule : std::uint8_t {
    allBefore,  // no beat index: every gracenote before the beat
    zero,
    one,
    doubling,    // 1 for the doubling [high G, F] on high G, else 0
    lastOnBeat,  // all but the last before the beat
    firstD,      // up to the first D
};

constexpr std::array<BeatRule, ornamentCount> beatRules{
    BeatRule::allBefore,   // none
    BeatRule::zero,        // graceG
    BeatRule::zero,        // graceD
    BeatRule::zero,        // graceE
    BeatRule::zero,        // graceHiA
    BeatRule::zero,        // strike
    BeatRule::zero,        // fullStrike
    BeatRule::zero,        // doubleStrike
    BeatRule::zero,        // freeGrace
    BeatRule::doubling,    // doubling
    BeatRule::zero,        // halfDoubling
    BeatRule::zero,        // highADoubling
    BeatRule::lastOnBeat,  // throwD
    BeatRule::lastOnBeat,  // closeThrowD
    BeatRule::allBefore,   // grip
    BeatRule::lastOnBeat,  // taorluath
    BeatRule::firstD,      // darado
    BeatRule::zero,        // birl
    BeatRule::one,         // birl4
    BeatRule::zero,        // birl5
    BeatRule::allBefore,   // gde
};

std::size_t row(Pitch p) { return static_cast<std::size_t>(rawValue(p)); }

std::vector<Pitch> expand(const Template& t, Pitch p, std::optional<Pitch> after) {
    std::vector<Pitch> result;
    for (std::size_t i = 0; i < t.size; ++i) {
        switch (t.graces[i]) {
            case note:
                result.push_back(p);
                break;
            case strikeBelow:
                result.push_back(strikeGraces[row(p)]);
                break;
            case lead:
                result.push_back(after == Pitch::highG ? Pitch::highA : Pitch::highG);
                break;
            default:
                result.push_back(static_cast<Pitch>(t.graces[i]));
                break;
        }
    }
    return result;
}

const Template& pick(const StrikeRow& r, std::optional<Pitch> after) {
    if (!after) return r.withoutPrevious;
    return *after == Pitch::highA ? r.afterHighA : r.otherwise;
}

const Template& pick(const DoublingRow& r, std::optional<Pitch> after) {
    if (after == Pitch::highG) return r.afterHighG;
    if (after == Pitch::highA) return r.afterHighA;
    return r.plain;
}

const Template& pick(const SequenceRule& r, std::optional<Pitch> after) {
    return r.after && after == r.after ? r.whenAfter : r.otherwise;
}

}  // namespace

std::vector<Pitch> Ornaments::graces(Ornament o, Pitch pitch, std::optional<Pitch> after) {
    if (o == Ornament::fullStrike) return expand(pick(fullStrikes[row(pitch)], after), pitch, after);
    if (!allows(o, pitch)) return {};
    switch (o) {
        case Ornament::doubleStrike:
            return expand(pick(doubleStrikes[row(pitch)], after), pitch, after);
        case Ornament::doubling:
            return expand(pick(doublings[row(pitch)], after), pitch, after);
        case Ornament::halfDoubling:
            return expand(doublings[row(pitch)].afterHighG, pitch, after);
        case Ornament::highADoubling:
            return expand(doublings[row(pitch)].highA, pitch, after);
        default:
            break;
    }
    for (const SequenceRule& rule : sequenceRules)
        if (rule.ornament == o) return expand(pick(rule, after), pitch, after);
    return {};
}

std::vector<Pitch> Note::graces() const {
    std::vector<Pitch> result = Ornaments::graces(ornament, pitch, prevPitch);
    const bool belowHighG = rawValue(pitch) < rawValue(Pitch::highG);
    if (ornament == Ornament::strike && gracePitch && !result.empty()) {
        result = {*gracePitch};
    } else if (ornament == Ornament::freeGrace && gracePitch) {
        result = {*gracePitch};
        if (moreGraces) result.insert(result.end(), moreGraces->begin(), moreGraces->end());
    } else if (isHighGStrikeCase()) {
        // Choosing high A on this doubling cancels the strike altogether.
        result = gracePitch == Pitch::highA ? std::vector<Pitch>{} : std::vector<Pitch>{Pitch::f};
    } else if (ornament == Ornament::doubling && prevPitch == Pitch::highA && belowHighG) {
        // The half doubling; there is no high-A variant to choose.
    } else if (ornament == Ornament::doubling && gracePitch == Pitch::highA) {
        result = prevPitch == Pitch::highA ? std::vector<Pitch>{Pitch::highG}
                                           : Ornaments::graces(Ornament::highADoubling, pitch, std::nullopt);
    } else if ((ornament == Ornament::fullStrike || ornament == Ornament::doubleStrike) && gracePitch &&
               !result.empty()) {
        result.back() = *gracePitch;
    }
    if (offersDoubleStrikeChoice() && skipFirstGrace.value_or(false) && !result.empty())
        result.erase(result.begin());
    return result;
}

std::optional<std::int64_t> Note::beatIndex() const {
    const std::vector<Pitch> list = graces();
    switch (beatRules[static_cast<std::size_t>(ornament)]) {
        case BeatRule::allBefore:
            return std::nullopt;
        case BeatRule::zero:
            return 0;
        case BeatRule::one:
            return 1;
        case BeatRule::doubling:
            return pitch == Pitch::highG && list == std::vector<Pitch>{Pitch::highG, Pitch::f} ? 1 : 0;
        case BeatRule::lastOnBeat:
            return list.empty() ? 0 : static_cast<std::int64_t>(list.size()) - 1;
        case BeatRule::firstD: {
            const auto it = std::find(list.begin(), list.end(), Pitch::d);
            return it == list.end() ? 0 : static_cast<std::int64_t>(it - list.begin());
        }
    }
    return std::nullopt;
}

}  // namespace skerrowin
