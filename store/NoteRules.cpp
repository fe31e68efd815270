/*
 * Answers what an edit must know before it touches the score: whether a trial list of notes fits
 * its measure, which form of an embellishment suits a pitch after the previous one, and whether
 * that leaves a choice open. The checks keep no state and only read their arguments, so callers
 * run them ahead of the snapshot. Only clearTriplet writes, into the score it is handed.
 */
#include "store/NoteRules.h"

#include <algorithm>

namespace skerrowin::NoteRules {

std::int64_t neededUnits(const std::vector<Note>& notes) {
    if (notes.empty()) return 0;
    // Versions are alternatives, so the longest counts and not their sum: lengths of 32 and 28
    // need 32.
    const std::vector<std::int64_t> versions = Measure::versionUnits(notes);
    return versions.empty() ? 0 : *std::max_element(versions.begin(), versions.end());
}

bool fits(const Score& score, std::int64_t m, const std::vector<Note>& notes) {
    if (m < 0 || static_cast<std::uint64_t>(m) >= score.measures.size()) return false;
    return neededUnits(notes) <= score.capacity(m);
}

FittedOrnament fitted(Ornament chosen, Pitch pitch, std::optional<Pitch> previous) {
    const Ornament adjusted = Ornaments::birlAdjusted(chosen, previous);
    return {adjusted, Ornaments::allows(adjusted, pitch, previous)};
}

bool offersChoice(Ornament o, Pitch pitch, std::optional<Pitch> previous) {
    // An absent previous pitch also differs from high A, so a birl with nothing before it offers
    // its choice.
    return takesInputGracePitch(o, pitch) || (Ornaments::isBirl(o) && previous != Pitch::highA) ||
           Ornaments::offersFirstGraceChoice(o, pitch, previous);
}

bool takesInputGracePitch(Ornament o, Pitch pitch) {
    return (pitch == Pitch::d && Ornaments::hasStrikeGrace(o)) || o == Ornament::doubling;
}

bool takesGDE(Pitch pitch) { return rawValue(pitch) <= rawValue(Pitch::c); }

std::array<Note, 3> gdeFigure(Pitch pitch, std::optional<std::int64_t> variant) {
    std::array<Note, 3> figure{Note(pitch, Value::eighth, false, Ornament::graceG),
                               Note(pitch, Value::eighth, false, Ornament::graceD),
                               Note(pitch, Value::eighth, false, Ornament::graceE)};
    for (Note& note : figure) note.variant = variant;
    return figure;
}

void clearTriplet(Score& score, const Uuid& group) {
    for (Measure& measure : score.measures)
        for (Note& note : measure.notes)
            if (note.triplet == group) note.triplet.reset();
}

}  // namespace skerrowin::NoteRules
