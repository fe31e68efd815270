/*
 * Turns the ornaments' table templates into actual gracenotes and applies the choices stored on a
 * note. Ornaments::graces checks the pitch rule, picks a template by the previous pitch and
 * expands it. Note::graces starts from that list and overrides or trims it, and Note::beatIndex
 * works from the finished result. Both Note methods read prevPitch, so it must be up to date
 * before they are called.
 */
#include <algorithm>
#include <array>

#include "model/EmbellishmentTable.h"
#include "model/Note.h"

// The gracenote sequences of the embellishments (their templates are in the
// embellishment table) and the choices a note adds on top.

namespace skerrowin {

namespace {

using Ornaments::Grace;
using Ornaments::GraceChoice;
using Ornaments::GraceTemplate;

// The strike grace of each pitch, by raw value.
constexpr std::array<Pitch, 9> strikeGraces{Pitch::lowA, Pitch::lowG, Pitch::lowG, Pitch::lowG, Pitch::c,
                                            Pitch::lowA, Pitch::e,    Pitch::f,    Pitch::highG};

std::size_t indexOf(Pitch p) { return static_cast<std::size_t>(rawValue(p)); }

std::vector<Pitch> expand(const GraceTemplate& t, Pitch p, std::optional<Pitch> after) {
    std::vector<Pitch> result;
    result.reserve(t.size);
    for (std::size_t i = 0; i < t.size; ++i) {
        switch (t.graces[i]) {
            case Grace::note:
                result.push_back(p);
                break;
            case Grace::strikeBelow:
                result.push_back(strikeGraces[indexOf(p)]);
                break;
            case Grace::lead:
                result.push_back(after == Pitch::highG ? Pitch::highA : Pitch::highG);
                break;
            default:
                // Fixed graces share Pitch's numbering, so the cast is exact: Grace::D and
                // Pitch::d are both 4. Reordering either enumeration alone would give wrong
                // pitches.
                result.push_back(static_cast<Pitch>(t.graces[i]));
                break;
        }
    }
    return result;
}

const GraceTemplate& pick(const GraceChoice& c, std::optional<Pitch> after) {
    // Must come first: unused slots of c.after are empty, and an absent previous pitch would
    // compare equal to one and select its unset template.
    if (!after) return c.withoutPrevious;
    for (std::size_t k = 0; k < c.after.size(); ++k)
        if (c.after[k] == after) return c.whenAfter[k];
    return c.otherwise;
}

}  // namespace

std::vector<Pitch> Ornaments::graces(Ornament o, Pitch pitch, std::optional<Pitch> after) {
    const Embellishment& r = Ornaments::row(o);
    // The pitch rule; the full strike on E, F and high G is decided by its table alone.
    if (!r.rule.leadFromAbove && !contains(r.rule.pitches, pitch)) return {};
    return expand(pick(r.sequence.on(pitch), after), pitch, after);
}

std::vector<Pitch> Note::graces() const {
    std::vector<Pitch> result = Ornaments::graces(ornament, pitch, prevPitch);
    const bool belowHighG = rawValue(pitch) < rawValue(Pitch::highG);
    // An empty list means the pitch rule refused the strike, and a chosen pitch must not bring it
    // back.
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
        // With high A before, only a high A note gets here, since the two branches above took the
        // lower pitches; it gets a single high G.
        result = prevPitch == Pitch::highA ? std::vector<Pitch>{Pitch::highG}
                                           : Ornaments::graces(Ornament::highADoubling, pitch, std::nullopt);
    } else if ((ornament == Ornament::fullStrike || ornament == Ornament::doubleStrike) && gracePitch &&
               !result.empty()) {
        result.back() = *gracePitch;
    }
    // Runs after the replacement above and only while the choice is offered, so a skipFirstGrace
    // set for another previous pitch has no effect.
    if (offersDoubleStrikeChoice() && skipFirstGrace.value_or(false) && !result.empty())
        result.erase(result.begin());
    return result;
}

std::optional<std::int64_t> Note::beatIndex() const {
    const std::vector<Pitch> list = graces();
    switch (Ornaments::row(ornament).beat) {
        case Ornaments::BeatRule::allBefore:
            return std::nullopt;
        case Ornaments::BeatRule::zero:
            return 0;
        case Ornaments::BeatRule::one:
            return 1;
        case Ornaments::BeatRule::doubling:
            // Compares the finished list: after high A this doubling is [f] or empty, and the
            // index is 0.
            return pitch == Pitch::highG && list == std::vector<Pitch>{Pitch::highG, Pitch::f} ? 1 : 0;
        case Ornaments::BeatRule::lastOnBeat:
            return list.empty() ? 0 : static_cast<std::int64_t>(list.size()) - 1;
        case Ornaments::BeatRule::firstD: {
            const auto it = std::find(list.begin(), list.end(), Pitch::d);
            // The position of the first D equals the number of gracenotes before it: [low G, d, c]
            // gives 1, and a list without D gives 0.
            return it == list.end() ? 0 : static_cast<std::int64_t>(it - list.begin());
        }
    }
    return std::nullopt;
}

}  // namespace skerrowin
