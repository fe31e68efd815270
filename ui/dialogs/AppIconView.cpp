#include "ui/dialogs/AppIconView.h"

#include <QPainter>

#include "ui/dialogs/AppIcon.h"

namespace skerrowin {

AppIconView::AppIconView(int side, QWidget* parent) : QWidget(parent) { setFixedSize(side, side); }

void AppIconView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The image with its margin, scaled up about the centre: the margin falls
    // outside the frame and the artwork fills it.
    const double side = width() / AppIcon::artShare;
    const QRectF target((width() - side) / 2, (height() - side) / 2, side, side);
    painter.drawImage(target, AppIcon::image());
}

}  // namespace skerrowin
