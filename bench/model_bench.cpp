#include <benchmark/benchmark.h>

#include <array>

#include "model/ScoreCoding.h"
#include "model/TuneTemplate.h"

namespace skerrowin {
namespace {

// A 128-measure tune in 4/4: sixteen parts of eight measures, each repeated,
// every other part with first- and second-time endings, eight embellished
// eighths a measure and a triplet in every part's first measure.
Score longTune() {
    Score score = TuneTemplates::makeScore(TuneTemplate::custom, false, {4, 4}, 128);
    constexpr std::array<Pitch, 8> pitches{Pitch::lowA, Pitch::b, Pitch::c,     Pitch::d,
                                           Pitch::e,    Pitch::f, Pitch::highG, Pitch::highA};
    constexpr std::array<Ornament, 8> ornaments{Ornament::grip,      Ornament::graceG, Ornament::doubling,
                                                Ornament::throwD,    Ornament::strike, Ornament::none,
                                                Ornament::taorluath, Ornament::graceD};
    for (std::size_t i = 0; i < score.measures.size(); ++i) {
        Measure& measure = score.measures[i];
        for (std::size_t n = 0; n < 8; ++n) {
            Note note(pitches[(i + n) % 8], Value::eighth, false, ornaments[(i * 3 + n) % 8]);
            if (note.ornament == Ornament::strike) note.gracePitch = Pitch::lowG;
            measure.notes.push_back(note);
        }
        const std::size_t part = i / 8;
        const std::size_t inPart = i % 8;
        if (inPart == 0) {
            measure.repeatStart = true;
            const Uuid triplet = Uuid::make();
            for (std::size_t n = 0; n < 3; ++n) measure.notes[n].triplet = triplet;
        }
        if (part % 2 == 1 && inPart == 6) {
            measure.ending = 1;
            measure.repeatEnd = true;
        } else if (part % 2 == 1 && inPart == 7) {
            measure.ending = 2;
        } else if (inPart == 7) {
            measure.repeatEnd = true;
        }
    }
    score.refreshContext();
    return score;
}

void encodeFile(benchmark::State& state) {
    const Score score = longTune();
    for (auto _ : state) benchmark::DoNotOptimize(ScoreCoding::encodeScoreText(score, true));
}
BENCHMARK(encodeFile)->Unit(benchmark::kMicrosecond);

void encodeCompact(benchmark::State& state) {
    const Score score = longTune();
    for (auto _ : state) benchmark::DoNotOptimize(ScoreCoding::encodeScoreText(score, false));
}
BENCHMARK(encodeCompact)->Unit(benchmark::kMicrosecond);

void decodeFile(benchmark::State& state) {
    const std::string text = *ScoreCoding::encodeScoreText(longTune(), true).value;
    for (auto _ : state) benchmark::DoNotOptimize(ScoreCoding::decodeScoreText(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(decodeFile)->Unit(benchmark::kMicrosecond);

// From a freshly read score, whose notes carry no context yet.
void refreshContext(benchmark::State& state) {
    const Score read =
        *ScoreCoding::decodeScoreText(*ScoreCoding::encodeScoreText(longTune(), false).value).value;
    for (auto _ : state) {
        state.PauseTiming();
        Score score = read;
        state.ResumeTiming();
        benchmark::DoNotOptimize(score.refreshContext());
    }
}
BENCHMARK(refreshContext)->Unit(benchmark::kMicrosecond);

void playbackNotes(benchmark::State& state) {
    const Score score = longTune();
    for (auto _ : state) benchmark::DoNotOptimize(score.playbackNotes());
}
BENCHMARK(playbackNotes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skerrowin
