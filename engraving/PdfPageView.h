#pragma once

#include <QSizeF>
#include <cstdint>
#include <vector>

#include "engraving/Canvas.h"
#include "engraving/Pagination.h"
#include "engraving/ScoreLayout.h"

namespace skerrowin {

// One page of a tune as it goes into a PDF: a white page, and the page
// drawing inside the notation area (20 points from the left, 10 from the
// top) scaled by the notation size, in black, without editing marks or
// placeholders. Holds references: the score and layout must outlive it.
struct PDFPageView {
    const Score& score;
    const ScoreLayout& layout;
    SystemRange range;      // systems on this page
    double offset = 0;      // layout units the systems are moved up
    std::int64_t page = 0;  // zero-based
    std::int64_t pageCount = 1;
    QSizeF size;  // the notation area, points

    // Draws the page onto a canvas whose units are points, origin at the
    // page's top-left corner.
    void draw(Canvas& canvas) const;
};

// The pages of a tune laid out for PDF output: the layout and one view per page.
struct PDFPages {
    PageFrame frame;
    ScoreLayout layout;
    std::vector<LayoutPage> pages;

    static PDFPages of(const Score& score);
    PDFPageView view(const Score& score, std::size_t k) const;
};

}  // namespace skerrowin
