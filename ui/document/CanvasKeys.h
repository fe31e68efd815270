#pragma once

#include <QString>
#include <Qt>
#include <cstdint>
#include <optional>

#include "model/Ornament.h"

namespace skerrowin {

class ScoreStore;

// The keys of the score pages, as one table of plain functions: a key press
// described by its Qt key, text, modifiers and repeat flag, and the store
// operation it stands for.
struct KeyPress {
    int key = 0;  // Qt::Key
    QString text;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat = false;
};

struct KeyCommand {
    enum class Kind : std::int8_t {
        togglePlay,      // space
        deleteSelected,  // backspace, forward delete
        raise,           // up: lift the selected ending by 2, else the note's pitch up
        lower,           // down: the same downwards
        nudge,           // Shift + left/right: the selected note by `step`
        moveSelection,   // left/right: the selection by `step`
        ornament,        // an embellishment letter
        valueKey,        // a digit
    };
    Kind kind = Kind::togglePlay;
    std::int64_t step = 0;  // -1 or +1 for nudge and moveSelection; the digit of valueKey
    Ornament ornament = Ornament::none;

    bool operator==(const KeyCommand&) const = default;
};

namespace CanvasKeys {

// The command of a key press; nothing for a key the pages decline. Letters
// and digits count only when pressed without any modifier and not repeated
// (the numeric keypad counts as no modifier); the other keys repeat.
std::optional<KeyCommand> command(const KeyPress& press);

// Runs the command on the store.
void perform(const KeyCommand& command, ScoreStore& store);

// The whole key handler: declines every key while a text is being edited on
// a page, else performs the key's command. True when the key was handled.
bool handle(const KeyPress& press, ScoreStore& store);

}  // namespace CanvasKeys

}  // namespace skerrowin
