/*
 * Lays a score out for PDF output and draws its pages one at a time. PDFPages::of works in a fixed
 * order: the frame gives the layout width, and the finished layout gives the page ranges. A view
 * then refers to the score and to the layout inside its PDFPages, so both must stay in place while
 * it is used.
 */
#include "engraving/PdfPageView.h"

#include "engraving/ScoreRenderer.h"

namespace skerrowin {

namespace {

constexpr double marginX = 20;  // the notation area's left and right margin, points
constexpr double marginY = 10;  // its top and bottom margin

}  // namespace

void PDFPageView::draw(Canvas& canvas) const {
    QPainterPath pageBox;
    pageBox.addRect(QRectF(0, 0, size.width() + 2 * marginX, size.height() + 2 * marginY));
    canvas.fillPath(pageBox, Qt::white);
    // The same clamped zoom as in PageFrame::of, so the drawing scale matches the width the
    // systems were broken for.
    const double zoom = PageFrame::usableZoom(score.zoom);
    ScoreRenderer::PageOptions options;
    options.systems = range;
    options.yOffset = offset;
    options.ink = Qt::black;
    options.page = page;
    options.pageCount = pageCount;
    options.pageHeight = size.height() / zoom;
    canvas.save();
    canvas.translate(marginX, marginY);
    canvas.scale(zoom, zoom);
    ScoreRenderer::draw(canvas, score, layout, options);
    canvas.restore();
}

PDFPages PDFPages::of(const Score& score) {
    PDFPages result;
    result.frame = PageFrame::of(score);
    result.layout = ScoreLayout::make(score, result.frame.layoutWidth());
    result.pages = Pagination::pages(score, result.layout);
    return result;
}

PDFPageView PDFPages::view(const Score& score, std::size_t k) const {
    // k is not checked and must be below pages.size().
    const LayoutPage& page = pages[k];
    return PDFPageView{score,
                       layout,
                       page.systems,
                       page.yOffset,
                       page.index,
                       static_cast<std::int64_t>(pages.size()),
                       QSizeF(frame.notationWidth(), frame.notationHeight())};
}

}  // namespace skerrowin
