#pragma once

#include <QFont>
#include <QString>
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

// A letter cap's name on one line `width` wide in `font`: at full size when
// it fits, else shrunk (`scale`, down to 80 %) until it fits, else at 80 %
// and cut at the end with an ellipsis.
struct FittedName {
    QString text;
    double scale = 1;
};
FittedName fitName(const QString& name, const QFont& font, double width);
inline constexpr double smallestNameScale = 0.8;

}  // namespace KeyCaps

}  // namespace skerrowin
