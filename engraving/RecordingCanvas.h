#pragma once

#include <QTransform>
#include <functional>
#include <vector>

#include "engraving/Canvas.h"

namespace skerrowin {

// One drawing call as a RecordingCanvas saw it. Geometry is mapped through the
// transform that was current, so items land where they would on the surface.
struct DrawItem {
    enum class Kind { line, strokePath, fillPath, glyph, text };

    Kind kind = Kind::line;
    QLineF line;             // line
    QPainterPath path;       // strokePath, fillPath, glyph (the placed outline)
    QColor color;            // fill or text colour, the stroke's colour for strokes
    Stroke stroke;           // line, strokePath
    char32_t codePoint = 0;  // glyph
    double size = 0;         // glyph
    QPointF origin;          // glyph origin; text anchor
    QString text;            // text
    QFont font;              // text
    TextAlign align = TextAlign::leftMiddle;

    QRectF bounds() const {
        return kind == Kind::line ? QRectF(line.p1(), line.p2()).normalized() : path.boundingRect();
    }
};

// A Canvas that draws nothing and keeps every call, for tests that assert the
// drawing's geometry as numbers.
class RecordingCanvas final : public Canvas {
public:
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

    const std::vector<DrawItem>& items() const { return items_; }
    std::vector<DrawItem> select(const std::function<bool(const DrawItem&)>& test) const;
    std::vector<DrawItem> ofKind(DrawItem::Kind kind) const;
    std::vector<DrawItem> glyphs(char32_t codePoint) const;
    std::vector<DrawItem> texts(const QString& text) const;
    void clear() { items_.clear(); }

private:
    DrawItem& add(DrawItem::Kind kind, const QColor& color);

    std::vector<DrawItem> items_;
    QTransform transform_;
    std::vector<QTransform> saved_;
};

}  // namespace skerrowin
