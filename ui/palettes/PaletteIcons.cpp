/*
 * Paints the icons of palette cells with QPainter, sized and placed from the canvas they are
 * given. draw() picks the drawing by the cell's icon kind and hands on the fields that kind needs.
 * Music-font shapes pass through fillOutline(), whose result tells the grace and triplet drawings
 * to paint an ellipse for a missing notehead. Grace and triplet move the origin, so they save and
 * restore the painter; the barline and repeat drawings leave their pen, and repeat also its brush,
 * set on it.
 */
#include "ui/palettes/PaletteIcons.h"

#include <QPainter>
#include <QPainterPath>

#include "engraving/Glyphs.h"
#include "ui/common/Symbols.h"

namespace skerrowin::PaletteIcons {

namespace {

// SMuFL code points from Unicode's private use area: they have a shape only in a music font, which
// is why the callers must cope with a missing outline.
constexpr char32_t noteheadBlack = 0xE0A4;
constexpr char32_t flag16thUp = 0xE242;

// Fills the outline with its origin at (x, y) of the y-down canvas; false
// when the font has no outline for the code point.
bool fillOutline(QPainter& painter, char32_t code, double size, double x, double y, const QColor& colour,
                 double centreOn = 0, bool centred = false) {
    const std::optional<QPainterPath> outline = Glyphs::outline(code, size);
    if (!outline) return false;
    // When centred, x is ignored and half the outline's width is taken off centreOn: an outline 12
    // wide centred on 20 starts at 14.
    const double left = centred ? centreOn - outline->boundingRect().width() * 0.5 : x;
    painter.fillPath(Glyphs::placement(left, y).map(*outline), colour);
    return true;
}

// Leaves its pen set on the painter, so whatever is drawn next must set its own. The flat cap ends
// the stroke exactly at the two points, which keeps stems and bars to the lengths given.
void line(QPainter& painter, QPointF from, QPointF to, double width, const QColor& colour,
          Qt::PenCapStyle cap = Qt::FlatCap) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, cap));
    painter.drawLine(from, to);
}

}  // namespace

void draw(QPainter& painter, const PaletteCell& cell, QSizeF size, const QColor& colour) {
    // Each case returns and there is no default, so a new icon kind draws nothing until it gets a
    // case here.
    switch (cell.icon) {
        case CellIcon::symbol: {
            constexpr int side = 18;
            const QPixmap symbol = Symbols::pixmap(cell.symbol, colour, side);
            // Centres the 18-wide pixmap: a canvas 40 wide puts its left edge at (40 - 18) / 2 =
            // 11.
            painter.drawPixmap(QPointF((size.width() - side) / 2, (size.height() - side) / 2), symbol);
            return;
        }
        case CellIcon::glyph:
            drawGlyph(painter, size, cell.code, colour);
            return;
        case CellIcon::grace:
            drawGrace(painter, size, colour);
            return;
        case CellIcon::tie:
            drawTie(painter, size, colour);
            return;
        case CellIcon::triplet:
            drawTriplet(painter, size, colour);
            return;
        case CellIcon::barline:
            drawBarline(painter, size, cell.barline, colour);
            return;
        case CellIcon::openRepeat:
        case CellIcon::closeRepeat:
            drawRepeat(painter, size, cell.icon == CellIcon::openRepeat, colour);
            return;
    }
}

void drawGlyph(QPainter& painter, QSizeF size, char32_t code, const QColor& colour) {
    // The origin of the outline sits at 78% of the height, 39 in a canvas 50 high. The result is
    // ignored, so without an outline the cell stays blank.
    fillOutline(painter, code, 30, 0, size.height() * 0.78, colour, size.width() * 0.5, true);
}

void drawGrace(QPainter& painter, QSizeF size, const QColor& colour) {
    painter.save();
    // From here on the coordinates are relative to the notehead's middle, which stands 3 left of
    // the canvas centre so that stem and flag have room on the right.
    painter.translate(size.width() * 0.5 - 3, size.height() * 0.7);
    if (!fillOutline(painter, noteheadBlack, 20, 0, 0, colour, 0.5, true)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(-2.8, -2, 5.6, 4));
    }
    // The stem rises 20 from the notehead, negative y being up. The flag below starts at 2.6, the
    // stem's left edge: 3 less half the width of 0.8.
    line(painter, {3, 0}, {3, -20}, 0.8, colour);
    fillOutline(painter, flag16thUp, 20, 2.6, -20, colour);
    painter.restore();
}

void drawTie(QPainter& painter, QSizeF size, const QColor& colour) {
    // The tie is 24 wide and centred: a canvas 40 wide has it run from 8 to 32.
    const double x0 = (size.width() - 24) * 0.5;
    const double y0 = size.height() * 0.62;
    QPainterPath crescent({x0, y0});
    // A quadratic curve rises half as far as its control point, so the upper edge peaks 7.5 above
    // the ends and the lower one 4.5, making the crescent 3 thick in the middle. The second curve
    // runs back to the start and closes the shape.
    crescent.quadTo({x0 + 12, y0 - 15}, {x0 + 24, y0});
    crescent.quadTo({x0 + 12, y0 - 9}, {x0, y0});
    painter.fillPath(crescent, colour);
}

void drawTriplet(QPainter& painter, QSizeF size, const QColor& colour) {
    painter.save();
    // Only x is shifted: noteheads, stems and beam count from the canvas centre, while y still
    // counts from the top.
    painter.translate(size.width() * 0.5, 0);
    const double top = size.height() * 0.28;
    const double beam = size.height() * 0.62;
    for (double x : {-10.0, 0.0, 10.0}) {
        if (!fillOutline(painter, noteheadBlack, 30, 0, top, colour, x, true)) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(QRectF(x - 3.5, top - 2.5, 7, 5));
        }
        // Stems hang from the noteheads' left side down to the beam, as the beam lies lower: in a
        // canvas 50 high the heads are at 14 and the beam at 31.
        line(painter, {x - 3.5, top}, {x - 3.5, beam}, 0.9, colour);
    }
    // Spans the outer stems, at -10 - 3.5 and 10 - 3.5, so its middle is -3.5 and not 0.
    line(painter, {-13.5, beam}, {6.5, beam}, 2.4, colour);
    QFont figure(QStringLiteral("DejaVu Serif"));
    figure.setPixelSize(10);
    figure.setWeight(QFont::DemiBold);
    figure.setItalic(true);
    painter.setFont(figure);
    // Text takes its colour from the pen, which line() has left set for the beam.
    painter.setPen(colour);
    // A 20 by 20 box around (-3.5, beam + 8), which puts the figure under the middle of the beam.
    painter.drawText(QRectF(-3.5 - 10, beam + 8 - 10, 20, 20), Qt::AlignCenter, QStringLiteral("3"));
    painter.restore();
}

void drawBarline(QPainter& painter, QSizeF size, Barline barline, const QColor& colour) {
    const double mid = size.width() * 0.5;
    const double top = 8;
    const double bottom = size.height() - 8;
    QPen pen(colour, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    switch (barline) {
        case Barline::single:
            painter.setPen(pen);
            painter.drawLine(QPointF(mid, top), QPointF(mid, bottom));
            return;
        case Barline::dashed:
            // Qt counts dashes in pen widths, hence the division by 1.5: dashes 4 long with gaps
            // of 3. The pattern has to be set before setPen(), which copies the pen.
            pen.setDashPattern({4.0 / 1.5, 3.0 / 1.5});
            painter.setPen(pen);
            painter.drawLine(QPointF(mid, top), QPointF(mid, bottom));
            return;
        case Barline::double_:
            painter.setPen(pen);
            painter.drawLine(QPointF(mid - 3, top), QPointF(mid - 3, bottom));
            painter.drawLine(QPointF(mid + 3, top), QPointF(mid + 3, bottom));
            return;
        case Barline::final:
            painter.setPen(pen);
            // The thin line covers mid - 4.75 to mid - 3.25 and the thick one mid - 1 to mid + 3,
            // leaving a gap of 2.25 between them.
            painter.drawLine(QPointF(mid - 4, top), QPointF(mid - 4, bottom));
            line(painter, {mid + 1, top}, {mid + 1, bottom}, 4, colour);
            return;
    }
}

void drawRepeat(QPainter& painter, QSizeF size, bool open, const QColor& colour) {
    const double top = 8;
    const double bottom = size.height() - 8;
    // The thick line, then the thin one and the dots towards the measure.
    const double thick = size.width() * 0.5 + (open ? -8 : 8);
    // This sign mirrors the whole figure. In a canvas 40 wide an open repeat has its thick line at
    // 12, thin line at 17 and dots at 22; a closed one has them at 28, 23 and 18.
    const double toward = open ? 1 : -1;
    line(painter, {thick, top}, {thick, bottom}, 4, colour);
    line(painter, {thick + 5 * toward, top}, {thick + 5 * toward, bottom}, 1.2, colour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (double dy : {-5.0, 5.0})
        painter.drawEllipse(QPointF(thick + 10 * toward, size.height() * 0.5 + dy), 1.8, 1.8);
}

}  // namespace skerrowin::PaletteIcons
