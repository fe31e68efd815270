#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/Score.h"

namespace skerrowin {

// The rules that several note operations of the store share: the room in a
// measure after a change, the embellishment a note may carry after the
// previous pitch, the choices it then offers, and the G-D-E figure.
namespace NoteRules {

// The length the longest version of `notes` needs, in 32nds (valid triplets
// at two thirds); 0 for no notes.
std::int64_t neededUnits(const std::vector<Note>& notes);
// Whether measure m of the score can hold `notes`, the trial list of a change
// (the measure's notes as they would be afterwards). False for m out of range.
bool fits(const Score& score, std::int64_t m, const std::vector<Note>& notes);

// The embellishment `chosen` on a note of `pitch` after the previous pitch:
// the birl form that fits there, and whether the rules allow that form.
struct FittedOrnament {
    Ornament adjusted = Ornament::none;
    bool allowed = false;
};
FittedOrnament fitted(Ornament chosen, Pitch pitch, std::optional<Pitch> previous);

// Whether a note of `pitch` with the embellishment `o` after the previous
// pitch offers a choice in the note-choice menu: the gracenote of a strike on
// D, the doubling, the birl form (not after high A) or the first gracenote.
bool offersChoice(Ornament o, Pitch pitch, std::optional<Pitch> previous);
// Whether the gracenote pitch chosen for the next note applies to a note of
// `pitch` with the embellishment `o`: a strike on D, or a doubling.
bool takesInputGracePitch(Ornament o, Pitch pitch);

// The G-D-E figure stands on low G, low A, B and C.
bool takesGDE(Pitch pitch);
// The figure's three eighths on `pitch` with the G, D and E gracenotes, each
// with a fresh id and the given variant, every other optional field absent.
std::array<Note, 3> gdeFigure(Pitch pitch, std::optional<std::int64_t> variant);

// Removes the triplet mark `group` from every note of the score that has it.
void clearTriplet(Score& score, const Uuid& group);

}  // namespace NoteRules

}  // namespace skerrowin
