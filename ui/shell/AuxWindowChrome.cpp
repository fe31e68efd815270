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

// The pixels of `shape` with a neighbour outside it above, below or beside:
// a line one pixel wide along its inner edge.
QRegion edgeOf(const QRegion& shape) {
    const QRegion inner = shape & shape.translated(1, 0) & shape.translated(-1, 0) & shape.translated(0, 1) &
                          shape.translated(0, -1);
    return shape - inner;
}

// The outline of the window's shape, over the content, which may paint to
// the window's edges: without the macOS window shadow a white sheet would
// melt into the white page under it. It follows the mask pixel by pixel, so
// it stays whole where no compositor shows the rounded corners. It takes no
// clicks.
class Outline final : public QWidget {
public:
    explicit Outline(QWidget& window) : QWidget(&window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (const QRect& line : edgeOf(sheet(rect()))) painter.fillRect(line, Theme::separator(palette()));
    }
};

}  // namespace

AuxWindowChrome::AuxWindowChrome(const QString& title, bool acceptsKey, bool fullBleed)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), title_(title), fullBleed_(fullBleed) {
    outline_ = new Outline(*this);
    close_ = new CloseButton(this);
    // A window that never becomes active still shows the help texts of its
    // controls and of its close button.
    setAttribute(Qt::WA_AlwaysShowToolTips);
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
    outline_->setGeometry(rect());
}

void AuxWindowChrome::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    // The outline, then the close button, stay above content added later.
    if (close_ != nullptr && event->added() && event->child() != close_ && event->child()->isWidgetType()) {
        outline_->raise();
        close_->raise();
    }
}

void AuxWindowChrome::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    event->accept();
    grab_ = event->globalPosition().toPoint() - pos();
    movingItself_ = false;
}

void AuxWindowChrome::mouseMoveEvent(QMouseEvent* event) {
    if (!grab_ || !event->buttons().testFlag(Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    event->accept();
    const QPoint to = event->globalPosition().toPoint() - *grab_;
    if (!movingItself_) {
        // The move starts with the first motion of the pointer, not on the
        // press: a window manager told of a move after a quick click has
        // already ended carries the window with the pointer until the next
        // click.
        if (to == pos()) return;
        if (windowHandle() != nullptr && windowHandle()->startSystemMove()) {
            grab_.reset();
            return;
        }
        // Offscreen, or X11 without a window manager: the window moves itself.
        movingItself_ = true;
    }
    move(to);
}

void AuxWindowChrome::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        grab_.reset();
        movingItself_ = false;
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace skerrowin
