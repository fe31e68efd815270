/*
 * Turns circles into paths for the virtual fillPath and strokePath, so a canvas needs no circle
 * primitive of its own.
 */
#include "engraving/Canvas.h"

namespace skerrowin {

namespace {

QPainterPath circle(const QPointF& centre, double diameter) {
    QPainterPath path;
    // addEllipse takes radii, so a diameter of 7 is passed as 3.5 both ways.
    path.addEllipse(centre, diameter / 2, diameter / 2);
    return path;
}

}  // namespace

void Canvas::fillCircle(const QPointF& centre, double diameter, const QColor& color) {
    fillPath(circle(centre, diameter), color);
}

void Canvas::strokeCircle(const QPointF& centre, double diameter, const Stroke& stroke) {
    strokePath(circle(centre, diameter), stroke);
}

}  // namespace skerrowin
