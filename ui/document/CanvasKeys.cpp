/*
 * Maps key presses on the score pages to store operations in two steps: a press becomes a
 * KeyCommand, and the command is run on the store. Keys known by their Qt code are tried first,
 * then the typed character. handle() joins the steps and tells its caller whether the press was
 * used. command() reads nothing but the press, so it can also be asked what a key would do without
 * a store.
 */
#include "ui/document/CanvasKeys.h"

#include "store/ScoreStore.h"

namespace skerrowin::CanvasKeys {

namespace {

using Kind = KeyCommand::Kind;

// Looks at Shift alone, and only for left and right. Other modifiers and the repeat flag are
// ignored, so a held arrow keeps moving.
std::optional<KeyCommand> namedKey(const KeyPress& press) {
    const bool shift = press.modifiers.testFlag(Qt::ShiftModifier);
    switch (press.key) {
        case Qt::Key_Space:
            return KeyCommand{Kind::togglePlay};
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            return KeyCommand{Kind::deleteSelected};
        case Qt::Key_Up:
            return KeyCommand{Kind::raise};
        case Qt::Key_Down:
            return KeyCommand{Kind::lower};
        case Qt::Key_Left:
            return KeyCommand{shift ? Kind::nudge : Kind::moveSelection, -1};
        case Qt::Key_Right:
            return KeyCommand{shift ? Kind::nudge : Kind::moveSelection, 1};
        default:
            return std::nullopt;
    }
}

// A letter or digit typed alone: the first character of the key's text.
std::optional<KeyCommand> typedKey(const KeyPress& press) {
    if (press.autoRepeat || press.text.isEmpty()) return std::nullopt;
    // Keypad digits carry the keypad flag, which no one holds down.
    if ((press.modifiers & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
    const char16_t first = press.text.front().unicode();
    // Declined before the narrowing to char, which would drop the high byte and turn U+0141 into
    // 'A'.
    if (first >= 0x80) return std::nullopt;
    const auto c = static_cast<char>(first);
    // Caps Lock gives capitals without a modifier flag, so a 'G' that gets this far is looked up
    // as 'g'.
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (const std::optional<Ornament> ornament = Ornaments::forKey(lower))
        return KeyCommand{Kind::ornament, 0, *ornament};
    if (c >= '0' && c <= '9') return KeyCommand{Kind::valueKey, c - '0'};
    return std::nullopt;
}

}  // namespace

std::optional<KeyCommand> command(const KeyPress& press) {
    // Space, delete and the arrows never reach the letter and digit rows.
    if (const std::optional<KeyCommand> named = namedKey(press)) return named;
    return typedKey(press);
}

void perform(const KeyCommand& command, ScoreStore& store) {
    switch (command.kind) {
        case Kind::togglePlay:
            store.togglePlay();
            return;
        case Kind::deleteSelected:
            store.deleteSelected();
            return;
        case Kind::raise:
            // One press does one of the two: the pitch moves only when no ending was lifted.
            if (!store.liftSelectedEnding(2)) store.movePitch(1);
            return;
        case Kind::lower:
            if (!store.liftSelectedEnding(-2)) store.movePitch(-1);
            return;
        case Kind::nudge:
            store.nudgeSelected(static_cast<double>(command.step));
            return;
        case Kind::moveSelection:
            store.moveSelection(command.step);
            return;
        case Kind::ornament:
            store.setOrnament(command.ornament);
            return;
        case Kind::valueKey:
            store.pressValueKey(command.step);
            return;
    }
}

bool handle(const KeyPress& press, ScoreStore& store) {
    if (store.isEditingText()) return false;
    const std::optional<KeyCommand> found = command(press);
    if (!found) return false;
    perform(*found, store);
    return true;
}

}  // namespace skerrowin::CanvasKeys
