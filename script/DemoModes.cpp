#include "script/DemoModes.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engraving/Exporter.h"
#include "model/Score.h"
#include "playback/Player.h"
#include "playback/Sequencer.h"
#include "script/ModeFiles.h"
#include "script/PlayedMeasures.h"
#include "script/Printing.h"

namespace skerrowin::DemoModes {

namespace {

// Two parts of eight one-note measures (0-7 and 8-15, each repeated); 4-7 are a
// second-time bracket labelled "2 di 2" that the second part borrows as its
// own second-time ending.
Score sharedEndingTune() {
    Score tune;
    tune.measures.clear();
    for (int i = 0; i < 16; ++i)
        tune.measures.emplace_back(std::vector<Note>{Note(Pitch::d, Value::quarter)});
    tune.measures[0].repeatStart = true;
    tune.measures[8].repeatStart = true;
    tune.measures[7].repeatEnd = true;
    tune.measures[15].repeatEnd = true;
    for (std::size_t i = 4; i <= 7; ++i) tune.measures[i].ending = 2;
    tune.measures[4].endingText = "2 di 2";
    return tune;
}

}  // namespace

Score demoTune() {
    Score tune = Score::demo();
    tune.refreshContext();
    return tune;
}

void demoPdf(const std::string& path) { ModeFiles::write(path, Exporter::pdfData(demoTune())); }

void demoOrder() {
    Printing::print("misure suonate:", playedMeasureIndices(demoTune()));

    std::vector<std::int64_t> numbers = playedMeasureIndices(sharedEndingTune());
    for (std::int64_t& number : numbers) number += 1;
    Printing::print("2 di 2:", numbers);
}

void demoPlay(std::unique_ptr<AudioOutput> output) {
    Player player(std::move(output));
    double rate = player.engine().sampleRate();
    if (!(rate > 0)) rate = Player::defaultSampleRate;
    const SequencedTune tune = Sequencer::segments(demoTune(), std::nullopt, 120, rate, 0, false);
    player.start(tune.segments, tune.total, true, false, 0, 0, 0, std::nullopt);

    // The render thread writes pos and seg; total and tail were set before it
    // started and no longer change.
    for (int i = 0; i < 12; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const SynthState& state = player.state();
        const std::int64_t pos = state.pos.load();
        const bool finished = pos >= state.total + state.tail;
        Printing::print("pos=" + Printing::item(pos) + " seg=" + Printing::item(state.seg.load()) +
                        " finished=" + Printing::item(finished));
    }
    // The player stops the output when it goes out of scope here, as the
    // process would on ending.
}

}  // namespace skerrowin::DemoModes
