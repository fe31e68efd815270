/*
 * Works out where the on-page text editors stand, in view points, and converts frames and fonts to
 * the whole pixels that widgets take. Both placements scale the measured text, map its anchor
 * through the page column and then hang the move handle off the finished field, so the handle
 * follows whatever width the field got.
 */
#include "ui/document/EditorGeometry.h"

#include <algorithm>
#include <cmath>

namespace skerrowin::EditorGeometry {

namespace {

QRectF frameCentredAt(QPointF centre, double width, double height) {
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

QPointF handleLeftOf(const QRectF& field) { return {field.left() - handleGap, field.center().y()}; }

}  // namespace

EditorPlacement pageText(PageTextField field, const Score& score, const PageColumn& column,
                         double fieldHeight) {
    const double s = column.unitScale();
    const PageTextFields::Anchor anchor =
        PageTextFields::anchor(field, column.frame.layoutWidth(), column.frame.pageHeightUnits(), score);
    // The text is measured in layout units and scaled before the 24 view points are added. At a
    // scale of 1.5, 100 units give 174, while 30 units give 69 and are raised to 80.
    const double width = std::max(PageTextFields::textWidth(field, score) * s + 24, 80.0);
    const QPointF at = column.viewPoint({anchor.x, anchor.y});
    // The frame is built around its centre, so an anchor at an edge is shifted by half the width:
    // left-aligned at x 100 and 80 wide, the centre is 140.
    const double centreX = anchor.align < 0   ? at.x() + width / 2
                           : anchor.align > 0 ? at.x() - width / 2
                                              : at.x();
    const QRectF frame = frameCentredAt({centreX, at.y()}, width, fieldHeight);
    return {frame, handleLeftOf(frame)};
}

EditorPlacement freeText(const FreeText& text, const PageColumn& column, double fieldHeight) {
    const double s = column.unitScale();
    const double width = std::max(FreeTexts::textSize(text).width() * s + 40, 120.0);
    const QPointF at = column.viewPoint({text.x, text.y});
    const QRectF frame(at.x(), at.y() - fieldHeight / 2, width, fieldHeight);
    return {frame, handleLeftOf(frame)};
}

QRect pixelFrame(const QRectF& frame) {
    // A text of millions of letters is wider than any int: the field keeps
    // to what a widget can be (Qt caps widget sizes at 2^24 anyway).
    static constexpr double largest = 1 << 24;
    const auto whole = [](double value) {
        return static_cast<int>(
            std::lround(std::isfinite(value) ? std::clamp(value, -largest, largest) : 0.0));
    };
    return {whole(frame.x()), whole(frame.y()), whole(frame.width()), whole(frame.height())};
}

QFont widgetFont(QFont drawing) {
    const double points = drawing.pointSizeF();
    // setPixelSize needs a size above 0, which a very small font would miss after rounding.
    drawing.setPixelSize(std::max(1, static_cast<int>(std::lround(points))));
    return drawing;
}

}  // namespace skerrowin::EditorGeometry
