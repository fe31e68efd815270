#include "ui/dialogs/PrintPreview.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>

namespace skerrowin {

namespace {

// A4 portrait in points, whatever the tune's orientation.
constexpr double a4Width = 595;
constexpr double a4Height = 842;

}  // namespace

PrintPreviewRects PrintPreviewRects::make(const PrintMargins& margins, QSizeF surface) {
    const double s = std::max(0.0, std::min(surface.width() / a4Width, surface.height() / a4Height));
    // contentRect works in PDF coordinates (origin bottom left): turn it over.
    const QRectF content = margins.contentRect(QRectF(0, 0, a4Width, a4Height));
    return {QRectF(0, 0, a4Width * s, a4Height * s),
            QRectF(content.left() * s, (a4Height - content.bottom()) * s, content.width() * s,
                   content.height() * s)};
}

PrintPreview::PrintPreview(QWidget* parent) : QWidget(parent) { setFixedSize(110, 156); }

void PrintPreview::showMargins(const PrintMargins& margins) {
    if (margins == margins_) return;
    margins_ = margins;
    update();
}

void PrintPreview::paintEvent(QPaintEvent*) {
    const PrintPreviewRects rects = PrintPreviewRects::make(margins_, size());
    QPainter painter(this);
    painter.fillRect(rects.page, Qt::white);
    QColor accent = palette().color(QPalette::Highlight);
    accent.setAlphaF(0.25f);
    painter.fillRect(rects.content, accent);
    painter.setPen(QPen(Qt::gray, 1));
    painter.setBrush(Qt::NoBrush);
    // The 1-pixel edge stroked inside the page so that none of it is cut off.
    painter.drawRect(rects.page.adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace skerrowin
