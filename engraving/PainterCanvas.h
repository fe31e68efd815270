#pragma once

#include <QPainter>

#include "engraving/Canvas.h"

namespace skerrowin {

// The Canvas over a QPainter that is already active on its device (a widget,
// an image, a QPdfWriter or a QPrinter); the painter stays the caller's, and
// gets its pen and brush back when the canvas ends.
// Font sizes are taken as canvas units whatever the device's resolution, so a
// 12-point text is 12 units high on a 96-dpi image and on a 72-dpi PDF alike.
class PainterCanvas final : public Canvas {
public:
    explicit PainterCanvas(QPainter& painter);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    void save() override;
    void restore() override;
    void translate(double dx, double dy) override;
    void scale(double sx, double sy) override;

    void strokeLine(const QLineF& line, const Stroke& stroke) override;
    void strokePath(const QPainterPath& path, const Stroke& stroke) override;
    void fillPath(const QPainterPath& path, const QColor& color) override;
    void fillGlyph(char32_t codePoint, double size, const QPainterPath& outline, const QPointF& origin,
                   const QColor& color) override;
    void drawText(const QString& text, const QFont& font, const QPointF& anchor, TextAlign align,
                  const QColor& color) override;

    using Canvas::strokeLine;

private:
    QFont deviceFont(const QFont& font) const;

    QPainter& painter_;
    const QPen callerPen_;
    const QBrush callerBrush_;
    // Whether glyph outlines are moved into place rather than the painter (PDF output).
    const bool movesOutlines_;
};

}  // namespace skerrowin
