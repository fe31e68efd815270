#include "ui/document/TabStrip.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "model/Translations.h"
#include "ui/common/Symbols.h"
#include "ui/common/Theme.h"

namespace skerrowin {

namespace {

constexpr int maximumTabWidth = 190;

// A rectangle with its top corners rounded and its bottom corners square.
QPainterPath topRounded(const QRectF& r, double radius) {
    QPainterPath path;
    path.moveTo(r.bottomLeft());
    path.lineTo(r.left(), r.top() + radius);
    path.quadTo(r.topLeft(), QPointF(r.left() + radius, r.top()));
    path.lineTo(r.right() - radius, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + radius));
    path.lineTo(r.bottomRight());
    path.closeSubpath();
    return path;
}

// The title cut with an ellipsis to `room` pixels. Qt measures text in
// 26.6 fixed point, which overflows past about 33 million pixels: a title of
// a few million letters measured negative, was shown whole and gave its label
// a negative minimum width. No tab shows more than a few dozen letters, so
// only the first thousand are measured, far from that overflow.
QString shownTitle(const QString& title, const QFontMetrics& metrics, int room) {
    constexpr qsizetype measured = 1000;
    if (title.size() <= measured) return metrics.elidedText(title, Qt::ElideRight, room);
    // Never half of a character outside the basic plane.
    const qsizetype cut = title.at(measured - 1).isHighSurrogate() ? measured - 1 : measured;
    return metrics.elidedText(title.left(cut) + QChar(0x2026), Qt::ElideRight, room);
}

}  // namespace

TabItem::TabItem(TabStrip& strip, std::size_t index, const QString& title, bool current)
    : QWidget(&strip), strip_(strip), index_(index), current_(current) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 4, 10, 4);
    row->setSpacing(6);
    title_ = new QLabel(this);
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(Theme::font(11, current ? QFont::DemiBold : QFont::Normal));
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const int room = maximumTabWidth - 20 - 6 - 14;
    const QFontMetrics metrics(title_->font());
    title_->setText(shownTitle(title, metrics, room));
    title_->setMinimumWidth(std::clamp(metrics.horizontalAdvance(title_->text()), 0, room));
    row->addWidget(title_);
    close_ = new QToolButton(this);
    close_->setFocusPolicy(Qt::NoFocus);
    close_->setAutoRaise(true);
    close_->setFixedSize(14, 14);
    close_->setIconSize(QSize(8, 8));
    close_->setIcon(strip.closeIcon());
    close_->setToolTip(QString::fromStdString(Translations::translate("Chiudi questo brano")));
    connect(close_, &QToolButton::clicked, this, [this] {
        if (strip_.closed) strip_.closed(index_);
    });
    row->addWidget(close_);
    setMaximumWidth(maximumTabWidth);
    setToolTip(title);
}

void TabItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = current_ ? Theme::windowBackground() : Theme::label();
    if (!current_) fill.setAlphaF(0.06f);
    painter.fillPath(topRounded(rect(), 6), fill);
}

void TabItem::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    event->accept();
    if (strip_.selected) strip_.selected(index_);
}

TabStrip::TabStrip(QWidget* parent)
    : QWidget(parent), closeIcon_(Symbols::pixmap("xmark", Theme::label(), 8, 3)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 0);
    row->setSpacing(2);
    row->addStretch(1);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, Theme::underPage());
    setPalette(grey);
}

void TabStrip::setTabs(const std::vector<Tab>& tabs) {
    auto* row = static_cast<QHBoxLayout*>(layout());
    // Later: the strip may change while one of its tabs is telling of a click.
    for (TabItem* item : items_) {
        row->removeWidget(item);
        item->hide();
        item->deleteLater();
    }
    items_.clear();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        auto* item = new TabItem(*this, i, tabs[i].title, tabs[i].current);
        row->insertWidget(static_cast<int>(i), item);
        items_.push_back(item);
    }
}

}  // namespace skerrowin
