#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/StoreTypes.h"

namespace skerrowin {

class ScoreStore;

// One entry of the text or the notation-size submenu, the same in the Tools
// menu and on the toolbar: its label (translated, with the check-mark prefix
// when it shows the current choice) and what choosing it sets.
struct MenuChoice {
    // `sizes` is the title of the size submenu; the `size` entries after it
    // belong to that submenu.
    enum class Kind : std::uint8_t { divider, systemFont, font, bold, italic, sizes, size, reset, zoom };
    Kind kind = Kind::divider;
    std::string label;
    bool checked = false;
    // font: the family.
    std::string font;
    // size: points; zoom: the score's zoom.
    double value = 0;

    bool operator==(const MenuChoice&) const = default;
};

namespace CommandChoices {

// The check-mark prefix of a current choice.
inline constexpr std::string_view checkMark = "\u2713 ";

// The text sizes in points and the notation sizes in per cent, menu order.
const std::vector<int>& textSizes();
const std::vector<int>& notationSizes();

// The notation size a zoom shows: zoom / standard zoom × 100, rounded half
// away from zero; nothing for a zoom that is not a finite number of
// sensible size.
std::optional<int> notationPercent(double zoom);
double zoomOf(int percent);

// The notation-size choices for `store` (without one the standard size is
// current), and the toolbar's help text with the current percentage ("–"
// where there is none).
std::vector<MenuChoice> notation(const ScoreStore* store, std::string_view language);
std::string notationHelp(const ScoreStore* store, std::string_view language);

// The text submenu: the system font and `fonts`, and while a style is
// active its bold, italic, sizes and reset. Without a style no font is
// current.
std::vector<MenuChoice> text(const std::optional<ActiveTextStyle>& style, const std::vector<QString>& fonts,
                             std::string_view language);

// Applies a choice to `store`; a toggle turns the flag it showed.
void choose(const MenuChoice& choice, ScoreStore& store);

}  // namespace CommandChoices

}  // namespace skerrowin
