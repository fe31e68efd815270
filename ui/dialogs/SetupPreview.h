#pragma once

#include <QSizeF>
#include <cstdint>

#include "engraving/Canvas.h"
#include "engraving/PdfPageView.h"
#include "model/Score.h"
#include "store/NewDocument.h"

// The new-tune window's live preview: the first page of the tune that Create
// would make, drawn as the PDF draws it but without a page number, at a
// scale that fits an A4 page into the preview's room.
namespace skerrowin::SetupPreview {

// The room the page is fitted into, preview points (one point a pixel).
inline constexpr QSizeF room{322, 452};

struct Geometry {
    QSizeF page;       // the A4 page, points: 595 x 842, or 842 x 595 landscape
    double scale = 1;  // preview points per page point
    QSizeF shown() const { return page * scale; }
};

// Portrait: scale 452 / 842 (a page of 319.4 x 452); landscape: 322 / 842
// (322 x 227.5).
Geometry geometry(bool landscape);

// The tune that Create makes of `values` with at most `measureLimit`
// measures: the template's score, the custom count limited to 1 ...
// NewTuneSetup::maxMeasures, the four texts without the spaces and tabs at
// either end (an empty title stays empty).
Score score(const NewTuneSetup& values, std::int64_t measureLimit = NewTuneSetup::maxMeasures);

// The first page of `values`' tune, laid out once when made. Only as many
// leading measures are laid out as the first page needs: lines and pages are
// cut from the top, so a page that ends before the last line of the leading
// measures is the page of the whole tune; the leading share doubles until
// the page ends early or the tune is whole. This keeps every keystroke of
// the form cheap also for 100 000 measures.
class FirstPage {
public:
    explicit FirstPage(const NewTuneSetup& values);
    FirstPage(const FirstPage&) = delete;
    FirstPage& operator=(const FirstPage&) = delete;

    const Geometry& geometry() const { return geometry_; }
    const Score& laidOutScore() const { return score_; }
    const PDFPages& pages() const { return pages_; }

    // The white page and its music, in preview points with the origin at
    // the page's top-left corner: no page number, no placeholders.
    void draw(Canvas& canvas) const;

private:
    Geometry geometry_;
    Score score_;
    PDFPages pages_;
};

}  // namespace skerrowin::SetupPreview
