#pragma once

#include <QPainter>
#include <QPointF>
#include <cstddef>
#include <optional>
#include <set>
#include <vector>

#include "engraving/Pagination.h"
#include "engraving/ScoreRenderer.h"

namespace skerrowin {

class ScoreStore;

// The tune as the score pages show it: one layout and its pages, made afresh
// after each change of the score (or of the free gracenote's spare space),
// and shared by the drawing of every page and by the pointer. The page frame
// uses a usable notation size, so no division by a zoom of 0 can happen.
struct CanvasLayout {
    PageFrame frame;
    ScoreLayout layout;
    std::vector<LayoutPage> pages;  // never empty

    // The layout the pages of `store` show: its score at the page's layout
    // width, with a spare gracenote slot while the free gracenote is chosen.
    static CanvasLayout make(const ScoreStore& store);
    // Whether the store's input asks for the spare slot.
    static bool sparesFreeGrace(const ScoreStore& store);
};

namespace PagePainting {

// What page `page` shows of the store's state: the note being played marked
// in place of the selected one, the selected measures only while no note is
// selected or marked, placeholders for empty page texts, the text being
// edited on this page left to its editor.
ScoreRenderer::PageOptions options(const ScoreStore& store, const CanvasLayout& canvas, std::size_t page);

// Paints page `page` with its top left corner at the painter's origin, `scale`
// view points per page point: white paper, the drawing of the page in its
// notation area, and the rubber band where it falls on this page.
void paint(QPainter& painter, const ScoreStore& store, const CanvasLayout& canvas, std::size_t page,
           double scale);

// The notes and measures drawn marked: the shown selection, the rubber-band
// notes and the measures shown selected.
std::set<Uuid> marks(const ScoreStore& store);
// The pages that lay out any note or measure of `ids`.
std::set<std::size_t> pagesHolding(const CanvasLayout& canvas, const Score& score, const std::set<Uuid>& ids);
// The pages on which a rectangle in layout units of the whole tune is drawn.
std::set<std::size_t> pagesMeeting(const CanvasLayout& canvas, const std::optional<QRectF>& rect);

}  // namespace PagePainting

}  // namespace skerrowin
