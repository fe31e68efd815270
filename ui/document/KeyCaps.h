#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <string_view>

#include "ui/document/CanvasKeys.h"
#include "ui/palettes/PaletteCells.h"

namespace skerrowin {

class ScoreStore;

// The key caps of the keyboard palette as plain functions. What a cap shows
// comes from the pages' own key table (CanvasKeys), so the palette can never
// disagree with the keys it pictures; the caps only show, they do nothing.
namespace KeyCaps {

// The digit row, left to right.
inline constexpr std::string_view numberRow = "1234567890";

// A row of letter caps, set in by `offset` times a cap and its gap.
struct LetterRow {
    double offset = 0;
    std::string_view keys;
};
inline constexpr std::array<LetterRow, 3> letterRows{{{0, "qwert"}, {0.25, "asdfg"}, {0.75, "zxcvbn"}}};

// The press of the cap's key, typed alone, as the pages receive it.
KeyPress press(char key);
// What typing the key does on the pages; nothing for a key they decline.
std::optional<KeyCommand> command(char key);
// The translated name of the embellishment a letter chooses; empty for a
// key that chooses none.
QString label(char key);
// The cap is drawn pressed: a digit whose choice is in force (1-6 the value,
// 7 the dot, 8 the free gracenote, 9 the tie, 0 the triplet), a letter whose
// embellishment is the chosen one. Nothing is pressed without a store.
bool pressed(char key, const ScoreStore* store);
// The value palette's icon that a digit cap shows: the value, the dot, the
// free gracenote, the tie or the triplet of its key. Nothing for a letter.
std::optional<PaletteCell> icon(char key);

// A letter cap: its letter at the top, 10.5 pixels high (the 11-pixel
// font, scaled), and under it, 2 pixels apart, the name in the 11-pixel
// medium font; 5 pixels of padding inside the cap's face all round.
inline constexpr double letterScale = 10.5 / 11;
inline constexpr double capPadding = 5;
inline constexpr double nameSpacing = 2;
QFont letterFont();
QFont nameFont();
// The box under the letter that the name may fill, in a cap's `face`.
QRectF nameBox(const QRectF& face);

// A letter cap's name in a box of `room` in `font`: broken at spaces onto as
// many lines as the box holds, at full size when they hold it, else shrunk
// (`scale`, down to 80 %) until they do, else at 80 % with its last line cut
// by an ellipsis. A line is `font`'s height (times `scale`) high.
struct FittedName {
    QStringList lines;
    double scale = 1;
};
FittedName fitName(const QString& name, const QFont& font, QSizeF room);
inline constexpr double smallestNameScale = 0.8;

}  // namespace KeyCaps

}  // namespace skerrowin
