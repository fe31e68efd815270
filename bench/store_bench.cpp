// The store's work on every edit of a 128-measure tune: the undo snapshot
// with an undo, the change test after the edit, and one click that enters a
// note with everything the page view then does.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/LongTune.h"
#include "engraving/Pagination.h"
#include "engraving/ScoreLayout.h"
#include "store/CompactEncoding.h"
#include "store/HeadlessPrompts.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin {

// The store's private snapshot, as the operation families call it.
struct StoreTestAccess {
    static void snapshot(ScoreStore& store) { store.snapshot(); }
};

namespace {

// A store holding the long tune as a saved, unchanged document (saved
// into a folder of the benchmark's own).
std::unique_ptr<ScoreStore> openedLongTune() {
    static const QTemporaryDir folder;
    StoreServices services;
    services.dialogs =
        std::make_shared<HeadlessDocumentDialogs>(folder.filePath(QStringLiteral("long.skwin")));
    auto store = std::make_unique<ScoreStore>(services);
    store->adoptScore(bench::longTune());
    store->runSavePanel();
    return store;
}

// One note's pitch moved a step by the note commands (snapshot, copy,
// change, assign), down and up again on alternate rounds of the tune.
void editOneNote(ScoreStore& store, int k) {
    store.select(store.score().measures[static_cast<std::size_t>(k % 128)].notes[3].id);
    store.movePitch(k / 128 % 2 == 0 ? -1 : 1);
}

void snapshotAndUndo(benchmark::State& state) {
    const auto store = openedLongTune();
    for (auto _ : state) {
        StoreTestAccess::snapshot(*store);
        store->undo();
    }
}
BENCHMARK(snapshotAndUndo)->Unit(benchmark::kMicrosecond);

// The whole edit: snapshot, copy, change, assign (context refresh included).
void editWithSnapshot(benchmark::State& state) {
    const auto store = openedLongTune();
    int k = 0;
    for (auto _ : state) editOneNote(*store, k++);
}
BENCHMARK(editWithSnapshot)->Unit(benchmark::kMicrosecond);

// The first change test after an edit: only the edited measure is encoded
// again. The edit itself is not timed.
void isDirtyAfterAnEdit(benchmark::State& state) {
    const auto store = openedLongTune();
    benchmark::DoNotOptimize(store->isDirty());
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editOneNote(*store, k++);
        state.ResumeTiming();
        benchmark::DoNotOptimize(store->isDirty());
    }
}
BENCHMARK(isDirtyAfterAnEdit)->Unit(benchmark::kMicrosecond);

// For comparison: the change test with nothing kept (the first after opening).
void isDirtyFromNothing(benchmark::State& state) {
    const Score score = bench::longTune();
    for (auto _ : state) benchmark::DoNotOptimize(CompactEncoding().of(score));
}
BENCHMARK(isDirtyFromNothing)->Unit(benchmark::kMicrosecond);

// The long tune with the last eighth of every measure taken out, so that a
// click behind the last note of any measure enters a note.
Score tuneWithRoom() {
    Score score = bench::longTune();
    for (Measure& measure : score.measures) measure.notes.pop_back();
    return score;
}

ScoreLayout pageLayout(const Score& score) {
    return ScoreLayout::make(score, PageFrame::of(score).layoutWidth());
}

// A point behind the last note of each measure, at the height of E.
std::vector<QPointF> clicksBehindLastNotes(const ScoreLayout& layout) {
    std::vector<QPointF> points;
    for (const LayoutSystem& system : layout.systems)
        for (const LayoutMeasure& measure : system.measures)
            points.emplace_back((measure.notes.back().x + measure.x1) / 2,
                                Staff::pitchY(system.top, Pitch::e));
    return points;
}

// One click of the note tool as the page view handles it: the hit tests, the
// entry of an embellished eighth with its rules and room check, the snapshot
// and the context refresh, then the layout made again for the next paint.
// The undo that restores the tune between clicks is not timed.
void clickToEnterANote(benchmark::State& state) {
    ScoreStore store;
    store.adoptScore(tuneWithRoom());
    store.input.inputValue = Value::eighth;
    store.input.inputOrnament = Ornament::graceG;
    const ScoreLayout layout = pageLayout(store.score());
    const std::vector<QPointF> clicks = clicksBehindLastNotes(layout);
    std::size_t k = 0;
    for (auto _ : state) {
        store.handleTap(clicks[k++ % clicks.size()], layout, false);
        benchmark::DoNotOptimize(pageLayout(store.score()));
        state.PauseTiming();
        const bool entered = store.undoStack().size() == 1;
        store.undo();
        state.ResumeTiming();
        if (!entered) {
            state.SkipWithError("the click entered no note");
            break;
        }
    }
}
BENCHMARK(clickToEnterANote)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace skerrowin
