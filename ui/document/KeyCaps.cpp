#include "ui/document/KeyCaps.h"

#include <QFontMetricsF>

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

std::optional<PaletteCell> KeyCaps::icon(char key) {
    const std::optional<KeyCommand> found = command(key);
    if (!found || found->kind != KeyCommand::Kind::valueKey) return std::nullopt;
    const std::optional<ValueKey> digit = EntryKeys::valueKey(found->step);
    if (!digit) return std::nullopt;
    PaletteCell cell{};
    switch (digit->action) {
        case ValueKeyAction::value:
            cell.icon = CellIcon::glyph;
            cell.code = PaletteCells::valueGlyph(digit->value);
            break;
        case ValueKeyAction::dot:
            cell.icon = CellIcon::glyph;
            cell.code = PaletteCells::augmentationDot;
            break;
        case ValueKeyAction::freeGrace:
            cell.icon = CellIcon::grace;
            break;
        case ValueKeyAction::tie:
            cell.icon = CellIcon::tie;
            break;
        case ValueKeyAction::triplet:
            cell.icon = CellIcon::triplet;
            break;
    }
    return cell;
}

KeyCaps::FittedName KeyCaps::fitName(const QString& name, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    const double needed = metrics.horizontalAdvance(name);
    if (needed <= width) return {name, 1};
    if (needed * smallestNameScale <= width) return {name, width / needed};
    return {metrics.elidedText(name, Qt::ElideRight, width / smallestNameScale), smallestNameScale};
}

}  // namespace skerrowin
