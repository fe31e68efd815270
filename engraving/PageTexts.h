#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Score.h"

namespace skerrowin {

// The five fixed texts of a page: title, tune type and composer at the head
// of the first page, the two footers on every page while the footer is on.
enum class PageTextField : std::int8_t { title, tuneType, composer, footerLeft, footerRight };

// Placement, fonts and widths of the page texts, all pure functions of the
// score. Coordinates are layout units of one page (origin at the notation
// origin, y downwards); sizes and widths are points before zoom, measured at
// 72 dpi so that they never depend on the screen. Fonts need a QGuiApplication.
namespace PageTextFields {

inline constexpr std::array<PageTextField, 5> all{PageTextField::title, PageTextField::tuneType,
                                                  PageTextField::composer, PageTextField::footerLeft,
                                                  PageTextField::footerRight};

// The key in Score::textFonts / textStyles / textOffsets: the case name.
std::string_view key(PageTextField field);
std::optional<PageTextField> fromKey(std::string_view key);

// The score text the field shows; the second form for writing it.
const std::string& text(PageTextField field, const Score& score);
std::string& text(PageTextField field, Score& score);
// The Italian placeholder of an empty text ("Titolo", ...); translate before showing.
std::string_view placeholder(PageTextField field);

// Where the text stands: x, y of the anchor (plus the field's drag offset)
// and the alignment: -1 left edge, 0 centre, 1 right edge on the anchor;
// y is the vertical middle of the text line.
struct Anchor {
    double x = 0;
    double y = 0;
    int align = 0;
};
// width: the layout width of the page; pageHeight: the page height in layout units.
Anchor anchor(PageTextField field, double width, double pageHeight, const Score& score);

double size(PageTextField field, const Score& score);    // points; 22 title, else 12
bool isBold(PageTextField field, const Score& score);    // default: title only
bool isItalic(PageTextField field, const Score& score);  // default: tune type only

// The drawing font: the family of textFonts[key] (the system font when there
// is no entry or the name does not count as installed) at `size` points, or at
// size(field, score) when none is given; bold and italic by the rules above.
QFont font(PageTextField field, const Score& score, std::optional<double> size = std::nullopt);

// Width in points of the field's text on one line, or of its translated
// placeholder when the text is empty.
double textWidth(PageTextField field, const Score& score);

// The fields drawn on a page, in drawing order: the three head texts on page
// 0 only, then both footers on every page while score.footerEnabled.
std::vector<PageTextField> onPage(std::int64_t page, const Score& score);

// The font families the font menus may offer, in menu order.
inline constexpr std::array<std::string_view, 15> fontCandidates{
    "Helvetica Neue", "Arial",           "Avenir Next", "Futura",          "Gill Sans",
    "Optima",         "Times New Roman", "Georgia",     "Palatino",        "Baskerville",
    "Hoefler Text",   "Didot",           "Courier New", "Snell Roundhand", "Zapfino"};

// The candidate families that count as installed (TextMetrics::isInstalled),
// in candidate order, under the candidates' names; computed once per process.
const std::vector<QString>& fontChoices();

}  // namespace PageTextFields

// Size and font of a free text.
namespace FreeTexts {

inline constexpr double defaultSize = 14;   // points
inline constexpr double minimumWidth = 24;  // points

// The box (width, height) in points before zoom: the one-line text width but
// at least 24; height = the font's ascent + descent + 2, whatever the text.
QSizeF textSize(const FreeText& text);
// The box the editor frames and hits, in layout units of its page: 4 wider
// than textSize on either side, 2 taller above and below, around the text's
// left end x and middle y.
QRectF box(const FreeText& text);
// Whether the point lies in box(text): its left and top edges count, its
// right and bottom edges do not.
bool boxContains(const FreeText& text, QPointF point);
// The drawing font at scale x (style size, 14 when none).
QFont font(const FreeText& text, double scale);

}  // namespace FreeTexts

// Text measurement at 72 dpi, shared by the page texts and free texts.
namespace TextMetrics {

// The family of that name at `size` points when it counts as installed, else
// the system font (DejaVu Sans here); then bold and italic as asked. Sizes are limited to 1 to
// 1000 points; one that is not a number gives 1.
QFont font(const std::optional<std::string>& family, double size, bool bold, bool italic);
// Whether a family counts as installed: a font has exactly this name, or
// fontconfig serves the name through an alias (the metric-compatible
// families: Arial as Liberation Sans, Palatino as P052), not with the font
// that it gives a name it does not know (the default, or the default serif,
// cursive... font).
bool isInstalled(const QString& family);
// Advance width of a one-line text, points.
double width(const QFont& font, const QString& text);
// Ascent + descent of the font, points.
double lineHeight(const QFont& font);

}  // namespace TextMetrics

}  // namespace skerrowin
