#include "engraving/ClefOutline.h"

#include <QPainterPathStroker>
#include <QTransform>

namespace skerrowin {

namespace {

// The design grid: y runs downwards from the top of the clef, the G line at 62.5.
constexpr double gLine = 62.5;

struct Segment {
    QPointF c1, c2, end;
    double width;  // the pen along this stretch of the line
};

QPainterPath strokeOf(const QPointF& start, const Segment& s) {
    QPainterPath line(start);
    line.cubicTo(s.c1, s.c2, s.end);
    QPainterPathStroker stroker;
    stroker.setWidth(s.width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

QPainterPath designOutline() {
    // One line from the inner end of the spiral out around the G line, up the
    // thick diagonal into the top loop, then down the stem to the ball.
    const QPointF start(21, 62);
    const Segment segments[] = {
        {{20, 55}, {30, 52}, {34, 57}, 2.4},  // inner curl, rising to the right
        {{39, 63}, {36, 74}, {27, 76}, 4.6},  // right side of the body, heavy
        {{16, 78}, {9, 70}, {10, 62}, 2.6},   // bottom and left of the body
        {{11, 52}, {20, 45}, {27, 37}, 5.0},  // the diagonal, heavy
        {{34, 29}, {38, 18}, {34, 8}, 3.0},   // up into the top loop
        {{32, 2}, {26, 1}, {23, 8}, 2.2},     // over the top
        {{20, 16}, {21, 30}, {23, 50}, 2.2},  // the stem, upper part
        {{24, 65}, {25, 76}, {26, 85}, 2.2},  // the stem through the body
        {{27, 93}, {20, 97}, {15, 93}, 2.2},  // the tail hook
    };
    QPainterPath outline;
    QPointF at = start;
    for (const Segment& s : segments) {
        outline = outline.united(strokeOf(at, s));
        at = s.end;
    }
    QPainterPath ball;
    ball.addEllipse(QPointF(16, 90), 4.6, 4.6);
    return outline.united(ball).simplified();
}

}  // namespace

QPainterPath fallbackClefOutline() { return QTransform(1, 0, 0, -1, 0, gLine).map(designOutline()); }

}  // namespace skerrowin
