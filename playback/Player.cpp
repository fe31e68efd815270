#include "playback/Player.h"

#include <cmath>
#include <utility>

namespace skerrowin {

namespace {

// Rates beyond any real device: treated like a format that cannot be made.
constexpr double maxSampleRate = 1'000'000;

std::int64_t samples(double count) { return static_cast<std::int64_t>(count); }

// Intro positions far outside the int64 range are not played rather than
// converted with undefined results.
bool fits(double value) { return std::isfinite(value) && std::abs(value) < 9.0e18; }

}  // namespace

Player::Player(std::unique_ptr<AudioOutput> output)
    : engine_(output ? std::move(output) : std::make_unique<SilentOutput>()),
      state_(std::make_unique<SynthState>()) {}

Player::~Player() { stop(); }

void Player::start(std::vector<PlaySegment> segments, std::int64_t total, bool drones, bool click,
                   std::int64_t clickStart, double clickInterval, std::int64_t clicksPerBar,
                   std::optional<IntroTiming> intro) {
    stop();
    double rate = engine_->sampleRate();
    if (!(rate > 0)) rate = defaultSampleRate;
    const bool playableRate = std::isfinite(rate) && rate <= maxSampleRate;

    auto state = std::make_unique<SynthState>();
    state->segments = std::move(segments);
    state->total = total;
    state->tail = playableRate ? samples(tailSeconds * rate) : 0;
    state->drones = drones;
    state->clickOn.store(click);
    state->clickSound.store(clickSound);
    state->songVolume.store(songVolume);
    state->clickVolume.store(clickVolume);
    state->clickStart = clickStart;
    state->clickInterval = clickInterval;
    state->clicksPerBar = clicksPerBar;
    if (intro && fits(intro->start + 8 * intro->beat) && fits(8 * intro->beat)) {
        state->introStart = intro->start;
        state->introInterval = intro->beat;
        state->introEnd = intro->start + samples(8 * intro->beat);
        state->droneStart = intro->start + samples(4 * intro->beat);
    }
    state->droneFreqs.assign(droneFrequencies.begin(), droneFrequencies.end());
    state_ = std::move(state);

    if (!playableRate) return;
    node_ = std::make_unique<SynthRenderer>(*state_, rate);
    engine_->start(*node_, rate);
}

void Player::stop() {
    // Closing the stream first guarantees the audio thread has left the
    // renderer before it, or later the state, is destroyed.
    engine_->stop();
    node_.reset();
}

void Player::resume() {
    if (node_) engine_->resume();
}

}  // namespace skerrowin
