// Playing, resuming and stopping the store's tune, and the play tracker.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "model/UnitMath.h"
#include "playback/Player.h"
#include "playback/Sequencer.h"
#include "store/InputState.h"
#include "store/PlaybackSettings.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

constexpr std::chrono::milliseconds trackerInterval{33};

// Metronome clicks per beat: with subdivisions 3 in compound time, else 2.
double subdivisionFactor(const Score& score, bool subdivisions) {
    if (!subdivisions) return 1;
    return Beat::isCompound(score.timeNumerator, score.timeDenominator) ? 3 : 2;
}

// Clicks in a bar, the first of which is accented: measure units times the
// factor over beat units, rounded half away from zero, at least 1. Any time
// signature gives a number in range (a denominator of 0 gives 0 units).
std::int64_t clicksPerBar(const Score& score, double factor) {
    const double units = static_cast<double>(timeUnits(score.timeNumerator, score.timeDenominator));
    const double beat = static_cast<double>(Beat::units(score.timeNumerator, score.timeDenominator));
    const double clicks = std::round(units * factor / beat);
    // Below 2^63 as a double, so the conversion is defined.
    constexpr double limit = 9.2e18;
    return clicks >= 1 ? static_cast<std::int64_t>(std::min(clicks, limit)) : 1;
}

}  // namespace

void ScoreStore::play() {
    if (playback.isPaused()) {
        // The tracker of this playback is still running.
        player_->resume();
        playback.isPaused = false;
        return;
    }
    stop();
    double rate = player_->engine().sampleRate();
    if (!(rate > 0)) rate = Player::defaultSampleRate;
    const std::optional<Uuid> from = playback.fromStart ? std::nullopt : input.selection();
    const std::int64_t countIn = playback.metronomeOn() ? playback.countInMeasures() : 0;
    SequencedTune tune =
        Sequencer::segments(score(), from, playback.tempo(), rate, countIn, playback.introRolls());
    playback.fromStart = false;
    if (tune.segments.empty()) return;

    // The subdivisions change only the metronome; the music, the count-in
    // and the intro rolls count in beats.
    const double factor = subdivisionFactor(score(), playback.tempoInSubdivisions());
    std::optional<IntroTiming> intro;
    if (playback.introRolls()) intro = IntroTiming{tune.introStart, rate * 60 / playback.tempo()};
    player_->start(std::move(tune.segments), tune.total, playback.dronesOn(), playback.metronomeOn(),
                   tune.firstBeat, rate * 60 / (playback.tempo() * factor), clicksPerBar(score(), factor),
                   intro);
    // Without sound the store does not claim to play: a tracker would wait
    // for a position that never moves. The beep may be silent too (no
    // device), so the status row says why.
    if (!player_->isLoaded() || !player_->engine().isRunning()) {
        player_->stop();
        refuse("Nessuna uscita audio disponibile");
        return;
    }
    playback.isPlaying = true;
    scheduleTracker();
}

void ScoreStore::togglePlay() {
    if (playback.isPlaying() && !playback.isPaused())
        stop();
    else
        play();
}

void ScoreStore::stop() {
    if (playTask_) services_.scheduler->cancel(*playTask_);
    playTask_.reset();
    player_->stop();
    playback.isPlaying = false;
    playback.isPaused = false;
    playback.playingNote = std::nullopt;
}

void ScoreStore::scheduleTracker() {
    // The destructor and stop() cancel this task, so `this` is alive and
    // playing whenever it runs.
    playTask_ = services_.scheduler->schedule(trackerInterval, [this] {
        playTask_.reset();
        track();
    });
}

void ScoreStore::track() {
    const SynthState& state = player_->state();
    const std::int64_t pos = state.pos.load();
    const std::int64_t seg = state.seg.load();
    if (pos >= saturatingAdd(state.total, state.tail)) {
        stop();
        return;
    }
    const bool sounding =
        pos < state.total && seg >= 0 && static_cast<std::uint64_t>(seg) < state.segments.size();
    playback.playingNote = sounding ? state.segments[static_cast<std::size_t>(seg)].noteID : std::nullopt;
    // An observer of playingNote may have stopped playback, or started a
    // new one with its own tracker, meanwhile.
    if (playback.isPlaying() && !playTask_) scheduleTracker();
}

}  // namespace skerrowin
