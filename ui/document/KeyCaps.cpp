#include "ui/document/KeyCaps.h"

#include "model/Translations.h"
#include "store/EntryKeys.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin {

KeyPress KeyCaps::press(char key) {
    const char upper = key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key;
    // Qt's key codes of letters and digits are their upper-case characters.
    return KeyPress{static_cast<int>(upper), QString(QChar::fromLatin1(key)), Qt::NoModifier, false};
}

std::optional<KeyCommand> KeyCaps::command(char key) { return CanvasKeys::command(press(key)); }

QString KeyCaps::label(char key) {
    const std::optional<KeyCommand> found = command(key);
    if (!found || found->kind != KeyCommand::Kind::ornament) return {};
    return QString::fromStdString(Translations::translate(Ornaments::italianTitle(found->ornament)));
}

bool KeyCaps::pressed(char key, const ScoreStore* store) {
    if (store == nullptr) return false;
    const std::optional<KeyCommand> found = command(key);
    if (!found) return false;
    switch (found->kind) {
        case KeyCommand::Kind::valueKey:
            if (const std::optional<ValueKey> digit = EntryKeys::valueKey(found->step))
                return EntryKeys::inForce(*store, *digit);
            return false;
        case KeyCommand::Kind::ornament:
            return found->ornament == store->input.inputOrnament();
        default:
            return false;
    }
}

bool KeyCaps::click(char key, ScoreStore& store) { return CanvasKeys::handle(press(key), store); }

}  // namespace skerrowin
