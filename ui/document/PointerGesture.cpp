/*
 * Decides what a pointer gesture on a page means and passes it to the store. moved() starts or
 * continues a drag and records its mode in store.input, ended() reads that mode back to finish the
 * drag or else treats the release as a click or a rubber band. Both try the ending brackets first,
 * then the tool at hand. Distances are judged in view points, while the store is given layout
 * points or, for texts, page-relative ones.
 */
#include "ui/document/PointerGesture.h"

#include <cmath>

#include "store/InputState.h"
#include "store/ScoreStore.h"
#include "ui/document/PageFieldBoxes.h"

namespace skerrowin {

// Measured in a straight line from the press: (3, 2) is about 3.6 and still a click, (3, 3) about
// 4.2 and a drag. Exactly 4 is a click.
bool PointerGesture::isDrag(QPointF location) const {
    const QPointF moved = location - press_;
    return std::hypot(moved.x(), moved.y()) > clickDistance;
}

QPointF PointerGesture::layoutPoint(const PageColumn& column, QPointF location) const {
    return column.layoutPoint(page_, location);
}

// Normalized because a drag up or to the left gives a negative width or height.
QRectF PointerGesture::band(const PageColumn& column, QPointF location) const {
    return QRectF(layoutPoint(column, press_), layoutPoint(column, location)).normalized();
}

void PointerGesture::moved(ScoreStore& store, const ScoreLayout& layout, const PageColumn& column,
                           QPointF location, bool shift) const {
    const QPointF at = layoutPoint(column, location);
    // A drag under way goes on whatever the distance, so returning close to the press still moves
    // the bracket.
    if (store.input.endingDragging) {
        store.dragEnding(at, layout);
        return;
    }
    const bool drag = isDrag(location);
    // The ending handle comes first, whatever the tool.
    if (drag) {
        // Tests the press point, since the pointer has already left the handle by the time the
        // movement counts as a drag.
        if (const std::optional<EndingHit> hit = store.endingHitInfo(layoutPoint(column, press_), layout)) {
            store.beginEndingDrag(*hit);
            store.input.endingDragging = true;
            store.dragEnding(at, layout);
            return;
        }
    }
    const Tool tool = store.input.tool();
    if (tool == Tool::note && !shift) {
        // With a noteDragID recorded, the short circuit skips both the distance test and a second
        // beginNoteDrag().
        if (store.input.noteDragID() || (drag && store.beginNoteDrag(layoutPoint(column, press_), layout))) {
            store.dragNote(at, layout);
            return;
        }
    }
    if (drag && (tool == Tool::select || (tool == Tool::note && shift)))
        store.input.dragRect = band(column, location);
}

void PointerGesture::ended(ScoreStore& store, const ScoreLayout& layout, const PageColumn& column,
                           QPointF location, bool shift) const {
    // dragEnding() has already applied the movements, so the release only closes the mode.
    if (store.input.endingDragging) {
        store.input.endingDragging = false;
        store.input.dragRect = std::nullopt;
        return;
    }
    if (store.input.noteDragID()) {
        store.input.noteDragID = std::nullopt;
        store.input.dragRect = std::nullopt;
        return;
    }
    if (endedOnTexts(store, layout, column, location)) {
        store.input.dragRect = std::nullopt;
        return;
    }
    const Tool tool = store.input.tool();
    // The eraser ignores Shift.
    const bool extend = shift && tool != Tool::eraser;
    // A note-tool drag that grabbed nothing, and any eraser drag, end as a
    // click at the release point.
    if (isDrag(location) && (tool == Tool::select || extend))
        store.selectMeasures(band(column, location), layout, extend);
    else
        store.handleTap(layoutPoint(column, location), layout, extend);
    store.input.dragRect = std::nullopt;
}

bool PointerGesture::endedOnTexts(ScoreStore& store, const ScoreLayout& layout, const PageColumn& column,
                                  QPointF location) const {
    const bool click = !isDrag(location);
    if (click) {
        if (const std::optional<EndingHit> hit = store.endingHitInfo(layoutPoint(column, location), layout)) {
            store.selectEnding(*hit);
            return true;
        }
    }
    // Any other release ends text editing; an empty free text disappears.
    store.input.selectedEnding = std::nullopt;
    store.input.editingText = std::nullopt;
    // Done before the lookups below, so that they search the texts that remain.
    store.finishFreeEdit();

    const QPointF q = column.pageRelativePoint(location);
    const auto page = static_cast<std::int64_t>(page_);
    const std::optional<PageTextField> field =
        PageFieldBoxes::fieldAt(q, page, store.score(), layout.width, column.frame.pageHeightUnits());
    if (store.input.tool() == Tool::text) {
        // A drag with the text tool does nothing, but counts as handled so that it selects no
        // measures.
        if (!click) return true;
        // A free text wins over a page field at the same point; where there is neither, the click
        // adds a new free text.
        if (const std::optional<FreeText> text = store.freeText(q, page)) {
            store.input.selectedFree = text->id;
            store.input.editingFree = text->id;
        } else if (field) {
            store.input.selectedFree = std::nullopt;
            store.input.editingText = PageTextTarget{*field, page};
        } else {
            store.addFreeText(page, q);
        }
        return true;
    }
    store.input.selectedFree = std::nullopt;
    if (click && field) {
        store.input.editingText = PageTextTarget{*field, page};
        return true;
    }
    // Leaves the release to the tool handling in ended().
    return false;
}

}  // namespace skerrowin
