#include "ui/document/DocumentView.h"

#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>

#include "store/ScoreStore.h"
#include "ui/document/ShiftWatcher.h"

namespace skerrowin {

namespace {

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

// The tool row is wider than the narrowest window: there it scrolls
// sideways instead of cutting off the barlines and the text button. The
// scrollbar's room is taken only while the row scrolls, so that a wide
// window shows the row at its own height with no empty band under it.
QScrollArea* toolRowArea(ToolRow* row, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(row);
    area->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QScrollBar* bar = area->horizontalScrollBar();
    const auto fit = [area, row, bar](int, int maximum) {
        area->setFixedHeight(row->sizeHint().height() + (maximum > 0 ? bar->sizeHint().height() : 0));
    };
    fit(0, 0);
    QObject::connect(bar, &QScrollBar::rangeChanged, area, fit);
    return area;
}

}  // namespace

DocumentView::DocumentView(std::shared_ptr<ScoreStore> store, SheetHost::Factory sheets, QWidget* parent)
    : QWidget(parent), store_(std::move(store)) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    tools_ = new ToolRow(store_, this);
    column_->addWidget(toolRowArea(tools_, this));
    column_->addWidget(divider(this));
    row_ = new EmbellishmentRow(store_, ShiftWatcher::shared(), this);
    column_->addWidget(row_);
    tabs_ = new TabStrip(this);
    tabs_->hide();
    column_->addWidget(tabs_);
    column_->addWidget(divider(this));
    showPages();
    sheets_ = std::make_unique<SheetHost>(store_, *this, std::move(sheets));
    subscription_ =
        store_->subscribe({DocumentField::hasScore}, Delivery::immediate, [this] { showPages(); });
}

DocumentView::~DocumentView() {
    subscription_.reset();
    // Before the widgets: the host's dialogs are children of this view.
    sheets_.reset();
}

void DocumentView::setTabs(const std::vector<TabStrip::Tab>& tabs) {
    tabs_->setTabs(tabs);
    tabs_->setVisible(tabs.size() >= 2);
}

void DocumentView::showPages() {
    const bool tune = store_->hasScore();
    if (pages_ != nullptr && (canvas_ != nullptr) == tune) return;
    if (pages_ != nullptr) {
        column_->removeWidget(pages_);
        pages_->hide();
        pages_->deleteLater();
    }
    canvas_ = tune ? new ScoreCanvas(store_, this) : nullptr;
    pages_ = canvas_ != nullptr ? static_cast<QWidget*>(canvas_) : new QWidget(this);
    column_->addWidget(pages_, 1);
    if (isVisible()) pages_->show();
}

}  // namespace skerrowin
