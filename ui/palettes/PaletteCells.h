#pragma once

#include <QSize>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Measure.h"

class QPainter;

namespace skerrowin {

class ScoreStore;

// How a palette cell looks for a store: highlighted on the accent tint,
// pressable, drawn faint (at 30 % opacity).
struct CellLook {
    bool selected = false;
    bool enabled = true;
    bool dimmed = false;

    bool operator==(const CellLook&) const = default;
};

// What a palette cell draws: a Lucide symbol, or one of the drawn icons.
enum class CellIcon : std::int8_t { symbol, glyph, grace, tie, triplet, barline, openRepeat, closeRepeat };

// One button of a palette, as data: its tooltip (an Italian key of the
// translation table), its size in device-independent pixels, how it looks
// for a store and the one store operation it calls when pressed.
struct PaletteCell {
    std::string_view help;
    QSize size;
    CellIcon icon = CellIcon::symbol;
    // The Lucide symbol name (symbol), the music-font code point (glyph),
    // the barline drawn (barline).
    std::string_view symbol{};
    char32_t code = 0;
    Barline barline = Barline::single;
    // Repeat cells stand on no tinted background and are never selected.
    bool framed = true;
    // A divider stands before the cell (the repeat signs of the barline palette).
    bool dividerBefore = false;
    std::function<CellLook(const ScoreStore&)> look{};
    std::function<void(ScoreStore&)> press{};
};

// The cells of the three palettes, in their order: tools (select, note,
// eraser), values (six values, dot, free gracenote, tie, triplet) and
// barlines (single, double, dashed, final, open and close repeat).
namespace PaletteCells {

std::vector<PaletteCell> tools();
std::vector<PaletteCell> values();
std::vector<PaletteCell> barlines();

// The barline that every selected measure shows (its own, else final for
// the last measure, else single); none without a selected measure or when
// two differ.
std::optional<Barline> currentBarline(const ScoreStore& store);

// The Italian name of a note value ("Semibreve" ... "Biscroma").
std::string_view valueName(Value value);

// The music-font sign of a value's cell (the SMuFL single note, stem up) and
// of the dot's cell.
char32_t valueGlyph(Value value);
inline constexpr char32_t augmentationDot = 0xE1FC;

}  // namespace PaletteCells

}  // namespace skerrowin
