/*
 * Builds the layout that the score pages share, paints single pages from it and finds the pages
 * that given marks or a rectangle touch. Painting and the page searches read that one layout,
 * while selection, playback and rubber band come from the store at the time of the call. marks()
 * has to make the same choices as options(), since it names what options() has drawn marked.
 */
#include "ui/document/CanvasLayout.h"

#include "engraving/PainterCanvas.h"
#include "store/InputState.h"
#include "store/PlaybackSettings.h"
#include "store/ScoreStore.h"
#include "ui/common/Theme.h"
#include "ui/document/PageColumn.h"

namespace skerrowin {

CanvasLayout CanvasLayout::make(const ScoreStore& store) {
    CanvasLayout canvas;
    const Score& score = store.score();
    // Each step needs the one before: the frame gives the width to lay out at, and the finished
    // layout is what gets cut into pages.
    canvas.frame = PageFrame::of(score);
    canvas.layout = ScoreLayout::make(score, canvas.frame.layoutWidth(), {sparesFreeGrace(store)});
    canvas.pages = Pagination::pages(score, canvas.layout);
    return canvas;
}

bool CanvasLayout::sparesFreeGrace(const ScoreStore& store) {
    return store.input.inputOrnament() == Ornament::freeGrace;
}

namespace PagePainting {

namespace {

// The band's fill: the accent at 12 %.
QColor bandFill() {
    QColor fill = Theme::accent();
    fill.setAlphaF(0.12f);
    return fill;
}

void paintBand(Canvas& canvas, const QRectF& band, double pageOffset) {
    // The band is in layout units of the whole tune. Taking off the page's offset puts it in the
    // page's own units: y 950 on a page with offset 800 is drawn at 150.
    const QRectF shown = band.translated(0, -pageOffset);
    QPainterPath path;
    path.addRect(shown);
    canvas.fillPath(path, bandFill());
    canvas.strokePath(path, {Theme::accent(), 1, {}, 10});
}

}  // namespace

ScoreRenderer::PageOptions options(const ScoreStore& store, const CanvasLayout& canvas, std::size_t page) {
    // Throws std::out_of_range for a page past the last one. paint() calls this before it touches
    // the painter.
    const LayoutPage& shown = canvas.pages.at(page);
    ScoreRenderer::PageOptions options;
    options.systems = shown.systems;
    options.yOffset = shown.yOffset;
    options.ink = Qt::black;
    options.selection = store.playback.playingNote() ? store.playback.playingNote() : store.input.selection();
    // Asks for the store's own selection, not the shown one, so a note being played while nothing
    // is selected leaves the selected measures marked beside it.
    if (!store.input.selection() && store.input.rectNotes().empty())
        options.selectedMeasures = store.input.selectedMeasures();
    options.markedNotes = store.input.rectNotes();
    options.page = shown.index;
    options.pageCount = static_cast<std::int64_t>(canvas.pages.size());
    options.pageHeight = canvas.frame.pageHeightUnits();
    options.placeholders = true;
    if (const std::optional<PageTextTarget>& editing = store.input.editingText();
        editing && editing->page == shown.index)
        options.hiddenText = editing->field;
    options.hiddenFree = store.input.editingFree();
    options.selectedFree = store.input.selectedFree();
    options.selectedEnding = store.input.selectedEnding();
    options.selectedEndingIsTail = store.input.selectedEndingIsTail();
    return options;
}

void paint(QPainter& painter, const ScoreStore& store, const CanvasLayout& canvas, std::size_t page,
           double scale) {
    const ScoreRenderer::PageOptions pageOptions = options(store, canvas, page);
    PainterCanvas drawing(painter);
    drawing.save();
    drawing.scale(scale, scale);
    QPainterPath paper;
    // The paper is measured in page points, so it is filled before the zoom. After the zoom one
    // unit is a layout unit: with a scale of 1.5 and a zoom of 0.8 it covers 1.2 view points.
    paper.addRect(QRectF(0, 0, canvas.frame.pageWidth, canvas.frame.pageHeight));
    drawing.fillPath(paper, Qt::white);
    drawing.translate(PageColumn::notationOrigin.x(), PageColumn::notationOrigin.y());
    drawing.scale(canvas.frame.zoom, canvas.frame.zoom);
    ScoreRenderer::draw(drawing, store.score(), canvas.layout, pageOptions);
    // Comes after the notes, so that the translucent fill lies over them, and before restore(),
    // because the band needs the layout-unit transform.
    if (const std::optional<QRectF>& band = store.input.dragRect())
        paintBand(drawing, *band, pageOptions.yOffset);
    drawing.restore();
}

std::set<Uuid> marks(const ScoreStore& store) {
    std::set<Uuid> ids(store.input.rectNotes().begin(), store.input.rectNotes().end());
    const std::optional<Uuid> shown =
        store.playback.playingNote() ? store.playback.playingNote() : store.input.selection();
    if (shown) ids.insert(*shown);
    // The same test as in options(). If the two differed, the set would name measures that are not
    // drawn marked, or miss some that are.
    if (!store.input.selection() && store.input.rectNotes().empty())
        ids.insert(store.input.selectedMeasures().begin(), store.input.selectedMeasures().end());
    return ids;
}

std::set<std::size_t> pagesHolding(const CanvasLayout& canvas, const Score& score,
                                   const std::set<Uuid>& ids) {
    std::set<std::size_t> found;
    if (ids.empty()) return found;
    const auto holds = [&](const LayoutSystem& system) {
        for (const LayoutMeasure& measure : system.measures) {
            const auto m = static_cast<std::size_t>(measure.index);
            // An index outside the score's measures is passed over instead of read, so a layout
            // and a score of different lengths can be searched together.
            if (m < score.measures.size() && ids.count(score.measures[m].id) > 0) return true;
            for (const LayoutNote& note : measure.notes)
                if (ids.count(note.note.id) > 0) return true;
        }
        return false;
    };
    for (std::size_t p = 0; p < canvas.pages.size(); ++p) {
        const SystemRange range = canvas.pages[p].systems;
        // Systems are numbered through the whole tune and the upper end is exclusive: a range from
        // 3 to 5 checks systems 3 and 4. One match settles the page.
        for (std::int64_t s = range.lower; s < range.upper; ++s) {
            const auto index = static_cast<std::size_t>(s);
            if (index < canvas.layout.systems.size() && holds(canvas.layout.systems[index])) {
                found.insert(p);
                break;
            }
        }
    }
    return found;
}

std::set<std::size_t> pagesMeeting(const CanvasLayout& canvas, const std::optional<QRectF>& rect) {
    std::set<std::size_t> found;
    if (!rect) return found;
    // A page shows layout y from its offset less the top margin to its offset
    // plus its height and the bottom margin.
    const double margin = PageColumn::notationOrigin.y() / canvas.frame.zoom;
    // A band dragged upwards has a negative height. Normalizing puts its top above its bottom,
    // which the comparison below relies on.
    const QRectF band = rect->normalized();
    for (std::size_t p = 0; p < canvas.pages.size(); ++p) {
        const double top = canvas.pages[p].yOffset - margin;
        const double bottom = canvas.pages[p].yOffset + canvas.frame.pageHeightUnits() + margin;
        // Margins of neighbouring pages can show the same stretch of layout. With a page height of
        // 700, a margin of 50 and offsets of 0 and 700, a band from 680 to 690 is found on both
        // pages.
        if (band.bottom() >= top && band.top() <= bottom) found.insert(p);
    }
    return found;
}

}  // namespace PagePainting

}  // namespace skerrowin
