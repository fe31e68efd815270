#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/Note.h"
#include "model/Uuid.h"

namespace skerrowin {

// The closing barline of a measure; the raw value is the case name.
// `double` is a C++ keyword, hence `double_`.
enum class Barline : std::int8_t { single, double_, dashed, final };

std::string_view rawValue(Barline b);
// Exactly "single", "double", "dashed", "final".
std::optional<Barline> barlineFromRaw(std::string_view raw);

// One bar.
struct Measure {
    Uuid id;
    std::vector<Note> notes;
    bool repeatStart = false;
    bool repeatEnd = false;
    // 0: no ending bracket; n: under the n-th time bracket.
    std::int64_t ending = 0;
    std::optional<std::string> endingText;
    // Bracket lifts in points (0 to 150; absent counts as 0).
    std::optional<double> endingLift;
    std::optional<double> tailLift;
    bool breakAfter = false;
    // Capacity in 32nds of a pickup measure; absent for a full measure.
    std::optional<std::int64_t> pickup;
    std::optional<Barline> barline;

    Measure() = default;
    // A measure with a fresh id holding the given notes, everything else default.
    explicit Measure(std::vector<Note> notes);

    bool hasVersions() const;

    // Ids of the triplet groups that are valid in this list: exactly three
    // notes carrying the id, standing next to each other.
    static std::set<Uuid> validTriplets(const std::vector<Note>& notes);
    // Counted length of a list in 32nds (Durations::counted): valid triplets count two thirds.
    static std::int64_t plainUnits(const std::vector<Note>& notes);
    // One entry for a list without variants; else the lengths of version 1 and 2.
    static std::vector<std::int64_t> versionUnits(const std::vector<Note>& notes);
    // The notes without variant and those of the given version, in order.
    static std::vector<Note> notesOf(const std::vector<Note>& notes, std::int64_t version);

    // The note list the layout spaces: the notes, then copies of first-time
    // notes that fill the second-time area (fresh ids, variant 2).
    std::vector<Note> layoutNotes() const;
    // Keeps the first-time version as plain content; clears tailLift.
    void removeVariants();

    // The notes sounded on pass 1 or 2 (below 2: the first-time version),
    // with the triplet ids of invalid groups cleared.
    std::vector<Note> playNotes(std::int64_t pass) const;

    bool operator==(const Measure&) const = default;
};

}  // namespace skerrowin
