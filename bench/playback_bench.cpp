// Real-time factor of the synthesizer: ten seconds of a 2/4 march with
// embellishments, drones and the metronome, rendered in 512-frame buffers
// as a sound device would ask for them. The "realtime" counter is audio
// seconds per CPU second.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/Score.h"
#include "playback/Player.h"
#include "playback/Sequencer.h"

namespace skerrowin {
namespace {

constexpr double rate = 44100;
constexpr double seconds = 10;
constexpr std::size_t block = 512;

// Holds on to the source so that the benchmark can pull buffers itself.
class PullOutput final : public AudioOutput {
public:
    AudioSource* source = nullptr;
    double sampleRate() override { return rate; }
    bool start(AudioSource& s, double) override {
        source = &s;
        return true;
    }
    void pause() override {}
    bool resume() override { return true; }
    void stop() override { source = nullptr; }
    bool isRunning() const override { return source != nullptr; }
};

// Eight bars of dotted pairs and eighths with gracenotes, doublings,
// strikes and grips, played twice: 24 s at 80 bpm.
Score march() {
    const Pitch line[] = {Pitch::lowA, Pitch::c, Pitch::e, Pitch::highA,
                          Pitch::f,    Pitch::d, Pitch::b, Pitch::lowG};
    const Ornament ornaments[] = {Ornament::graceG, Ornament::none, Ornament::doubling, Ornament::strike};
    const auto pitch = [&](int i) { return line[i % 8]; };
    Score score;
    score.measures.clear();
    for (int bar = 0; bar < 8; ++bar) {
        std::vector<Note> notes{
            Note(pitch(bar), Value::eighth, true, ornaments[bar % 4]), Note(pitch(bar + 3), Value::sixteenth),
            Note(pitch(bar + 6), Value::eighth, false, bar % 2 ? Ornament::grip : Ornament::none),
            Note(pitch(bar + 1), Value::eighth, false, ornaments[(bar + 2) % 4])};
        score.measures.emplace_back(std::move(notes));
    }
    score.measures.front().repeatStart = true;
    score.measures.back().repeatEnd = true;
    while (score.refreshContext()) {
    }
    return score;
}

void renderTenSeconds(benchmark::State& state) {
    const SequencedTune tune = Sequencer::segments(march(), std::nullopt, 80, rate, 0, false);
    auto output = std::make_unique<PullOutput>();
    PullOutput* device = output.get();
    Player player(std::move(output));
    player.clickSound = static_cast<ClickSound>(state.range(0));
    std::vector<float> left(block), right(block);
    float* channels[2] = {left.data(), right.data()};
    const auto frames = static_cast<std::size_t>(seconds * rate);
    for (auto _ : state) {
        player.start(tune.segments, tune.total, true, true, tune.firstBeat, rate * 60 / 80, 2, std::nullopt);
        for (std::size_t done = 0; done < frames; done += block) device->source->render(channels, 2, block);
        benchmark::DoNotOptimize(left.data());
        benchmark::ClobberMemory();
    }
    state.counters["realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(renderTenSeconds)->ArgName("clickSound")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace skerrowin
