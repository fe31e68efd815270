#pragma once

#include <QPointF>
#include <QRectF>
#include <cstddef>

#include "engraving/ScoreLayout.h"
#include "ui/document/PageColumn.h"

namespace skerrowin {

class ScoreStore;

// One press, movement and release of the pointer on a page, turned into store
// operations. Locations are view points of the page pressed, also when the
// pointer wanders onto another page. A release within 4 points of the press
// is a click, whatever happened in between. The mode of the gesture (ending
// drag, note drag, rubber band) is kept in the store, so that it survives the
// store's changes; this object keeps only the page and the press location.
// Every layout passed is the one the pages show now.
class PointerGesture {
public:
    // A movement of more than this many view points is a drag.
    static constexpr double clickDistance = 4;

    PointerGesture(std::size_t page, QPointF press) : page_(page), press_(press) {}

    std::size_t page() const { return page_; }
    bool isDrag(QPointF location) const;

    // Each movement: drags an ending bracket or a note, or spans the rubber
    // band, by the tool and Shift.
    void moved(ScoreStore& store, const ScoreLayout& layout, const PageColumn& column, QPointF location,
               bool shift) const;
    // The release: ends a drag, or acts as a click or a rubber band by the
    // tool (ending handles, texts, notes and measures).
    void ended(ScoreStore& store, const ScoreLayout& layout, const PageColumn& column, QPointF location,
               bool shift) const;

private:
    QPointF layoutPoint(const PageColumn& column, QPointF location) const;
    QRectF band(const PageColumn& column, QPointF location) const;
    // Steps 4 to 8 of the release: a click on an ending handle or a text, and
    // the end of text editing. True when the release is handled.
    bool endedOnTexts(ScoreStore& store, const ScoreLayout& layout, const PageColumn& column,
                      QPointF location) const;

    std::size_t page_;
    QPointF press_;
};

}  // namespace skerrowin
