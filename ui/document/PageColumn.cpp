/*
 * Places equal-sized pages in a column and converts points between the content, view and layout
 * coordinates. make settles the scale and the content width once; the other methods derive their
 * results from these two and the frame, so a new window width calls for a new column.
 */
#include "ui/document/PageColumn.h"

#include <algorithm>
#include <cmath>

namespace skerrowin {

double PageColumn::viewScale(double availableWidth, double pageWidth) {
    const double scale = (availableWidth - 2 * padding) / pageWidth;
    // Tested first because std::clamp would hand a NaN back unchanged. An infinite width passes
    // and gives the largest scale.
    if (std::isnan(scale)) return minimumScale;
    return std::clamp(scale, minimumScale, maximumScale);
}

PageColumn PageColumn::make(const PageFrame& frame, std::vector<LayoutPage> pages, double availableWidth) {
    PageColumn column;
    column.frame = frame;
    column.pages = std::move(pages);
    column.scale = viewScale(availableWidth, frame.pageWidth);
    // Narrow pages stay centred in the whole width; wide ones scroll sideways.
    const double needed = frame.pageWidth * column.scale + 2 * padding;
    // With pages 600 wide and 300 available, the scale is held at 0.5 and 340 is needed, so the
    // content is wider than the view. An infinite width falls back to the needed one, which keeps
    // the page positions finite.
    column.contentWidth = std::isfinite(availableWidth) ? std::max(availableWidth, needed) : needed;
    return column;
}

QSizeF PageColumn::pageSize() const { return {frame.pageWidth * scale, frame.pageHeight * scale}; }

QSizeF PageColumn::contentSize() const {
    const auto count = static_cast<double>(pages.size());
    // The maximum keeps an empty column from counting a negative gap.
    const double height = 2 * padding + count * pageSize().height() + std::max(0.0, count - 1) * gap;
    return {contentWidth, height};
}

QRectF PageColumn::pageRect(std::size_t page) const {
    if (page >= pages.size()) return {};
    const QSizeF size = pageSize();
    const double x = (contentWidth - size.width()) / 2;
    const double y = padding + static_cast<double>(page) * (size.height() + gap);
    return {QPointF(x, y), size};
}

std::optional<std::size_t> PageColumn::pageAt(QPointF content) const {
    const double pitch = pageSize().height() + gap;
    // Written as a negation so that a NaN pitch is turned away along with zero and negative ones.
    if (!(pitch > 0) || !std::isfinite(content.y())) return std::nullopt;
    // Only the page whose band holds y can hold the point.
    const double band = std::floor((content.y() - padding) / pitch);
    // Compared as doubles before the cast, because converting a negative or too large double to an
    // index is undefined.
    if (band < 0 || band >= static_cast<double>(pages.size())) return std::nullopt;
    const auto page = static_cast<std::size_t>(band);
    // A band includes the gap under its page, and its sides are not yet tested. With pages 800
    // high, y = 830 lies in band 0, but page 0 ends at 820, so no page is hit.
    if (!pageRect(page).contains(content)) return std::nullopt;
    return page;
}

double PageColumn::pageOffset(std::size_t page) const {
    return page < pages.size() ? pages[page].yOffset : 0;
}

QPointF PageColumn::pageRelativePoint(QPointF view) const {
    // Undoes viewPoint in reverse order: scale, origin, zoom. With scale 1.5 and zoom 2, x = 60
    // becomes 40, then 20, then 10.
    return {(view.x() / scale - notationOrigin.x()) / frame.zoom,
            (view.y() / scale - notationOrigin.y()) / frame.zoom};
}

QPointF PageColumn::layoutPoint(std::size_t page, QPointF view) const {
    return pageRelativePoint(view) + QPointF(0, pageOffset(page));
}

QPointF PageColumn::viewPoint(QPointF pageRelative) const {
    return {(pageRelative.x() * frame.zoom + notationOrigin.x()) * scale,
            (pageRelative.y() * frame.zoom + notationOrigin.y()) * scale};
}

}  // namespace skerrowin
