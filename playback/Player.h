#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "playback/AudioOutput.h"
#include "playback/ClickSound.h"
#include "playback/Sequencer.h"
#include "playback/SynthRenderer.h"
#include "playback/SynthState.h"

namespace skerrowin {

// Where the intro rolls begin (sample index) and how long a beat is (samples).
struct IntroTiming {
    std::int64_t start = 0;
    double beat = 0;
};

// Plays sequenced tunes through an audio output. Lives on the main thread;
// the output's audio thread only runs the renderer over the current state.
// A failing or missing device plays nothing and reports nothing.
class Player {
public:
    // Two tenor drones an octave below the chanter's A, the second slightly
    // sharp so that they beat slowly, and the bass drone two octaves below.
    static constexpr std::array<double, 3> droneFrequencies{235, 235.1645, 117.5};
    // Used when the output reports no rate.
    static constexpr double defaultSampleRate = 44100;
    // Seconds the sound may ring after the tune before playback counts as over.
    static constexpr double tailSeconds = 0.4;

    // Without an output the player is silent but still builds its states.
    explicit Player(std::unique_ptr<AudioOutput> output = nullptr);
    // Stops playback: the output's stream is closed before the state goes.
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Stops, installs a new state for these segments (total, clicks and intro
    // in samples) with the player's current sound settings, and starts the output.
    void start(std::vector<PlaySegment> segments, std::int64_t total, bool drones, bool click,
               std::int64_t clickStart, double clickInterval, std::int64_t clicksPerBar,
               std::optional<IntroTiming> intro);
    // Stops the output and unloads the renderer; the state keeps its last position.
    void stop();
    // Restarts the output after the caller paused it; a failure is dropped.
    void resume();

    // The audio output; callers pause it directly.
    AudioOutput& engine() { return *engine_; }
    // True while a tune is loaded (between start and stop).
    bool isLoaded() const { return node_ != nullptr; }
    // The state of the current or last playback.
    SynthState& state() { return *state_; }
    const SynthState& state() const { return *state_; }

    // The settings each new state starts with.
    double songVolume = 1.0;
    double clickVolume = 1.0;
    ClickSound clickSound = ClickSound::click;

private:
    std::unique_ptr<AudioOutput> engine_;
    std::unique_ptr<SynthRenderer> node_;
    std::unique_ptr<SynthState> state_;
};

}  // namespace skerrowin
