#pragma once

#include <string>
#include <vector>

#include "model/Ornament.h"

namespace skerrowin {

class ScoreStore;

// One choice of the note-choice menu: the store operation it calls, with
// its argument.
struct NoteChoice {
    enum class Operation : std::int8_t { gracePitch, ornament, doubleStrikeSkip, doublingHiA };
    Operation operation = Operation::ornament;
    Pitch pitch = Pitch::lowG;           // setGracePitch
    Ornament ornament = Ornament::none;  // setOrnament
    bool flag = false;                   // setDoubleStrikeChoice(skip:), setDoublingChoice(hiA:)

    bool operator==(const NoteChoice&) const = default;
};

struct NoteChoiceEntry {
    // Shown through Translations::translate (pitch names and most
    // embellishment names read the same in both languages).
    std::string text;
    NoteChoice choice;
};

// One picker of the menu: its (hidden) label, its entries in order and the
// choice shown as made, which may match no entry (an unset gracenote pitch
// shows high G).
struct NoteChoicePicker {
    enum class Kind : std::int8_t { gracenote, birl, doubleStrike, doubling };
    Kind kind = Kind::gracenote;
    std::string label;
    std::vector<NoteChoiceEntry> entries;
    NoteChoice shown;
};

// The note-choice menu as data, for the embellishment row and the self-test
// modes alike: the pickers offered for the store's menu note and input
// embellishment, and what choosing an entry does.
namespace NoteChoiceMenu {

// The pickers offered now, in row order: the gracenote of a strike on D, the
// birl form, the double strike's first gracenote, the doubling's high A.
std::vector<NoteChoicePicker> pickers(const ScoreStore& store);
// Calls the store operation of the choice.
void choose(ScoreStore& store, const NoteChoice& choice);

}  // namespace NoteChoiceMenu

}  // namespace skerrowin
