/*
 * Times the long tune's conversion to text and back, one context pass over it and its playback
 * notes, with each input prepared outside the timing.
 */
#include <benchmark/benchmark.h>

#include "bench/LongTune.h"
#include "model/ScoreCoding.h"

namespace skerrowin {
namespace {

void encodeFile(benchmark::State& state) {
    const Score score = bench::longTune();
    for (auto _ : state) benchmark::DoNotOptimize(ScoreCoding::encodeScoreText(score, true));
}
BENCHMARK(encodeFile)->Unit(benchmark::kMicrosecond);

void encodeCompact(benchmark::State& state) {
    const Score score = bench::longTune();
    for (auto _ : state) benchmark::DoNotOptimize(ScoreCoding::encodeScoreText(score, false));
}
BENCHMARK(encodeCompact)->Unit(benchmark::kMicrosecond);

void decodeFile(benchmark::State& state) {
    // Encoded once before the loop; the dereference needs the encoding to have succeeded.
    const std::string text = *ScoreCoding::encodeScoreText(bench::longTune(), true).value;
    for (auto _ : state) benchmark::DoNotOptimize(ScoreCoding::decodeScoreText(text));
    // Total bytes over all iterations, from which the library reports decoding throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(decodeFile)->Unit(benchmark::kMicrosecond);

// From a freshly read score, whose notes carry no context yet.
void refreshContext(benchmark::State& state) {
    const Score read =
        *ScoreCoding::decodeScoreText(*ScoreCoding::encodeScoreText(bench::longTune(), false).value).value;
    for (auto _ : state) {
        state.PauseTiming();
        // The pass changes the score it runs on, so each iteration takes a new untimed copy;
        // reusing one would time a score already refreshed.
        Score score = read;
        state.ResumeTiming();
        benchmark::DoNotOptimize(score.refreshContext());
    }
}
BENCHMARK(refreshContext)->Unit(benchmark::kMicrosecond);

void playbackNotes(benchmark::State& state) {
    const Score score = bench::longTune();
    // The score is const, so one serves every iteration without a copy.
    for (auto _ : state) benchmark::DoNotOptimize(score.playbackNotes());
}
BENCHMARK(playbackNotes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skerrowin
