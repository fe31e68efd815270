#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/ScoreStore.h"

namespace skerrowin {

// The document window's toolbar items, in their order; a divider stands
// between playback and open.
enum class ToolbarItem : std::int8_t {
    keys,
    newTune,
    closeTune,
    undo,
    copy,
    paste,
    addMeasure,
    addSystem,
    addPickup,
    measuresPerSystem,
    textMenu,
    notationSize,
    staffSpacing,
    topMargin,
    orientation,
    playback,
    open,
    save,
    exportPdf,
    print,
};

// Which of the windows that the toolbar toggles are open.
struct ToolbarWindows {
    bool keysOpen = false;
    bool setupOpen = false;
    bool playbackOpen = false;
};

// An item's icon: a Lucide symbol, or the drawn measure with its inner
// barlines (x in icon points), in the colour of its state.
struct ToolbarIcon {
    enum class Colour : std::int8_t { label, red, green };
    std::string_view symbol;
    Colour colour = Colour::label;
    bool measure = false;
    std::vector<double> innerBars;

    bool operator==(const ToolbarIcon&) const = default;
};

// One entry of the text or notation-size menu: its label (translated, with
// the check-mark prefix when it shows the current choice) and what it does.
struct ToolbarMenuEntry {
    enum class Kind : std::int8_t { divider, systemFont, font, bold, italic, size, reset, zoom };
    Kind kind = Kind::divider;
    std::string label;
    std::string font;  // font
    double value = 0;  // size (points), zoom (the score's zoom)
    bool inSizeMenu = false;

    bool operator==(const ToolbarMenuEntry&) const = default;
};

// The toolbar as plain functions of the store and the open windows; texts
// in the interface language given.
namespace ToolbarItems {

const std::array<ToolbarItem, 20>& all();
// The Italian title (a key of the translation table).
std::string_view title(ToolbarItem item);
std::string tooltip(ToolbarItem item, const ScoreStore& store, const ToolbarWindows& windows,
                    std::string_view language);
bool enabled(ToolbarItem item, const ScoreStore& store);
ToolbarIcon icon(ToolbarItem item, const ScoreStore& store, const ToolbarWindows& windows);
// The item shows a drawn measure (34 × 24) rather than a symbol.
bool drawsMeasure(ToolbarItem item);

// The score's zoom as a whole percentage of the standard size (zoom 0.75),
// halves away from zero; 0 for a zoom that is not a finite number.
int notationPercent(double zoom);
std::vector<ToolbarMenuEntry> notationMenu(const ScoreStore& store, std::string_view language);
// The text menu for the style shown (none: only the fonts); `fonts` are the
// families offered, in order.
std::vector<ToolbarMenuEntry> textMenu(const std::optional<ActiveTextStyle>& style,
                                       const std::vector<std::string>& fonts, std::string_view language);
// The title of the size submenu.
std::string sizeMenuTitle(const ActiveTextStyle& style, std::string_view language);

// The items that act on the store alone: each calls its store operation or
// raises its dialog flag. False, doing nothing, for the items the window
// carries out (window toggles, closing, opening, exporting, printing) and for
// the menus.
bool trigger(ToolbarItem item, ScoreStore& store);
// Applies a menu entry through the store.
void choose(const ToolbarMenuEntry& entry, ScoreStore& store);

}  // namespace ToolbarItems

}  // namespace skerrowin
