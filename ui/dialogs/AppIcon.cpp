// The artwork is laid out on an 824-unit square, the icon grid of desktop
// icons, and scaled to the image.
#include "ui/dialogs/AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

namespace skerrowin {

namespace {

constexpr double grid = 824;
const QColor navy(0x1B, 0x2F, 0x55);
const QColor blue(0x2F, 0x5C, 0x9C);
const QColor wood(0xEA, 0xDB, 0xBC);
const QColor ivory(0xFF, 0xFB, 0xF2);
const QColor red(0xB5, 0x23, 0x2E);
const QColor green(0x1E, 0x5B, 0x3A);

QPointF along(QPointF from, double degreesFromUp, double length) {
    const double radians = degreesFromUp * M_PI / 180;
    return from + QPointF(std::sin(radians) * length, -std::cos(radians) * length);
}

// A tube from `from` to `to`, `width` wide, with round ends.
void tube(QPainter& painter, QPointF from, QPointF to, double width, const QColor& colour) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}

void background(QPainter& painter) {
    QLinearGradient fill(0, 0, 0, grid);
    fill.setColorAt(0, blue);
    fill.setColorAt(1, navy);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(0, 0, grid, grid), 185, 185);
}

// A drone: its body, a ring halfway and the wider top.
void drone(QPainter& painter, QPointF base, double degreesFromUp, double length) {
    const QPointF top = along(base, degreesFromUp, length);
    tube(painter, base, top, 26, wood);
    tube(painter, along(base, degreesFromUp, length * 0.5 - 9), along(base, degreesFromUp, length * 0.5 + 9),
         40, ivory);
    tube(painter, along(base, degreesFromUp, length - 46), top, 44, ivory);
}

void bag(QPainter& painter) {
    QPainterPath shape;
    shape.addEllipse(QPointF(0, 0), 200, 140);
    const QPainterPath placed = QTransform().translate(400, 520).rotate(-25).map(shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    painter.drawPath(placed);
    // The tartan: broad green bands and thin light lines, both ways.
    painter.save();
    painter.setClipPath(placed);
    painter.setTransform(QTransform().translate(400, 520).rotate(-25), true);
    for (double at = -240; at <= 240; at += 120) {
        painter.fillRect(QRectF(at, -200, 44, 400), QColor(green.red(), green.green(), green.blue(), 190));
        painter.fillRect(QRectF(-240, at, 480, 44), QColor(green.red(), green.green(), green.blue(), 150));
        painter.fillRect(QRectF(at + 70, -200, 6, 400), QColor(255, 230, 160, 170));
        painter.fillRect(QRectF(-240, at + 70, 480, 6), QColor(255, 230, 160, 170));
    }
    painter.restore();
}

void chanter(QPainter& painter) {
    // Tapered down to the bell, slightly to the right.
    QPainterPath body;
    body.moveTo(548, 600);
    body.lineTo(574, 596);
    body.lineTo(636, 770);
    body.lineTo(596, 784);
    body.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(wood);
    painter.drawPath(body);
    tube(painter, QPointF(590, 780), QPointF(650, 760), 30, ivory);
    tube(painter, QPointF(546, 604), QPointF(580, 598), 30, ivory);
}

void draw(QPainter& painter) {
    background(painter);
    // Drones first: the bag covers their stocks.
    drone(painter, QPointF(300, 440), -38, 420);
    drone(painter, QPointF(360, 418), -26, 300);
    drone(painter, QPointF(420, 400), -14, 290);
    // The blowpipe, up and to the right.
    tube(painter, QPointF(520, 430), QPointF(680, 250), 18, wood);
    tube(painter, QPointF(662, 270), QPointF(692, 236), 26, ivory);
    chanter(painter);
    bag(painter);
}

}  // namespace

QImage AppIcon::render(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = side / 1024.0;
    painter.scale(scale, scale);
    painter.translate((1024 - grid) / 2, (1024 - grid) / 2);
    draw(painter);
    return image;
}

const QImage& AppIcon::image() {
    static const QImage rendered = render(1024);
    return rendered;
}

}  // namespace skerrowin
