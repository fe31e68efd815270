// The measure operations that touch a whole tune: pasting every measure of
// a 128-measure tune, decoding the largest clipboard payload accepted,
// inserting a system (a page layout and frozen breaks) and starting playback
// (sequencing and the player's new state).
#include <benchmark/benchmark.h>

#include "bench/LongTune.h"
#include "store/InputState.h"
#include "store/MeasurePayload.h"
#include "store/PlaybackSettings.h"
#include "store/ScoreStore.h"
#include "tests/playback/FakeOutput.h"

namespace skerrowin {
namespace {

std::unique_ptr<ScoreStore> storeWith(Score tune) {
    StoreServices services;
    services.clipboard = std::make_shared<InMemoryClipboard>();
    services.audioOutput = [] { return std::make_unique<FakeOutput>(std::make_shared<FakeOutput::Log>()); };
    auto store = std::make_unique<ScoreStore>(services);
    store->adoptScore(std::move(tune));
    return store;
}

std::unique_ptr<ScoreStore> storeWithLongTune() { return storeWith(bench::longTune()); }

std::set<Uuid> allMeasures(const Score& score) {
    std::set<Uuid> ids;
    for (const Measure& measure : score.measures) ids.insert(measure.id);
    return ids;
}

// Copy every measure, then paste them over themselves (undone untimed).
void copyAndPasteWholeTune(benchmark::State& state) {
    const auto store = storeWithLongTune();
    for (auto _ : state) {
        store->input.selectedMeasures = allMeasures(store->score());
        store->copyMeasures();
        store->pasteMeasures();
        state.PauseTiming();
        store->undo();
        state.ResumeTiming();
    }
}
BENCHMARK(copyAndPasteWholeTune)->Unit(benchmark::kMillisecond);

// The most notes a payload may carry, in measures of eight.
void decodeLargestPayload(benchmark::State& state) {
    std::vector<std::vector<Note>> measures(MeasurePayload::maxNotes / 8);
    for (std::vector<Note>& notes : measures)
        for (int k = 0; k < 8; ++k) notes.emplace_back(Pitch::e, Value::eighth, false, Ornament::doubling);
    const QByteArray bytes = *MeasurePayload::encode(measures);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    for (auto _ : state) benchmark::DoNotOptimize(MeasurePayload::decode(bytes));
}
BENCHMARK(decodeLargestPayload)->Unit(benchmark::kMillisecond);

// A system inserted before the selection with four measures a system to
// freeze (undone untimed).
void insertSystemFreezingBreaks(benchmark::State& state) {
    Score counted = bench::longTune();
    counted.measuresPerLine = 4;
    const auto store = storeWith(counted);
    for (auto _ : state) {
        store->input.selectedMeasures = {store->score().measures[64].id};
        store->insertStaffLine(0);
        state.PauseTiming();
        store->undo();
        state.ResumeTiming();
    }
}
BENCHMARK(insertSystemFreezingBreaks)->Unit(benchmark::kMillisecond);

// play() from the start with count-in, metronome in subdivisions and drones.
void startPlayback(benchmark::State& state) {
    const auto store = storeWithLongTune();
    store->playback.countInMeasures = 2;
    store->playback.tempoInSubdivisions = true;
    for (auto _ : state) {
        store->play();
        benchmark::DoNotOptimize(store->playback.isPlaying());
    }
    store->stop();
}
BENCHMARK(startPlayback)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace skerrowin
