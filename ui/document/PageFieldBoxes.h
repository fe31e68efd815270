#pragma once

#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <optional>

#include "engraving/PageTexts.h"

namespace skerrowin {

// The boxes in which a click opens the editor of a page text, in layout units
// of one page. Each box is 28 high around its text's anchor (drag offset
// included) and 320 (title) or 170 (the others) wide, starting at the anchor
// of a left-aligned text, ending at that of a right-aligned one and centred
// on the title's.
namespace PageFieldBoxes {

inline constexpr double height = 28;
double width(PageTextField field);

// layoutWidth: the layout's width; pageHeight: the page height in layout units.
QRectF box(PageTextField field, const Score& score, double layoutWidth, double pageHeight);

// The first field offered on `page` whose box holds the point (left and top
// edges inside, right and bottom edges outside): the head texts on the first
// page, the footers on every page while they are on.
std::optional<PageTextField> fieldAt(QPointF pageRelative, std::int64_t page, const Score& score,
                                     double layoutWidth, double pageHeight);

}  // namespace PageFieldBoxes

}  // namespace skerrowin
