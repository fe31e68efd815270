/*
 * Turns drawing calls into a list of items that can be queried afterwards. Each call maps its
 * geometry through the current transform at once, so later transform changes leave earlier items
 * alone. The queries return copies in drawing order. Clearing the items keeps the transform and
 * the saved stack.
 */
#include "engraving/RecordingCanvas.h"

namespace skerrowin {

void RecordingCanvas::save() { saved_.push_back(transform_); }

// A restore without a matching save is ignored and leaves the transform as it is.
void RecordingCanvas::restore() {
    if (saved_.empty()) return;
    transform_ = saved_.back();
    saved_.pop_back();
}

// QTransform puts the new step before the existing ones: after scale(2, 2), translate(10, 0) moves
// by 20 in recorded units.
void RecordingCanvas::translate(double dx, double dy) { transform_.translate(dx, dy); }
void RecordingCanvas::scale(double sx, double sy) { transform_.scale(sx, sy); }

// The reference holds only until the next add, which may reallocate the list.
DrawItem& RecordingCanvas::add(DrawItem::Kind kind, const QColor& color) {
    DrawItem& item = items_.emplace_back();
    item.kind = kind;
    item.color = color;
    return item;
}

void RecordingCanvas::strokeLine(const QLineF& line, const Stroke& stroke) {
    DrawItem& item = add(DrawItem::Kind::line, stroke.color);
    item.line = transform_.map(line);
    // Only the line is mapped; the stroke's width and dashes stay in the caller's units.
    item.stroke = stroke;
}

void RecordingCanvas::strokePath(const QPainterPath& path, const Stroke& stroke) {
    DrawItem& item = add(DrawItem::Kind::strokePath, stroke.color);
    item.path = transform_.map(path);
    item.stroke = stroke;
}

void RecordingCanvas::fillPath(const QPainterPath& path, const QColor& color) {
    add(DrawItem::Kind::fillPath, color).path = transform_.map(path);
}

void RecordingCanvas::fillGlyph(char32_t codePoint, double size, const QPainterPath& outline,
                                const QPointF& origin, const QColor& color) {
    DrawItem& item = add(DrawItem::Kind::glyph, color);
    item.codePoint = codePoint;
    item.size = size;
    item.origin = transform_.map(origin);
    // The left factor applies first: flip y, move to the origin, then the current transform. With
    // origin (10, 20) and a scale of 2, outline point (2, 3) becomes (12, 17), then (24, 34).
    item.path = (QTransform(1, 0, 0, -1, origin.x(), origin.y()) * transform_).map(outline);
}

void RecordingCanvas::drawText(const QString& text, const QFont& font, const QPointF& anchor, TextAlign align,
                               const QColor& color) {
    DrawItem& item = add(DrawItem::Kind::text, color);
    // No path is set for text, so bounds() is empty for these items.
    item.text = text;
    item.font = font;
    item.origin = transform_.map(anchor);
    item.align = align;
}

std::vector<DrawItem> RecordingCanvas::select(const std::function<bool(const DrawItem&)>& test) const {
    std::vector<DrawItem> result;
    for (const DrawItem& item : items_)
        if (test(item)) result.push_back(item);
    return result;
}

std::vector<DrawItem> RecordingCanvas::ofKind(DrawItem::Kind kind) const {
    return select([kind](const DrawItem& item) { return item.kind == kind; });
}

std::vector<DrawItem> RecordingCanvas::glyphs(char32_t codePoint) const {
    return select([codePoint](const DrawItem& item) {
        return item.kind == DrawItem::Kind::glyph && item.codePoint == codePoint;
    });
}

std::vector<DrawItem> RecordingCanvas::texts(const QString& text) const {
    return select(
        [&text](const DrawItem& item) { return item.kind == DrawItem::Kind::text && item.text == text; });
}

}  // namespace skerrowin
