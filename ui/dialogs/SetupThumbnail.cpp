#include "ui/dialogs/SetupThumbnail.h"

#include <QPainter>

#include "engraving/PainterCanvas.h"

namespace skerrowin {

namespace {

// Padding of the column around the page's room: 24 above, below and at the
// right, 4 at the left.
constexpr QMarginsF padding{4, 24, 24, 24};
constexpr double shadowRadius = 4;
constexpr QPointF shadowOffset{0, 2};

// A soft shadow: rings of decreasing strength around the page's rectangle,
// together black at about a quarter.
void paintShadow(QPainter& painter, const QRectF& page) {
    painter.setPen(Qt::NoPen);
    for (int ring = static_cast<int>(shadowRadius); ring >= 1; --ring) {
        const double strength = 0.25 * (1 - (ring - 1) / shadowRadius) / 2;
        painter.setBrush(QColor::fromRgbF(0, 0, 0, static_cast<float>(strength)));
        painter.drawRoundedRect(page.translated(shadowOffset).adjusted(-ring, -ring, ring, ring), ring, ring);
    }
}

}  // namespace

SetupThumbnail::SetupThumbnail(SetupModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    subscription_ = model_.subscribe([this] { rebuild(); });
    rebuild();
}

void SetupThumbnail::rebuild() {
    page_ = std::make_unique<SetupPreview::FirstPage>(model_.values());
    update();
}

QRectF SetupThumbnail::pageRect() const {
    const QRectF room = QRectF(rect()).marginsRemoved(padding);
    const QSizeF shown = page_->geometry().shown();
    return QRectF(room.center() - QPointF(shown.width() / 2, shown.height() / 2), shown);
}

void SetupThumbnail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF page = pageRect();
    paintShadow(painter, page);
    painter.save();
    painter.translate(page.topLeft());
    PainterCanvas canvas(painter);
    page_->draw(canvas);
    painter.restore();
    QPen outline(QColor::fromRgbF(0, 0, 0, 0.25F), 0.5);
    outline.setJoinStyle(Qt::MiterJoin);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(page);
}

}  // namespace skerrowin
