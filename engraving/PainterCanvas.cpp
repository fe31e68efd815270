#include "engraving/PainterCanvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QVector>

namespace skerrowin {

namespace {

QPen penFor(const Stroke& stroke) {
    QPen pen(stroke.color, stroke.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(stroke.miterLimit);
    if (!stroke.dash.empty() && stroke.width > 0) {
        // QPen counts dash lengths in pen widths.
        QVector<qreal> pattern;
        for (double length : stroke.dash) pattern.push_back(length / stroke.width);
        pen.setDashPattern(pattern);
    }
    return pen;
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter)
    : painter_(painter),
      callerPen_(painter.pen()),
      callerBrush_(painter.brush()),
      movesOutlines_(painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::Pdf) {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

PainterCanvas::~PainterCanvas() {
    painter_.setPen(callerPen_);
    painter_.setBrush(callerBrush_);
}

void PainterCanvas::save() { painter_.save(); }
void PainterCanvas::restore() { painter_.restore(); }
void PainterCanvas::translate(double dx, double dy) { painter_.translate(dx, dy); }
void PainterCanvas::scale(double sx, double sy) { painter_.scale(sx, sy); }

// A line never fills, whatever the brush: the brush of the fills around it
// stays, so that a PDF page does not restate its colour at every change.
void PainterCanvas::strokeLine(const QLineF& line, const Stroke& stroke) {
    painter_.setPen(penFor(stroke));
    painter_.drawLine(line);
}

void PainterCanvas::strokePath(const QPainterPath& path, const Stroke& stroke) {
    painter_.setPen(penFor(stroke));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
}

// QPainter::fillPath would put the pen back after each fill; the PDF writer
// then restates the whole graphics state twice per fill. The pen stays off
// until the next stroke instead, so that a run of fills costs nothing but
// their outlines.
void PainterCanvas::fillPath(const QPainterPath& path, const QColor& color) {
    painter_.setPen(Qt::NoPen);
    // QPainter takes any new brush object for a change, even of the same colour.
    if (painter_.brush().style() != Qt::SolidPattern || painter_.brush().color() != color)
        painter_.setBrush(color);
    painter_.drawPath(path);
}

// A changed transform makes the PDF writer restate the graphics state around
// each glyph, so on a PDF page the outline is moved into place instead. Other
// devices keep the transform: their rasterizers would show the rounding of a
// moved outline in the antialiased edges.
void PainterCanvas::fillGlyph(char32_t, double, const QPainterPath& outline, const QPointF& origin,
                              const QColor& color) {
    const QTransform place(1, 0, 0, -1, origin.x(), origin.y());
    if (movesOutlines_) {
        fillPath(place.map(outline), color);
        return;
    }
    painter_.save();
    painter_.setTransform(place, true);
    fillPath(outline, color);
    painter_.restore();
}

QFont PainterCanvas::deviceFont(const QFont& font) const {
    QFont result = font;
    const QPaintDevice* device = painter_.device();
    const int dpi = device != nullptr ? device->logicalDpiY() : 72;
    if (font.pointSizeF() > 0 && dpi > 0) result.setPointSizeF(font.pointSizeF() * 72.0 / dpi);
    return result;
}

void PainterCanvas::drawText(const QString& text, const QFont& font, const QPointF& anchor, TextAlign align,
                             const QColor& color) {
    const QFont sized = deviceFont(font);
    const QFontMetricsF metrics(sized, painter_.device());
    const double width = metrics.horizontalAdvance(text);
    double left = anchor.x();
    if (align == TextAlign::center) left -= width / 2;
    if (align == TextAlign::rightMiddle) left -= width;
    const double baseline = anchor.y() - metrics.height() / 2 + metrics.ascent();
    painter_.setFont(sized);
    painter_.setPen(color);
    painter_.drawText(QPointF(left, baseline), text);
}

}  // namespace skerrowin
