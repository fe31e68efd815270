#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/Ornament.h"
#include "model/Pitch.h"
#include "model/Uuid.h"

namespace skerrowin {

// One melody note. Plain value: copied on assignment, compared field by field
// (prevPitch included).
struct Note {
    Uuid id;
    Pitch pitch = Pitch::lowA;
    Value value = Value::quarter;
    bool dotted = false;
    Ornament ornament = Ornament::none;
    // The chosen gracenote pitch of a strike, a free gracenote or a high-A doubling.
    std::optional<Pitch> gracePitch;
    // Derived by Score::refreshContext(); never stored in documents.
    std::optional<Pitch> prevPitch;
    // Horizontal nudge in layout units; absent counts as 0.
    std::optional<double> dx;
    std::optional<bool> tied;
    std::optional<Uuid> triplet;
    // 1: first-time version, 2: second-time version, absent: both.
    std::optional<std::int64_t> variant;
    std::optional<bool> skipFirstGrace;
    std::optional<std::vector<Pitch>> moreGraces;

    Note() = default;
    // A new note with a fresh id and every optional field absent.
    Note(Pitch pitch, Value value, bool dotted = false, Ornament ornament = Ornament::none);

    // Length in 32nds; a dotted thirty-second counts 1.
    std::int64_t units() const;

    bool isTied() const { return tied.value_or(false); }

    // Choice tests of the embellishment rules.
    bool offersDoubleStrikeChoice() const;
    bool offersDoublingChoice() const;
    bool isHighGStrikeCase() const;
    bool doublingIsHalf() const;

    // The gracenotes drawn and played for this note, first first.
    std::vector<Pitch> graces() const;
    // How many gracenotes sound before the beat; absent means all of them.
    std::optional<std::int64_t> beatIndex() const;

    bool operator==(const Note&) const = default;
};

}  // namespace skerrowin
