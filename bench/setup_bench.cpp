// The new-tune window's preview: what one change of the form costs, from the
// form's values to the drawn first page, for a short template, a four-part
// template and the largest custom count.

#include <benchmark/benchmark.h>

#include "GuiApplication.h"
#include "engraving/RecordingCanvas.h"
#include "ui/dialogs/SetupPreview.h"

namespace skerrowin {
namespace {

NewTuneSetup formOf(TuneTemplate tune, std::int64_t measures) {
    NewTuneSetup values;
    values.tune = tune;
    values.measures = measures;
    values.title = "Marcia di prova";
    values.composer = "Anonimo";
    values.footerLeft = "Sinistra";
    return values;
}

void previewOnce(benchmark::State& state, const NewTuneSetup& values) {
    bench::ensureGuiApplication();
    for (auto _ : state) {
        const SetupPreview::FirstPage page(values);
        RecordingCanvas canvas;
        page.draw(canvas);
        benchmark::DoNotOptimize(canvas.items().size());
    }
}

void BM_PreviewRetreat(benchmark::State& state) { previewOnce(state, formOf(TuneTemplate::retreat, 16)); }
BENCHMARK(BM_PreviewRetreat)->Unit(benchmark::kMillisecond);

void BM_PreviewStrathspeyFourParts(benchmark::State& state) {
    previewOnce(state, formOf(TuneTemplate::strath4, 16));
}
BENCHMARK(BM_PreviewStrathspeyFourParts)->Unit(benchmark::kMillisecond);

void BM_PreviewCustomLargestCount(benchmark::State& state) {
    previewOnce(state, formOf(TuneTemplate::custom, NewTuneSetup::maxMeasures));
}
BENCHMARK(BM_PreviewCustomLargestCount)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace skerrowin
