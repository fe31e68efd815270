/*
 * Paints rounded plates and the buttons built on them. On each paint event a button asks its
 * subclass for its look, draws the plate, then lets the subclass draw the content with the same
 * painter and opacity.
 */
#include "ui/common/PaintedButton.h"

#include <QPainter>
#include <QPainterPath>

namespace skerrowin {

void paintPlate(QPainter& painter, const Plate& plate) {
    if (!plate.outline.isValid()) {
        if (!plate.fill.isValid()) return;
        QPainterPath shape;
        shape.addRoundedRect(plate.rect, plate.radius, plate.radius);
        painter.fillPath(shape, plate.fill);
        return;
    }
    // The pen's middle runs half its width inside the edge, so that all of
    // the outline stays inside the rectangle.
    const double inset = plate.outlineWidth / 2;
    // The caller's pen and brush come back afterwards, so content drawn next does not inherit the
    // outline's.
    painter.save();
    painter.setPen(QPen(plate.outline, plate.outlineWidth));
    painter.setBrush(plate.fill.isValid() ? QBrush(plate.fill) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(plate.rect.adjusted(inset, inset, -inset, -inset), plate.radius, plate.radius);
    painter.restore();
}

PaintedButton::PaintedButton(QSize size, Focus focus, QWidget* parent)
    : QAbstractButton(parent), size_(size) {
    setFocusPolicy(focus == Focus::none ? Qt::NoFocus : Qt::StrongFocus);
    setFixedSize(size);
}

PaintedButton::PaintedButton(const QString& text, QSize padding, Focus focus, QWidget* parent)
    : QAbstractButton(parent), padding_(padding) {
    setFocusPolicy(focus == Focus::none ? Qt::NoFocus : Qt::StrongFocus);
    setText(text);
}

QSize PaintedButton::sizeHint() const {
    // A default QSize is invalid, so only the fixed-size constructor returns here; the text one
    // measures its label.
    if (size_.isValid()) return size_;
    return fontMetrics().size(Qt::TextSingleLine, text()) + padding_;
}

void PaintedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Look now = paintedLook();
    // Filled in before anything is drawn, because both the plate and paintContent() use this
    // rectangle.
    if (now.plate.rect.isEmpty()) now.plate.rect = QRectF(rect());
    painter.setOpacity(now.opacity);
    paintPlate(painter, now.plate);
    paintContent(painter, now.plate.rect);
}

}  // namespace skerrowin
