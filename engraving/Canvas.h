#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <vector>

namespace skerrowin {

// How a stroke looks. Widths and dash lengths are in the canvas's current
// units (layout units inside a page); ends are butt, joins mitred.
struct Stroke {
    QColor color = Qt::black;
    double width = 1;
    // Alternating on and off lengths; empty for a solid line.
    std::vector<double> dash;
    double miterLimit = 10;
};

// Which point of a one-line text the anchor names: the middle of its left
// edge, its centre, or the middle of its right edge.
enum class TextAlign { leftMiddle, center, rightMiddle };

// The one drawing surface of the engraving: the screen, PDF pages and the
// printer draw through PainterCanvas, tests through RecordingCanvas. All
// coordinates are y-down; transforms stack with save() and restore().
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void translate(double dx, double dy) = 0;
    virtual void scale(double sx, double sy) = 0;

    virtual void strokeLine(const QLineF& line, const Stroke& stroke) = 0;
    virtual void strokePath(const QPainterPath& path, const Stroke& stroke) = 0;
    virtual void fillPath(const QPainterPath& path, const QColor& color) = 0;
    // A music-font outline (y up, origin on the baseline) filled with its
    // origin at `origin`; the code point and size name it in recordings.
    virtual void fillGlyph(char32_t codePoint, double size, const QPainterPath& outline,
                           const QPointF& origin, const QColor& color) = 0;
    // One line of text; the font's point size is in canvas units.
    virtual void drawText(const QString& text, const QFont& font, const QPointF& anchor, TextAlign align,
                          const QColor& color) = 0;

    // Convenience forms built on the primitives above.
    void strokeLine(double x0, double y0, double x1, double y1, const Stroke& stroke) {
        strokeLine(QLineF(x0, y0, x1, y1), stroke);
    }
    void fillCircle(const QPointF& centre, double diameter, const QColor& color);
    void strokeCircle(const QPointF& centre, double diameter, const Stroke& stroke);
};

}  // namespace skerrowin
