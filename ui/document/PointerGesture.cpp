#include "ui/document/PointerGesture.h"

#include <cmath>

#include "ui/document/PageFieldBoxes.h"

namespace skerrowin {

bool PointerGesture::isDrag(QPointF location) const {
    const QPointF moved = location - press_;
    return std::hypot(moved.x(), moved.y()) > clickDistance;
}

QPointF PointerGesture::layoutPoint(const PageColumn& column, QPointF location) const {
    return column.layoutPoint(page_, location);
}

QRectF PointerGesture::band(const PageColumn& column, QPointF location) const {
    return QRectF(layoutPoint(column, press_), layoutPoint(column, location)).normalized();
}

void PointerGesture::moved(ScoreStore& store, const ScoreLayout& layout, const PageColumn& column,
                           QPointF location, bool shift) const {
    const QPointF at = layoutPoint(column, location);
    if (store.endingDragging) {
        store.dragEnding(at, layout);
        return;
    }
    const bool drag = isDrag(location);
    // The ending handle comes first, whatever the tool.
    if (drag) {
        if (const std::optional<EndingHit> hit = store.endingHitInfo(layoutPoint(column, press_), layout)) {
            store.selectedEndingIsTail = hit->tail;
            store.beginEndingDrag(hit->id);
            store.endingDragging = true;
            store.dragEnding(at, layout);
            return;
        }
    }
    const Tool tool = store.tool();
    if (tool == Tool::note && !shift) {
        if (store.noteDragID() || (drag && store.beginNoteDrag(layoutPoint(column, press_), layout))) {
            store.dragNote(at, layout);
            return;
        }
    }
    if (drag && (tool == Tool::select || (tool == Tool::note && shift)))
        store.dragRect = band(column, location);
}

void PointerGesture::ended(ScoreStore& store, const ScoreLayout& layout, const PageColumn& column,
                           QPointF location, bool shift) const {
    if (store.endingDragging) {
        store.endingDragging = false;
        store.dragRect = std::nullopt;
        return;
    }
    if (store.noteDragID()) {
        store.noteDragID = std::nullopt;
        store.dragRect = std::nullopt;
        return;
    }
    if (endedOnTexts(store, layout, column, location)) {
        store.dragRect = std::nullopt;
        return;
    }
    const Tool tool = store.tool();
    const bool extend = shift && tool != Tool::eraser;
    // A note-tool drag that grabbed nothing, and any eraser drag, end as a
    // click at the release point.
    if (isDrag(location) && (tool == Tool::select || extend))
        store.selectMeasures(band(column, location), layout, extend);
    else
        store.handleTap(layoutPoint(column, location), layout, extend);
    store.dragRect = std::nullopt;
}

bool PointerGesture::endedOnTexts(ScoreStore& store, const ScoreLayout& layout, const PageColumn& column,
                                  QPointF location) const {
    const bool click = !isDrag(location);
    if (click) {
        if (const std::optional<EndingHit> hit = store.endingHitInfo(layoutPoint(column, location), layout)) {
            store.selectedEnding = hit->id;
            store.selectedEndingIsTail = hit->tail;
            store.selection = std::nullopt;
            store.selectedMeasures = std::set<Uuid>{};
            return true;
        }
    }
    // Any other release ends text editing; an empty free text disappears.
    store.selectedEnding = std::nullopt;
    store.editingText = std::nullopt;
    store.finishFreeEdit();

    const QPointF q = column.pageRelativePoint(location);
    const auto page = static_cast<std::int64_t>(page_);
    const std::optional<PageTextField> field =
        PageFieldBoxes::fieldAt(q, page, store.score(), layout.width, column.frame.pageHeightUnits());
    if (store.tool() == Tool::text) {
        if (!click) return true;
        if (const std::optional<FreeText> text = store.freeText(q, page)) {
            store.selectedFree = text->id;
            store.editingFree = text->id;
        } else if (field) {
            store.selectedFree = std::nullopt;
            store.editingText = PageTextTarget{*field, page};
        } else {
            store.addFreeText(page, q);
        }
        return true;
    }
    store.selectedFree = std::nullopt;
    if (click && field) {
        store.editingText = PageTextTarget{*field, page};
        return true;
    }
    return false;
}

}  // namespace skerrowin
