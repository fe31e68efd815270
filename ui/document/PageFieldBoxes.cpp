/*
 * Builds each box from its text's anchor and tests a point against the boxes in the order
 * PageTextFields::onPage gives them, so the earlier field wins where two overlap.
 */
#include "ui/document/PageFieldBoxes.h"

namespace skerrowin::PageFieldBoxes {

double width(PageTextField field) { return field == PageTextField::title ? 320 : 170; }

QRectF box(PageTextField field, const Score& score, double layoutWidth, double pageHeight) {
    const PageTextFields::Anchor anchor = PageTextFields::anchor(field, layoutWidth, pageHeight, score);
    const double w = width(field);
    // Only the sign of align counts. A centred box 320 wide on an anchor at x = 400 runs from 240
    // to 560.
    const double left = anchor.align < 0 ? anchor.x : anchor.align > 0 ? anchor.x - w : anchor.x - w / 2;
    return {left, anchor.y - height / 2, w, height};
}

std::optional<PageTextField> fieldAt(QPointF pageRelative, std::int64_t page, const Score& score,
                                     double layoutWidth, double pageHeight) {
    for (PageTextField field : PageTextFields::onPage(page, score)) {
        const QRectF r = box(field, score, layoutWidth, pageHeight);
        // Spelled out because QRectF::contains would also count the right and bottom edges as
        // inside.
        const bool inside = pageRelative.x() >= r.left() && pageRelative.x() < r.right() &&
                            pageRelative.y() >= r.top() && pageRelative.y() < r.bottom();
        if (inside) return field;
    }
    return std::nullopt;
}

}  // namespace skerrowin::PageFieldBoxes
