#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "model/Ornament.h"

// One row per embellishment: its name, menu place and key, where it may
// stand, its gracenote sequence, how the layout spaces its gracenotes and how
// playback times them. Everything that asks about an embellishment reads its
// row through Ornaments::row; the functions of Ornament.h answer from it.
namespace skerrowin::Ornaments {

// A set of pitches, one bit per raw value.
using PitchSet = std::uint16_t;

constexpr PitchSet bit(Pitch p) { return static_cast<PitchSet>(1u << rawValue(p)); }

constexpr PitchSet span(Pitch from, Pitch to) {
    PitchSet set = 0;
    for (int raw = rawValue(from); raw <= rawValue(to); ++raw) set |= static_cast<PitchSet>(1u << raw);
    return set;
}

inline constexpr PitchSet every = span(Pitch::lowG, Pitch::highA);
inline constexpr PitchSet nothing = 0;

constexpr PitchSet allBut(Pitch p) { return every & static_cast<PitchSet>(~bit(p)); }

constexpr bool contains(PitchSet set, Pitch p) { return (set & bit(p)) != 0; }

// Where an embellishment may stand: the pitches it may be played on and the
// melody notes it may follow.
struct Rule {
    PitchSet pitches;
    PitchSet previous;       // previous pitches accepted
    bool withoutPrevious;    // accepted on the first note of a section
    bool previousSamePitch;  // the strike: the previous note has the same pitch
    bool leadFromAbove;      // the full strike: on E, F and high G it needs a lead from
                             // above, decided apart from the pitch rule (rule and sequence)
};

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

// A sequence of at most five gracenotes.
struct GraceTemplate {
    std::array<Grace, 5> graces{};
    std::size_t size = 0;
    constexpr GraceTemplate() = default;
    constexpr GraceTemplate(std::initializer_list<Grace> list) {
        for (Grace g : list) graces[size++] = g;
    }
};

// The sequence of an embellishment on one pitch, by the melody note before
// it: a previous pitch named in `after` takes its own sequence, any other
// takes `otherwise`, and no previous note takes `withoutPrevious`.
struct GraceChoice {
    GraceTemplate otherwise;
    GraceTemplate withoutPrevious;
    std::array<std::optional<Pitch>, 2> after{};
    std::array<GraceTemplate, 2> whenAfter{};
};

// One choice per pitch, indexed by raw value.
using ChoicesByPitch = std::array<GraceChoice, 9>;

// An embellishment's gracenote sequence: one choice whatever the pitch, or
// one per pitch.
struct GraceSequence {
    GraceChoice any;
    const ChoicesByPitch* byPitch = nullptr;

    constexpr GraceSequence(GraceChoice choice) : any(choice) {}
    constexpr GraceSequence(const ChoicesByPitch& table) : byPitch(&table) {}
    constexpr const GraceChoice& on(Pitch p) const {
        return byPitch ? (*byPitch)[static_cast<std::size_t>(rawValue(p))] : any;
    }
};

// How far before the head the layout sets the last gracenote.
enum class GraceSpacing : std::uint8_t {
    apart,     // single gracenotes and strikes: always the same distance
    doubling,  // a little closer when the last gracenote lies above the head
    byStep,    // the further above the head the last gracenote lies, the closer
};

// How many gracenotes sound before the beat (Note::beatIndex).
enum class BeatRule : std::uint8_t {
    allBefore,  // no beat index: every gracenote before the beat
    zero,
    one,
    doubling,    // 1 for the doubling [high G, F] on high G, else 0
    lastOnBeat,  // all but the last before the beat
    firstD,      // up to the first D
};

// What playback does beyond the beat rule.
struct PlayTreatment {
    bool holdsBeatGrace = false;          // the gracenote on the beat is held longer when
                                          // others sound before it (throws, high-G doubling)
    bool squeezedAfterShortNote = false;  // the grip: its gracenotes fit the room a short
                                          // note before it leaves
};

struct Embellishment {
    Ornament ornament;
    std::string_view name;          // the raw value, as documents write it
    std::string_view italianTitle;  // shown through Translations::translate; mostly the
                                    // instrument's own English terms, without table entry
    std::int8_t menuPosition;       // index in menuOrder; -1 when not in the menu
    char key;                       // keyboard letter; '\0' without one
    Rule rule;
    GraceSequence sequence;
    GraceSpacing spacing;
    BeatRule beat;
    PlayTreatment play;
};

// The row of an ornament; a value outside the enumeration gets the row of none.
const Embellishment& row(Ornament o);

}  // namespace skerrowin::Ornaments
