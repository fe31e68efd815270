#pragma once

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include "engraving/PageTexts.h"
#include "ui/document/PageColumn.h"

namespace skerrowin {

// Where the on-page text editors stand, in view points of their page: the
// text field's frame and the centre of its move handle, 14 points left of the
// field. One layout unit is column.unitScale() view points.
struct EditorPlacement {
    QRectF field;
    QPointF handle;
};

namespace EditorGeometry {

inline constexpr double handleDiameter = 14;
// The handle takes clicks this far around its circle.
inline constexpr double handleReach = 4;
inline constexpr double handleGap = 14;

// A page text's field, `fieldHeight` high: at least 80 wide (its text, or
// its placeholder when empty, plus 24), centred vertically on the anchor and
// left-aligned, centred or right-aligned on it as the text is.
EditorPlacement pageText(PageTextField field, const Score& score, const PageColumn& column,
                         double fieldHeight);

// A free text's field: its left edge at the text's x, centred on its y, at
// least 120 wide (the text's box plus 40).
EditorPlacement freeText(const FreeText& text, const PageColumn& column, double fieldHeight);

// `frame` on whole pixels: its corner and its size each rounded, so that a
// field keeps the height it was given wherever it stands.
QRect pixelFrame(const QRectF& frame);

// A drawing font (sized in points at 72 dpi) as a widget font of the same
// height in pixels.
QFont widgetFont(QFont drawing);

}  // namespace EditorGeometry

}  // namespace skerrowin
