/*
 * Supplies small helpers for page drawing: music glyphs, fonts and a tilted ellipse. Both glyph
 * helpers ask Glyphs::outline for the same code point and size, so the measured width belongs to
 * the shape that is drawn, and each reports a missing outline to its caller.
 */
#include "engraving/RendererParts.h"

#include <QTransform>

#include "engraving/Glyphs.h"

namespace skerrowin {

namespace RendererParts {

bool fillGlyph(Canvas& canvas, char32_t codePoint, double size, const QPointF& origin, const QColor& color) {
    const std::optional<QPainterPath> outline = Glyphs::outline(codePoint, size);
    if (!outline) return false;
    canvas.fillGlyph(codePoint, size, *outline, origin, color);
    return true;
}

std::optional<double> glyphHalfWidth(char32_t codePoint, double size) {
    const std::optional<QPainterPath> outline = Glyphs::outline(codePoint, size);
    if (!outline) return std::nullopt;
    return outline->boundingRect().width() / 2;
}

QFont systemFont(double size, bool bold) {
    // The application's default font; unlike a font database lookup this
    // needs no running application, so drawing never depends on one.
    QFont font;
    font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}

QFont tripletFont() {
    QFont font(QStringLiteral("serif"));
    // The hint guides Qt's substitution when no family matches the name.
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(11);
    font.setWeight(QFont::DemiBold);
    font.setItalic(true);
    return font;
}

QPainterPath tiltedEllipse(const QPointF& centre, double w, double h) {
    QPainterPath ellipse;
    ellipse.addEllipse(QPointF(0, 0), w / 2, h / 2);
    QTransform turn;
    // Qt applies the later call first, so the ellipse turns about its own centre and then moves;
    // swapped, the centre itself would swing around the origin.
    turn.translate(centre.x(), centre.y());
    turn.rotateRadians(-0.35);
    return turn.map(ellipse);
}

}  // namespace RendererParts

}  // namespace skerrowin
