/*
 * Answers what the cap of a character key shows: a name for an ornament key, an icon for a digit,
 * and whether that choice is in force. Each answer sends the press that typing the character would
 * make through CanvasKeys::command, so the caps agree with the keys and need no table of their
 * own. nameBox() gives the room under the letter, and fitName() finds the line breaks and the size
 * at which a name fits such a room.
 */
#include "ui/document/KeyCaps.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "model/Translations.h"
#include "store/EntryKeys.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"
#include "ui/common/Theme.h"

namespace skerrowin {

// The code is upper case while the text stays as given: 'g' becomes code 71 with the text "g". No
// modifier and no repeat are set, as typedKey() would decline the press otherwise.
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
            // A digit without a value key has nothing to be in force and shows as not pressed.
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
    // The cases below set the icon and, for glyphs only, the code. The braces initialise the cell
    // so that the rest is not left indeterminate.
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

QFont KeyCaps::letterFont() { return Theme::font(11, QFont::DemiBold); }

QFont KeyCaps::nameFont() { return Theme::font(11, QFont::Medium); }

QRectF KeyCaps::nameBox(const QRectF& face) {
    const QRectF inside = face.adjusted(capPadding, capPadding, -capPadding, -capPadding);
    // With a padding of 4, a scaled letter height of 15 and a spacing of 2, the name starts 21
    // below the top of the face.
    const double below = QFontMetricsF(letterFont()).height() * letterScale + nameSpacing;
    return inside.adjusted(0, below, 0, 0);
}

namespace {

// `name` broken at its spaces into lines at most `width` wide, each as full
// as it can be; a word wider than that stands alone on a line too wide.
QStringList wrapped(const QString& name, const QFontMetricsF& metrics, double width) {
    QStringList lines;
    // Runs of spaces count as one, and an empty name gives no lines at all.
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + u' ' + word) <= width)
            lines.back() += u' ' + word;
        else
            lines << word;
    }
    return lines;
}

// Measures at full size and multiplies by the scale, so no font has to be made for each size
// tried: two lines of 14 at 0.9 need a height of 25.2.
bool holds(const QStringList& lines, const QFontMetricsF& metrics, QSizeF room, double scale) {
    if (static_cast<double>(lines.size()) * metrics.height() * scale > room.height()) return false;
    return std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
        return metrics.horizontalAdvance(line) * scale <= room.width();
    });
}

}  // namespace

KeyCaps::FittedName KeyCaps::fitName(const QString& name, const QFont& font, QSizeF room) {
    const QFontMetricsF metrics(font);
    // Full size first, then a hundredth smaller at a time: the largest size
    // whose lines the box holds.
    const auto smallest = static_cast<int>(std::lround(smallestNameScale * 100));
    for (int percent = 100; percent >= smallest; --percent) {
        const double scale = percent / 100.0;
        // The words are measured at full size, so the room is divided by the scale: 60 wide at 0.8
        // takes a line of 75. A smaller size can need fewer lines, which is why the name is
        // wrapped again each time.
        QStringList lines = wrapped(name, metrics, room.width() / scale);
        if (holds(lines, metrics, room, scale)) return {std::move(lines), scale};
    }
    // At the smallest size: the lines the box holds, the text left over
    // going onto the last of them, and each line cut where it is too wide.
    const double width = room.width() / smallestNameScale;
    // A height of 30 with lines of 14 at 0.8 gives floor(30 / 11.2) = 2. The minimum of 1 keeps a
    // line even in a box lower than that, and keeps the index most - 1 below from going negative.
    const auto most = std::max<qsizetype>(
        1, static_cast<qsizetype>(std::floor(room.height() / (metrics.height() * smallestNameScale))));
    QStringList lines = wrapped(name, metrics, width);
    // With room for two lines, the lines "a", "b", "c" become "a" and "b c", so what does not fit
    // ends in an ellipsis instead of vanishing.
    if (lines.size() > most) {
        const QString rest = lines.mid(most - 1).join(u' ');
        lines = lines.mid(0, most - 1);
        lines << rest;
    }
    // Applies to each line, as a single long word can be too wide anywhere. A line that fits comes
    // back unchanged.
    for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, width);
    return {lines, smallestNameScale};
}

}  // namespace skerrowin
