// Layout of a long embellished tune, and the hit tests a page view runs on
// every pointer event.

#include <benchmark/benchmark.h>

#include <array>

#include "engraving/Pagination.h"
#include "engraving/ScoreLayout.h"

namespace skerrowin {
namespace {

// 128 measures of 2/4: a dotted eighth, a sixteenth and two eighths (or a
// triplet) per measure, nearly every note embellished, with a repeat and
// first- and second-time endings every eight measures.
Score embellishedTune() {
    struct Step {
        Pitch pitch;
        Value value;
        bool dotted;
        Ornament ornament;
    };
    const std::array<Step, 8> pattern = {{
        {Pitch::lowA, Value::eighth, true, Ornament::grip},
        {Pitch::b, Value::sixteenth, false, Ornament::graceG},
        {Pitch::c, Value::eighth, false, Ornament::doubling},
        {Pitch::e, Value::eighth, false, Ornament::taorluath},
        {Pitch::d, Value::eighth, true, Ornament::throwD},
        {Pitch::highG, Value::sixteenth, false, Ornament::none},
        {Pitch::f, Value::eighth, false, Ornament::doubleStrike},
        {Pitch::lowA, Value::eighth, false, Ornament::birl4},
    }};
    Score score;
    score.measures.clear();
    for (int m = 0; m < 128; ++m) {
        std::vector<Note> notes;
        for (int k = 0; k < 4; ++k) {
            const Step& s = pattern[static_cast<std::size_t>((m * 4 + k) % 8)];
            notes.emplace_back(s.pitch, s.value, s.dotted, s.ornament);
        }
        if (m % 4 == 3) {  // a triplet of sixteenths in place of the last eighth
            notes.pop_back();
            const Uuid triplet = Uuid::make();
            for (Pitch p : {Pitch::e, Pitch::f, Pitch::highG}) {
                notes.emplace_back(p, Value::sixteenth, false, Ornament::graceHiA);
                notes.back().triplet = triplet;
            }
            notes.back().ornament = Ornament::strike;
        }
        Measure measure(std::move(notes));
        measure.repeatStart = m % 8 == 0;
        measure.repeatEnd = m % 8 == 7;
        measure.ending = m % 8 == 6 ? 1 : (m % 8 == 7 ? 2 : 0);
        score.measures.push_back(std::move(measure));
    }
    while (score.refreshContext()) {
    }
    return score;
}

void layoutMake(benchmark::State& state) {
    const Score score = embellishedTune();
    const double width = PageFrame::of(score).layoutWidth();
    for (auto _ : state)
        benchmark::DoNotOptimize(ScoreLayout::make(score, width, {.spareFreeGrace = state.range(0) != 0}));
}
BENCHMARK(layoutMake)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void layoutAndPages(benchmark::State& state) {
    const Score score = embellishedTune();
    const double width = PageFrame::of(score).layoutWidth();
    for (auto _ : state) {
        const ScoreLayout layout = ScoreLayout::make(score, width);
        benchmark::DoNotOptimize(Pagination::pages(score, layout));
    }
}
BENCHMARK(layoutAndPages)->Unit(benchmark::kMicrosecond);

// Long tunes of one kind of measure each, four measures a line, as the BWW
// reader lays a tune out to choose its orientation. Time per measure stays
// flat from 4 000 to 16 000 measures when layout is linear in the measure count.
enum class LongShape : std::int64_t {
    shortMeasures,  // one eighth each after a full first measure: none passes without a pickup
    pickups,        // each a pickup of one eighth: none counts towards measuresPerLine
    oneEnding,      // full measures under one second-time bracket from the second on
};

Score longTune(LongShape shape, std::int64_t count) {
    Score score;
    score.measuresPerLine = 4;
    score.measures.assign(1, Measure({Note(Pitch::lowA, Value::quarter), Note(Pitch::b, Value::quarter)}));
    for (std::int64_t i = 1; i < count; ++i) {
        if (shape == LongShape::oneEnding) {
            Measure full({Note(Pitch::c, Value::quarter), Note(Pitch::d, Value::quarter)});
            full.ending = 2;
            score.measures.push_back(std::move(full));
            continue;
        }
        Measure eighth({Note(Pitch::e, Value::eighth)});
        if (shape == LongShape::pickups) eighth.pickup = 4;
        score.measures.push_back(std::move(eighth));
    }
    while (score.refreshContext()) {
    }
    return score;
}

void layoutLongTune(benchmark::State& state) {
    const Score score = longTune(static_cast<LongShape>(state.range(0)), state.range(1));
    const double width = PageFrame::of(score).layoutWidth();
    for (auto _ : state) benchmark::DoNotOptimize(ScoreLayout::make(score, width));
    state.SetItemsProcessed(state.iterations() * state.range(1));
}
BENCHMARK(layoutLongTune)
    ->ArgsProduct({{0, 1, 2}, {4000, 8000, 16000}})
    ->ArgNames({"shape", "measures"})
    ->Unit(benchmark::kMillisecond);

// A point on the last system: the worst case of the searches in layout order.
void hitTests(benchmark::State& state) {
    const Score score = embellishedTune();
    const ScoreLayout layout = ScoreLayout::make(score, PageFrame::of(score).layoutWidth());
    const LayoutNote& last = layout.systems.back().measures.back().notes.back();
    const QPointF point(last.x + 2, last.y + 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(layout.hitNote(point));
        benchmark::DoNotOptimize(layout.insertionPoint(point));
        benchmark::DoNotOptimize(layout.measureIndex(point));
    }
}
BENCHMARK(hitTests)->Unit(benchmark::kMicrosecond);

void rubberBand(benchmark::State& state) {
    const Score score = embellishedTune();
    const ScoreLayout layout = ScoreLayout::make(score, PageFrame::of(score).layoutWidth());
    const QRectF band(0, 0, layout.width, layout.systems.back().top + layout.systemHeight);
    for (auto _ : state) {
        benchmark::DoNotOptimize(layout.measureIndices(band));
        benchmark::DoNotOptimize(layout.noteIDs(band));
    }
}
BENCHMARK(rubberBand)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skerrowin
