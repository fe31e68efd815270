/*
 * Turns the form's values into a score, lays out a leading share of it and paints the first page.
 * The layout work is done in FirstPage's constructor, which calls score() with growing limits;
 * draw() only scales and paints the stored result. A changed form therefore needs a new FirstPage.
 */
#include "ui/dialogs/SetupPreview.h"

#include <algorithm>

namespace skerrowin {

namespace {

// Enough for the first page of any template: a portrait page holds about
// ten lines of four measures.
constexpr std::int64_t firstShare = 64;

// The tune's measure count as built (templates have their own).
std::int64_t measureCountOf(const NewTuneSetup& values) {
    // Bounds the constructor's search: a template of 2 parts counts 16 measures.
    return values.tune == TuneTemplate::custom ? values.measureCount()
                                               : TuneTemplates::spec(values.tune).parts * 8;
}

}  // namespace

SetupPreview::Geometry SetupPreview::geometry(bool landscape) {
    const PageFrame frame = PageFrame::a4(landscape, Score::standardZoom);
    Geometry g;
    g.page = QSizeF(frame.pageWidth, frame.pageHeight);
    // The smaller ratio fits both sides: portrait compares 322 / 595 = 0.541 with 452 / 842 =
    // 0.537 and takes the latter.
    g.scale = std::min(room.width() / frame.pageWidth, room.height() / frame.pageHeight);
    return g;
}

Score SetupPreview::score(const NewTuneSetup& values, std::int64_t measureLimit) {
    const std::int64_t count = std::min(values.measureCount(), std::max<std::int64_t>(measureLimit, 1));
    Score made = TuneTemplates::makeScore(values.tune, values.landscape, values.time, count);
    made.title = trimSpacesAndTabs(values.title);
    made.composer = trimSpacesAndTabs(values.composer);
    made.footerLeft = trimSpacesAndTabs(values.footerLeft);
    made.footerRight = trimSpacesAndTabs(values.footerRight);
    return made;
}

SetupPreview::FirstPage::FirstPage(const NewTuneSetup& values)
    : geometry_(SetupPreview::geometry(values.landscape)) {
    const std::int64_t whole = measureCountOf(values);
    // A custom tune of 200 measures tries at most 64, 128 and 256; score() cuts the last to 200,
    // and 256 >= 200 ends the loop.
    for (std::int64_t share = firstShare;; share *= 2) {
        score_ = score(values, share);
        pages_ = PDFPages::of(score_);
        // Systems beyond the first page's upper bound show that the page is full.
        const bool endsEarly =
            !pages_.pages.empty() &&
            pages_.pages.front().systems.upper < static_cast<std::int64_t>(pages_.layout.systems.size());
        if (share >= whole || endsEarly) break;
    }
}

void SetupPreview::FirstPage::draw(Canvas& canvas) const {
    if (pages_.pages.empty()) return;
    PDFPageView view = pages_.view(score_, 0);
    // The preview never shows a page number.
    view.pageCount = 1;
    canvas.save();
    canvas.scale(geometry_.scale, geometry_.scale);
    view.draw(canvas);
    canvas.restore();
}

}  // namespace skerrowin
