// Drawing and PDF output of a four-page embellished tune: what an export
// costs, and what one redraw of a page costs without the PDF writer.

#include <benchmark/benchmark.h>

#include "bench/GuiApplication.h"
#include "engraving/Exporter.h"
#include "engraving/Pagination.h"
#include "engraving/RecordingCanvas.h"
#include "engraving/ScoreRenderer.h"
#include "tests/engraving/RichTune.h"

namespace skerrowin {
namespace {

// Ten parts of the test suite's rich tune: every embellishment, triplets,
// ties, repeats, endings and in-measure variants, four measures a line.
Score fourPageTune() { return drawing_test::richTune(false, 10); }

void BM_PdfDataFourPages(benchmark::State& state) {
    bench::ensureGuiApplication();
    const Score score = fourPageTune();
    const ScoreLayout layout = ScoreLayout::make(score, PageFrame::of(score).layoutWidth());
    if (Pagination::pages(score, layout).size() != 4) {
        state.SkipWithError("the tune does not fill four pages");
        return;
    }
    for (auto _ : state) {
        QByteArray pdf = Exporter::pdfData(score);
        benchmark::DoNotOptimize(pdf.data());
    }
}
BENCHMARK(BM_PdfDataFourPages)->Unit(benchmark::kMillisecond);

// One page drawn into a recording canvas: the renderer alone, no painter.
void BM_DrawFirstPage(benchmark::State& state) {
    bench::ensureGuiApplication();
    const Score score = fourPageTune();
    const PageFrame frame = PageFrame::of(score);
    const ScoreLayout layout = ScoreLayout::make(score, frame.layoutWidth());
    const std::vector<LayoutPage> pages = Pagination::pages(score, layout);
    ScoreRenderer::PageOptions options;
    options.systems = pages.front().systems;
    options.pageCount = static_cast<std::int64_t>(pages.size());
    options.pageHeight = frame.pageHeightUnits();
    for (auto _ : state) {
        RecordingCanvas canvas;
        ScoreRenderer::draw(canvas, score, layout, options);
        benchmark::DoNotOptimize(canvas.items().size());
    }
}
BENCHMARK(BM_DrawFirstPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skerrowin
