#include "ui/shell/AuxWindowChrome.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

#include "app/Titles.h"
#include "ui/common/PaintedButton.h"
#include "ui/common/Symbols.h"
#include "ui/common/Theme.h"

namespace skerrowin {

namespace {

constexpr int closeSymbolPixels = 16;

// The close button: the square-x symbol in a frame whose whole rectangle
// takes clicks, dimmed while pressed.
class CloseButton final : public PaintedButton {
public:
    explicit CloseButton(QWidget* parent)
        : PaintedButton(AuxWindowChrome::closeFrame.size(), Focus::none, parent) {
        setToolTip(Titles::translated("Chiudi"));
        move(AuxWindowChrome::closeFrame.topLeft());
    }

protected:
    Look paintedLook() const override { return {{}, isDown() ? 0.5 : 1.0}; }
    void paintContent(QPainter& painter, const QRectF&) override {
        const QPixmap symbol = Symbols::pixmap("xmark.square", Theme::label(palette()), closeSymbolPixels);
        const QPoint corner((width() - closeSymbolPixels) / 2, (height() - closeSymbolPixels) / 2);
        painter.drawPixmap(corner, symbol);
    }
};

// The window's shape: its rectangle with rounded corners.
QRegion sheet(const QRect& rect) {
    QPainterPath path;
    path.addRoundedRect(QRectF(rect), AuxWindowChrome::cornerRadius, AuxWindowChrome::cornerRadius);
    return QRegion(path.toFillPolygon().toPolygon());
}

}  // namespace

AuxWindowChrome::AuxWindowChrome(const QString& title, bool acceptsKey, bool fullBleed)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      title_(title),
      fullBleed_(fullBleed) {
    close_ = new CloseButton(this);
    if (!acceptsKey) {
        setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
    // Rounded where a compositor shows the transparent corners; the mask
    // (resizeEvent) cuts them away where none does.
    setAttribute(Qt::WA_TranslucentBackground);
    setContentsMargins(0, fullBleed ? 0 : topPadding, 0, 0);
    connect(close_, &QAbstractButton::clicked, this, &QWidget::close);
}

void AuxWindowChrome::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The sheet covers exactly the pixels of the mask, so that no pixel left
    // transparent inside it shows black without a compositor.
    painter.setClipRegion(mask());
    painter.fillRect(rect(), Theme::textBackground(palette()));
    if (fullBleed_) return;
    painter.setFont(Theme::headline());
    painter.setPen(Theme::secondary(palette()));
    const QRect band(0, titleTop, width(), topPadding - titleTop);
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, title_);
}

void AuxWindowChrome::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setMask(sheet(rect()));
}

void AuxWindowChrome::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    // The close button stays above content added later.
    if (close_ != nullptr && event->added() && event->child() != close_ && event->child()->isWidgetType())
        close_->raise();
}

void AuxWindowChrome::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    event->accept();
    if (windowHandle() != nullptr && windowHandle()->startSystemMove()) return;
    // Offscreen, or X11 without a window manager: the window moves itself.
    grab_ = event->globalPosition().toPoint() - pos();
}

void AuxWindowChrome::mouseMoveEvent(QMouseEvent* event) {
    if (!grab_ || !event->buttons().testFlag(Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    event->accept();
    move(event->globalPosition().toPoint() - *grab_);
}

void AuxWindowChrome::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) grab_.reset();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace skerrowin
