// The score pages keeping up with a piper's typing on a 16-page tune: one
// edit (a key that moves a note's pitch, a click that enters a note), the
// layout made again, and the page in view painted into an offscreen image at
// the largest view scale, all as the document window does them.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "GuiApplication.h"
#include "bench/LongTune.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"
#include "ui/document/CanvasLayout.h"
#include "ui/document/PageColumn.h"

namespace skerrowin {
namespace {

constexpr std::size_t pageCount = 16;

// The long tune's measures repeated until the tune fills 16 pages.
std::shared_ptr<ScoreStore> sixteenPageTune() {
    auto store = std::make_shared<ScoreStore>();
    const Score part = bench::longTune();
    Score score = part;
    store->adoptScore(score);
    for (std::size_t m = 0; CanvasLayout::make(*store).pages.size() < pageCount; ++m) {
        score.measures.push_back(part.measures[m % part.measures.size()]);
        score.measures.back().id = Uuid::make();
        if (score.measures.size() % 8 == 0) store->adoptScore(score);
    }
    while (CanvasLayout::make(*store).pages.size() > pageCount) {
        score.measures.pop_back();
        store->adoptScore(score);
    }
    return store;
}

// The page that holds the store's selected note.
std::size_t pageOfSelection(const ScoreStore& store, const CanvasLayout& canvas) {
    const std::set<std::size_t> pages =
        PagePainting::pagesHolding(canvas, store.score(), {*store.input.selection()});
    return pages.empty() ? 0 : *pages.begin();
}

QImage paintPage(const ScoreStore& store, const CanvasLayout& canvas, std::size_t page) {
    const double scale = PageColumn::maximumScale;
    QImage image(static_cast<int>(canvas.frame.pageWidth * scale),
                 static_cast<int>(canvas.frame.pageHeight * scale), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PagePainting::paint(painter, store, canvas, page, scale);
    return image;
}

// Up and down alternately on a note of the last page.
void BM_KeyRelayoutAndPaint(benchmark::State& state) {
    bench::ensureGuiApplication();
    const auto store = sixteenPageTune();
    const Score& score = store->score();
    store->select(score.measures[score.measures.size() - 3].notes[2].id);
    std::int64_t step = 1;
    for (auto _ : state) {
        store->movePitch(step);
        step = -step;
        const CanvasLayout canvas = CanvasLayout::make(*store);
        const QImage page = paintPage(*store, canvas, pageOfSelection(*store, canvas));
        benchmark::DoNotOptimize(page.constBits());
    }
    state.counters["pages"] = static_cast<double>(CanvasLayout::make(*store).pages.size());
}
BENCHMARK(BM_KeyRelayoutAndPaint)->Unit(benchmark::kMillisecond);

// A click that enters a note at the end of the tune's last measure, then the
// layout and the page; the note is taken away again outside the timing.
void BM_ClickRelayoutAndPaint(benchmark::State& state) {
    bench::ensureGuiApplication();
    const auto store = sixteenPageTune();
    Score cleared = store->score();
    cleared.measures.back().notes.clear();
    store->adoptScore(cleared);
    CanvasLayout canvas = CanvasLayout::make(*store);
    const LayoutSystem& last = canvas.layout.systems.back();
    const QPointF click(last.measures.back().x1 - 3, Staff::pitchY(last.top, Pitch::e));
    for (auto _ : state) {
        store->handleTap(click, canvas.layout, false);
        const CanvasLayout after = CanvasLayout::make(*store);
        const QImage page = paintPage(*store, after, after.pages.size() - 1);
        benchmark::DoNotOptimize(page.constBits());
        state.PauseTiming();
        if (store->score().measures.back().notes.empty()) state.SkipWithError("the click entered no note");
        store->undo();
        canvas = CanvasLayout::make(*store);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClickRelayoutAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace skerrowin
