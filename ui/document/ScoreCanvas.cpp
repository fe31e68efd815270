/*
 * Shows the score as a scrollable column of pages and feeds mouse and keyboard input to the store.
 * Store changes come in through storeChanged(), which does as little as each field needs: mark the
 * layout stale, repaint some pages, or bring the text editors into line. The layout is rebuilt
 * lazily by ensureLayout(), so code that uses layout_ or column_ calls it first or checks
 * layoutStale_. Three coordinate systems meet here: the viewport, the content (viewport plus
 * scroll offset) and the page (content less the page's corner).
 */
#include "ui/document/ScoreCanvas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "store/InputState.h"
#include "store/PlaybackSettings.h"
#include "store/ScoreStore.h"
#include "ui/common/Theme.h"
#include "ui/document/CanvasKeys.h"

namespace skerrowin {

namespace {

// The store's fields that only change what is marked on the pages, what the
// on-page editors show, and the selected bracket.
constexpr FieldSet markFields{InputField::selection, PlaybackField::playingNote, InputField::rectNotes,
                              InputField::selectedMeasures};
constexpr FieldSet editorFields{InputField::selectedFree, InputField::editingFree, InputField::editingText};
constexpr FieldSet bracketFields{InputField::selectedEnding, InputField::selectedEndingIsTail};

}  // namespace

ScoreCanvas::ScoreCanvas(std::shared_ptr<ScoreStore> store, QWidget* parent)
    : QAbstractScrollArea(parent), store_(std::move(store)) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Always shown, so that the width the pages are scaled to never depends on
    // whether they need scrolling.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    // A scroll area's viewport fills itself with its background role, Base.
    QPalette palette = viewport()->palette();
    palette.setColor(viewport()->backgroundRole(), Theme::underPage());
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
    // These three remember what was last shown, so that a later change can be compared with it and
    // the old marks and band repainted away.
    sparesFreeGrace_ = CanvasLayout::sparesFreeGrace(*store_);
    marks_ = PagePainting::marks(*store_);
    band_ = store_->input.dragRect();
    subscription_ =
        store_->subscribe(markFields | editorFields | bracketFields |
                              FieldSet{DocumentField::score, InputField::inputOrnament, InputField::dragRect},
                          [this](FieldId field) { storeChanged(field); });
}

const CanvasLayout& ScoreCanvas::canvasLayout() {
    ensureLayout();
    return layout_;
}

const PageColumn& ScoreCanvas::column() {
    ensureLayout();
    return column_;
}

// A page corner at (0, 900), a point (50, 100) on the page and a scroll offset of 600 give (50,
// 400) in the viewport.
QPointF ScoreCanvas::viewportPoint(std::size_t page, QPointF pageView) {
    ensureLayout();
    return column_.pageRect(page).topLeft() + pageView - contentOrigin();
}

// The canvas keeps ownership; the pointers hold until syncEditors() next replaces or closes an
// editor.
std::vector<OnPageEditor*> ScoreCanvas::editors() const {
    std::vector<OnPageEditor*> shown;
    if (pageTextEditor_) shown.push_back(pageTextEditor_.get());
    if (freeTextEditor_) shown.push_back(freeTextEditor_.get());
    return shown;
}

void ScoreCanvas::storeChanged(FieldId field) {
    if (field == DocumentField::score) {
        // Only flagged here: several changes before the next paint or input event cost a single
        // layout.
        layoutStale_ = true;
        viewport()->update();
        scheduleEditorSync();
    } else if (field == InputField::inputOrnament) {
        // Only the free gracenote's spare slot changes the layout.
        if (CanvasLayout::sparesFreeGrace(*store_) != sparesFreeGrace_) {
            layoutStale_ = true;
            viewport()->update();
        }
    } else if (markFields.contains(field)) {
        marksChanged();
    } else if (field == InputField::dragRect) {
        bandChanged();
    } else if (editorFields.contains(field)) {
        viewport()->update();
        scheduleEditorSync();
    } else if (bracketFields.contains(field)) {
        viewport()->update();
    }
}

void ScoreCanvas::ensureLayout() {
    if (!layoutStale_) return;
    // Cleared before the work because placeColumn() can move a scroll bar, which leads through
    // scrollContentsBy() and syncEditors() back to this function.
    layoutStale_ = false;
    sparesFreeGrace_ = CanvasLayout::sparesFreeGrace(*store_);
    layout_ = CanvasLayout::make(*store_);
    placeColumn();
}

void ScoreCanvas::placeColumn() {
    // The width the pages are scaled to: the whole area less the scroll bar
    // that is always there.
    const double available = viewport()->width();
    // Set before the scroll ranges: shrinking a range can change the scroll value at once, and the
    // editors are then placed by the new column_.
    column_ = PageColumn::make(layout_.frame, layout_.pages, available);
    const QSizeF content = column_.contentSize();
    const QSize view = viewport()->size();
    // The range is the part of the content that does not fit, rounded up. Content 1500.2 high in a
    // viewport of 800 scrolls from 0 to 701; content that fits gives 0 instead of a negative
    // number.
    horizontalScrollBar()->setRange(0,
                                    std::max(0, static_cast<int>(std::ceil(content.width())) - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0,
                                  std::max(0, static_cast<int>(std::ceil(content.height())) - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

QPointF ScoreCanvas::contentOrigin() const {
    return {static_cast<double>(horizontalScrollBar()->value()),
            static_cast<double>(verticalScrollBar()->value())};
}

// The aligned rectangle is rounded outwards, so partly covered pixels at the edges are repainted
// too.
void ScoreCanvas::repaintPages(const std::set<std::size_t>& pages) {
    for (std::size_t page : pages) {
        const QRectF rect = column_.pageRect(page).translated(-contentOrigin());
        viewport()->update(rect.toAlignedRect());
    }
}

void ScoreCanvas::marksChanged() {
    std::set<Uuid> now = PagePainting::marks(*store_);
    if (now == marks_) return;
    // The old marks must be repainted as well as the new ones, or notes no longer marked would
    // keep their marks on screen.
    std::set<Uuid> both = marks_;
    both.insert(now.begin(), now.end());
    marks_ = std::move(now);
    if (layoutStale_) return;  // the whole view is repainted anyway
    repaintPages(PagePainting::pagesHolding(layout_, store_->score(), both));
}

void ScoreCanvas::bandChanged() {
    const std::optional<QRectF> now = store_->input.dragRect();
    // Pages under the old band and under the new one are both needed, since a shrinking band must
    // vanish from a page it has left.
    std::set<std::size_t> pages = PagePainting::pagesMeeting(layout_, band_);
    const std::set<std::size_t> more = PagePainting::pagesMeeting(layout_, now);
    pages.insert(more.begin(), more.end());
    band_ = now;
    if (!layoutStale_) repaintPages(pages);
}

void ScoreCanvas::paintShadow(QPainter& painter, const QRectF& page) const {
    // Black at a third of full opacity, fading out over 4 points.
    painter.setPen(Qt::NoPen);
    // Stacks rectangles from the widest to the narrowest with alphas 5, 7, 11 and 21. The
    // outermost point gets only the first layer and the edge of the page all four, which makes the
    // fade. The rectangles also fill the page's own area, so the shadow has to be painted before
    // the page.
    for (int step = 4; step >= 1; --step) {
        QColor shade(0, 0, 0, static_cast<int>(std::lround(84.0 / 4 / step)));
        painter.setBrush(shade);
        painter.drawRoundedRect(page.adjusted(-step, -step, step, step), step, step);
    }
}

void ScoreCanvas::paintEvent(QPaintEvent* event) {
    // Comes before the scroll offset is read, because placing the pages can change it.
    ensureLayout();
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF origin = contentOrigin();
    // The dirty area is moved into content coordinates, where the page rectangles are.
    const QRectF dirty = QRectF(event->rect()).translated(origin);
    for (std::size_t page = 0; page < column_.pages.size(); ++page) {
        const QRectF rect = column_.pageRect(page);
        // The margin of 4 takes in the shadow; pages clear of the dirty area are skipped.
        if (!rect.adjusted(-4, -4, 4, 4).intersects(dirty)) continue;
        painter.save();
        // Two shifts: first to content coordinates for the shadow, then to the page's corner for
        // its contents. save() and restore() keep them from adding up over the pages.
        painter.translate(-origin);
        paintShadow(painter, rect);
        painter.translate(rect.topLeft());
        PagePainting::paint(painter, *store_, layout_, page, column_.scale);
        painter.restore();
    }
}

void ScoreCanvas::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A stale layout will be placed by ensureLayout() at the new size anyway. Otherwise the
    // engraving stays and only the scale and positions are worked out again.
    if (layoutStale_) return;
    placeColumn();
    syncEditors();
}

// The editors are children of the viewport and do not move with the painted pages, so each scroll
// has to place them again.
void ScoreCanvas::scrollContentsBy(int, int) {
    viewport()->update();
    syncEditors();
}

void ScoreCanvas::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    // The pages take the keyboard when first shown.
    if (!focusedOnce_) {
        focusedOnce_ = true;
        setFocus(Qt::OtherFocusReason);
    }
}

void ScoreCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    ensureLayout();
    const QPointF content = event->position() + contentOrigin();
    const std::optional<std::size_t> page = column_.pageAt(content);
    if (!page) {
        // A press beside the pages drops any gesture, so the movements and release that follow are
        // ignored.
        gesture_.reset();
        return;
    }
    // Keeps the press relative to the page's corner, so scrolling during the gesture does not
    // shift it.
    gesture_.emplace(*page, content - column_.pageRect(*page).topLeft());
}

void ScoreCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!gesture_) return;
    ensureLayout();
    // Relative to the page pressed even when the pointer is over another one, so coordinates may
    // be negative or exceed the page.
    const QPointF location =
        event->position() + contentOrigin() - column_.pageRect(gesture_->page()).topLeft();
    gesture_->moved(*store_, layout_.layout, column_, location,
                    event->modifiers().testFlag(Qt::ShiftModifier));
}

void ScoreCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !gesture_) return;
    ensureLayout();
    // Copied and cleared before the store is touched, so nothing that ended() sets off finds a
    // gesture still in progress.
    const PointerGesture gesture = *gesture_;
    gesture_.reset();
    // Every click or drag on a page gives the pages the keyboard.
    setFocus(Qt::MouseFocusReason);
    const QPointF location = event->position() + contentOrigin() - column_.pageRect(gesture.page()).topLeft();
    gesture.ended(*store_, layout_.layout, column_, location, event->modifiers().testFlag(Qt::ShiftModifier));
}

void ScoreCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is a click of its own.
    mousePressEvent(event);
}

void ScoreCanvas::keyPressEvent(QKeyEvent* event) {
    // Keys that CanvasKeys::handle() turns down go to the scroll area, where the arrow and page
    // keys scroll.
    const KeyPress press{event->key(), event->text(), event->modifiers(), event->isAutoRepeat()};
    if (CanvasKeys::handle(press, *store_))
        event->accept();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void ScoreCanvas::scheduleEditorSync() {
    // Once the store's operation is over: an editor may go while its own
    // field is still telling of the key that ended it.
    if (editorSyncPending_) return;
    // Further changes before the queued call runs share it. Passing `this` as the context drops
    // the call if the canvas is destroyed first.
    editorSyncPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the sync, so that a change made during it can queue another.
            editorSyncPending_ = false;
            syncEditors();
        },
        Qt::QueuedConnection);
}

void ScoreCanvas::syncEditors() {
    ensureLayout();
    // Read before any editor is closed, because destroying the focused one moves the focus. The
    // test at the end then takes the keyboard back if an editor had it or nothing has it, but not
    // from another widget.
    QWidget* focus = QApplication::focusWidget();
    const bool editorFocused = focus != nullptr && focus != this && isAncestorOf(focus);
    const std::optional<PageTextTarget> editing = store_->input.editingText();
    // The cast also catches negative pages: -1 becomes a huge number and fails the comparison. An
    // editor that already edits the same target is kept, so its state survives scrolling and
    // repeated syncs.
    if (!editing || static_cast<std::size_t>(editing->page) >= column_.pages.size()) {
        pageTextEditor_.reset();
    } else if (!pageTextEditor_ || !pageTextEditor_->edits(*editing)) {
        pageTextEditor_ = std::make_unique<OnPageEditor>(*store_, *editing, viewport());
    }
    const std::optional<Uuid> selected = store_->input.selectedFree();
    // A selected id can outlast its text; when the store no longer finds it, the editor closes.
    if (!selected || !store_->freeIndex(selected)) {
        freeTextEditor_.reset();
    } else if (!freeTextEditor_ || !freeTextEditor_->edits(*selected)) {
        freeTextEditor_ = std::make_unique<OnPageEditor>(*store_, *selected, viewport());
    }
    for (OnPageEditor* editor : editors()) {
        const std::optional<std::int64_t> page = editor->page();
        // An editor whose page is not in the column is left where it is.
        if (!page || *page < 0 || static_cast<std::size_t>(*page) >= column_.pages.size()) continue;
        const auto index = static_cast<std::size_t>(*page);
        editor->sync(column_, column_.pageRect(index).topLeft() - contentOrigin());
    }
    // Editing over: the keys come back to the pages.
    if (!store_->isEditingText() && isVisible() && (editorFocused || QApplication::focusWidget() == nullptr))
        setFocus(Qt::OtherFocusReason);
}

}  // namespace skerrowin
