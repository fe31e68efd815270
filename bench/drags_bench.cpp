// The pointer work on a 128-measure tune that runs on every movement: one
// step of a note drag (a whole-score copy and assignment), one step of a
// bracket handle drag and the handle hit test at the tune's last bracket,
// and removing the repeats of the whole tune at once.
#include <benchmark/benchmark.h>

#include "bench/LongTune.h"
#include "engraving/ScoreLayout.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin {
namespace {

constexpr double layoutWidth = 740;

std::unique_ptr<ScoreStore> storeWithLongTune() {
    auto store = std::make_unique<ScoreStore>();
    store->adoptScore(bench::longTune());
    return store;
}

// A note in the middle of the tune dragged a step up and down in turn; the
// layout is made once, as the page view keeps it between movements.
void noteDragStep(benchmark::State& state) {
    const auto store = storeWithLongTune();
    const ScoreLayout layout = ScoreLayout::make(store->score(), layoutWidth);
    const LayoutNote& note = layout.systems[layout.systems.size() / 2].measures[1].notes[1];
    const QPointF head(note.x, note.y);
    if (!store->beginNoteDrag(head, layout)) state.SkipWithError("no note under the pointer");
    double dy = -5;
    for (auto _ : state) {
        store->dragNote(head + QPointF(0, dy), layout);
        dy = dy < 0 ? 0 : -5;
    }
}
BENCHMARK(noteDragStep)->Unit(benchmark::kMicrosecond);

// The last bracket of the tune: the hit test walks every system before it,
// and the drag finds its measure the same way.
void endingHandle(benchmark::State& state, bool drag) {
    const auto store = storeWithLongTune();
    const ScoreLayout layout = ScoreLayout::make(store->score(), layoutWidth);
    std::optional<QPointF> handle;
    for (const LayoutSystem& system : layout.systems)
        for (const LayoutBracket& bracket : system.brackets)
            if (bracket.hasHandle()) handle = bracket.handle();
    if (!handle) {
        state.SkipWithError("the tune has no bracket");
        return;
    }
    const std::optional<EndingHit> hit = store->endingHitInfo(*handle, layout);
    store->beginEndingDrag(*hit);
    double lift = 0;
    for (auto _ : state) {
        if (drag)
            store->dragEnding(*handle - QPointF(0, lift), layout);
        else
            benchmark::DoNotOptimize(store->endingHitInfo(*handle, layout));
        lift = lift < 100 ? lift + 1 : 0;
    }
}
BENCHMARK_CAPTURE(endingHandle, hitTest, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(endingHandle, dragStep, true)->Unit(benchmark::kMicrosecond);

// Every measure selected: the linked brackets of all parts collected and
// cleared in one change (undone untimed).
void removeEveryRepeat(benchmark::State& state) {
    const auto store = storeWithLongTune();
    std::set<Uuid> all;
    for (const Measure& measure : store->score().measures) all.insert(measure.id);
    for (auto _ : state) {
        store->input.selectedMeasures = all;
        store->removeRepeat();
        state.PauseTiming();
        store->undo();
        state.ResumeTiming();
    }
}
BENCHMARK(removeEveryRepeat)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skerrowin
