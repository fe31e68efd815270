#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <cstddef>
#include <optional>
#include <vector>

#include "engraving/Pagination.h"

namespace skerrowin {

// The pages of a tune as the document window shows them: a centred column of
// A4 pages, 24 points apart, 20 points of padding on every side, drawn at one
// view scale. Converts the window's view points into the layout units of the
// tune. Content coordinates are those of the whole column (origin at its top
// left corner); view points of a page have their origin at that page's top
// left corner and are scaled by the view scale. Plain data, no widget.
struct PageColumn {
    static constexpr double gap = 24;      // between two pages, view points
    static constexpr double padding = 20;  // around the column, view points
    static constexpr double minimumScale = 0.5;
    static constexpr double maximumScale = 1.5;
    // The notation area's offset from the page's top left corner, points.
    static constexpr QPointF notationOrigin{20, 10};

    PageFrame frame;  // page size and the usable notation size (zoom)
    std::vector<LayoutPage> pages;
    double scale = 1;  // view points per page point
    double contentWidth = 0;

    // (availableWidth - 40) / pageWidth, limited to 0.5 ... 1.5; a width that
    // is not a number gives the smallest scale.
    static double viewScale(double availableWidth, double pageWidth);
    // The column of `pages` (never empty: Pagination gives at least one) in
    // a view `availableWidth` wide.
    static PageColumn make(const PageFrame& frame, std::vector<LayoutPage> pages, double availableWidth);

    QSizeF pageSize() const;     // view points
    QSizeF contentSize() const;  // view points, at least availableWidth wide
    // The page's rectangle in content coordinates; empty for an index past the end.
    QRectF pageRect(std::size_t page) const;
    // The page whose rectangle holds the content point.
    std::optional<std::size_t> pageAt(QPointF content) const;
    // The page's y offset in layout units (0 for an index past the end).
    double pageOffset(std::size_t page) const;

    // A view point of page `page` in layout units of the whole tune:
    // ((v.x / scale - 20) / zoom, (v.y / scale - 10) / zoom + page offset).
    QPointF layoutPoint(std::size_t page, QPointF view) const;
    // The same point in layout units of its page alone (no page offset).
    QPointF pageRelativePoint(QPointF view) const;
    // The inverse of pageRelativePoint: a page-relative layout point in view
    // points of its page.
    QPointF viewPoint(QPointF pageRelative) const;
    // View points per layout unit: zoom x scale.
    double unitScale() const { return frame.zoom * scale; }
};

}  // namespace skerrowin
