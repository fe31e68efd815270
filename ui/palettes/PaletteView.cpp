/*
 * Shows palette cells as buttons in a row or column and ties them to a store that may change or be
 * absent. A store change runs refresh(), which asks each cell for its look and passes it to the
 * button, and the button repaints only if the look differs. A click goes the other way: pressed()
 * runs the cell's operation on the store, then refocusScore() activates a window that takes the
 * keyboard back. Without a store an empty area stands in for the buttons.
 */
#include "ui/palettes/PaletteView.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QPainter>

#include "model/Translations.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"
#include "ui/common/FloatingLevel.h"
#include "ui/common/Theme.h"
#include "ui/palettes/PaletteIcons.h"

namespace skerrowin {

namespace {

QString translated(std::string_view italian) {
    return QString::fromStdString(Translations::translate(italian));
}

// A window that the keys go back to after a press: none that floats (as
// the levels decide), nor a pop-up or a tooltip.
bool takesTheKeysBack(const QWidget& window) {
    return !FloatingLevel::floats(window) && window.windowType() != Qt::Popup &&
           window.windowType() != Qt::ToolTip;
}

QFrame* divider(bool horizontal, QWidget* parent) {
    auto* line = new QFrame(parent);
    // The line lies across the run of the cells: upright in a row, level in a column.
    line->setFrameShape(horizontal ? QFrame::VLine : QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    if (horizontal) line->setFixedHeight(28);
    return line;
}

}  // namespace

// The base class is built before cell_, so cell.size is read before the cell is moved from. The
// body has to use cell_ for the same reason.
PaletteButton::PaletteButton(PaletteCell cell, QWidget* parent)
    : PaintedButton(cell.size, Focus::none, parent), cell_(std::move(cell)) {
    setToolTip(translated(cell_.help));
}

void PaletteButton::setLook(const CellLook& look) {
    // refresh() calls this on every button after each observed change, so an equal look stops here
    // and costs no repaint.
    if (look == look_) return;
    look_ = look;
    setEnabled(look.enabled);
    update();
}

PaintedButton::Look PaletteButton::paintedLook() const {
    // A cell that is not framed gets the default QColor even while selected.
    const bool tinted = cell_.framed && look_.selected;
    return {{{}, 7, tinted ? Theme::withAlpha(Theme::accent(), 0.3) : QColor()}};
}

void PaletteButton::paintContent(QPainter& painter, const QRectF& face) {
    // Dimmed and disabled look the same but act differently: only look.enabled reaches
    // setEnabled(), so dimming alone does not stop clicks.
    if (look_.dimmed || !look_.enabled) painter.setOpacity(0.3);
    PaletteIcons::draw(painter, cell_, face.size(), Theme::label());
}

PaletteView::PaletteView(std::vector<PaletteCell> cells, bool horizontal, std::shared_ptr<ScoreStore> store,
                         QWidget* parent)
    : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Both areas are built once and stay; refresh() switches between them by visibility. The raw
    // pointers to widgets kept here are owned through their Qt parents.
    empty_ = new QWidget(this);
    empty_->setFixedSize(56, 56);
    outer->addWidget(empty_);
    cells_ = new QWidget(this);
    outer->addWidget(cells_);
    auto* stack = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, cells_);
    stack->setContentsMargins(8, 8, 8, 8);
    // The tool palette spaces its buttons by 4, the others by 2.
    const bool tools = !cells.empty() && cells.front().icon == CellIcon::symbol;
    stack->setSpacing(tools ? 4 : 2);
    const Qt::Alignment across = horizontal ? Qt::AlignVCenter : Qt::AlignHCenter;
    for (PaletteCell& cell : cells) {
        if (cell.dividerBefore) {
            // A column adds 2 on either side of a divider on top of the layout's own spacing; a
            // row relies on that spacing alone.
            if (!horizontal) stack->addSpacing(2);
            stack->addWidget(divider(horizontal, cells_), 0, across);
            if (!horizontal) stack->addSpacing(2);
        }
        auto* button = new PaletteButton(std::move(cell), cells_);
        connect(button, &QAbstractButton::clicked, this, [this, button] { pressed(*button); });
        stack->addWidget(button, 0, across);
        buttons_.push_back(button);
    }
    // Comes last because it ends in refresh(), which needs the two areas and the filled buttons_.
    setStore(std::move(store));
}

void PaletteView::setStore(std::shared_ptr<ScoreStore> store) {
    // The same store needs no new subscription. A null store goes on even when store_ is null
    // already, as in the constructor, or refresh() would not run and the cells would not be
    // hidden.
    if (store == store_ && store_) return;
    // The old subscription ends while store_ still holds the store it belongs to, and before the
    // new one begins.
    subscription_.reset();
    store_ = std::move(store);
    // What the cells' looks read (PaletteCells): the tool and the input
    // tools, the tie and triplet states, and the selected measures' barline.
    if (store_)
        subscription_ =
            store_->subscribe({InputField::tool, InputField::inputValue, InputField::inputDotted,
                               InputField::inputOrnament, InputField::inputTriplet, InputField::selection,
                               InputField::rectNotes, InputField::selectedMeasures, DocumentField::score},
                              Delivery::immediate, [this] { refresh(); });
    // Called directly too, so that the buttons take over the new store's state, and so that a
    // missing store, which has no subscription, shows the empty area.
    refresh();
}

// Compares the untranslated key of the cell, not the tooltip on screen; of several equal keys the
// first button wins.
PaletteButton* PaletteView::button(std::string_view help) const {
    for (PaletteButton* button : buttons_)
        if (button->cell().help == help) return button;
    return nullptr;
}

void PaletteView::refresh() {
    empty_->setVisible(!store_);
    cells_->setVisible(store_ != nullptr);
    // A look can be computed only from a store, so the hidden buttons keep their last one.
    if (!store_) return;
    for (PaletteButton* button : buttons_) button->setLook(button->cell().look(*store_));
}

void PaletteView::pressed(PaletteButton& button) {
    // Held here: the operation may end the window that shows this palette.
    const std::shared_ptr<ScoreStore> store = store_;
    if (!store) return;
    button.cell().press(*store);
    // A free function that uses no member of this view, which the press may have ended.
    refocusScore();
}

void refocusScore() {
    // Null when no window of the application is active; the search below then runs just as it does
    // for a floating one.
    QWidget* target = QApplication::activeWindow();
    if (target != nullptr && !takesTheKeysBack(*target)) target = nullptr;
    if (target == nullptr) {
        // The list holds hidden windows as well, hence the visibility test. With several document
        // windows open, the first match is taken, which need not be the one used last.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->isWindow() && takesTheKeysBack(*window)) {
                target = window;
                break;
            }
    }
    // Activated, not raised: the document window takes the keys again and
    // stays below the floating windows.
    if (target != nullptr) target->activateWindow();
}

}  // namespace skerrowin
