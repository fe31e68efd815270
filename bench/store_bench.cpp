// The store's work on every edit of a 128-measure tune: the undo snapshot
// with an undo, and the change test after the edit.
#include <benchmark/benchmark.h>

#include "bench/LongTune.h"
#include "store/CompactEncoding.h"
#include "store/ScoreStore.h"

namespace skerrowin {

// The store's private snapshot, as the operation families call it.
struct StoreTestAccess {
    static void snapshot(ScoreStore& store) { store.snapshot(); }
};

namespace {

// A store holding the long tune as an opened, unchanged document.
std::unique_ptr<ScoreStore> openedLongTune() {
    auto store = std::make_unique<ScoreStore>();
    store->score = bench::longTune();
    store->hasScore = true;
    store->savedData = CompactEncoding().of(store->score());
    return store;
}

// One note's pitch changed, as an edit of the note commands does it.
void editOneNote(ScoreStore& store, int k) {
    Score changed = store.score();
    Note& note = changed.measures[static_cast<std::size_t>(k % 128)].notes[3];
    note.pitch = note.pitch == Pitch::c ? Pitch::d : Pitch::c;
    store.score = std::move(changed);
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
    for (auto _ : state) {
        StoreTestAccess::snapshot(*store);
        editOneNote(*store, k++);
    }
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

}  // namespace
}  // namespace skerrowin
