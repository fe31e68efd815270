#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "playback/ClickSound.h"
#include "playback/Sequencer.h"

namespace skerrowin {

// Everything the render thread needs for one playback, shared by the main
// thread and the audio thread without locks:
// - set-up fields are written completely before rendering begins and are
//   read-only afterwards;
// - the settings the main thread changes while playing and the position it
//   reads back are atomics;
// - the oscillator fields belong to the render thread alone.
// Positions and lengths are in samples, phases in radians.
struct SynthState {
    // Set-up.
    std::vector<PlaySegment> segments;
    std::int64_t total = 0;
    // Samples allowed to ring after total before playback counts as finished.
    std::int64_t tail = 0;
    bool drones = true;
    std::int64_t droneStart = 0;
    std::int64_t introStart = 0;
    // 0: no intro.
    std::int64_t introEnd = 0;
    double introInterval = 0;
    std::int64_t clickStart = 0;
    // 0: no metronome clicks.
    double clickInterval = 0;
    // 0: no accent.
    std::int64_t clicksPerBar = 0;
    std::vector<double> droneFreqs;

    // Written by the render thread, read by the main thread.
    std::atomic<std::int64_t> pos{0};
    std::atomic<std::int64_t> seg{0};

    // Written by the main thread, read by the render thread.
    std::atomic<bool> clickOn{false};
    std::atomic<ClickSound> clickSound{ClickSound::click};
    std::atomic<double> songVolume{1.0};
    std::atomic<double> clickVolume{1.0};

    // Render thread only.
    double chPhase = 0;
    double amp = 0;
    double droneAmp = 0;
    std::array<double, 3> dronePhases{0, 0, 0};

    static_assert(std::atomic<std::int64_t>::is_always_lock_free);
    static_assert(std::atomic<double>::is_always_lock_free);
    static_assert(std::atomic<ClickSound>::is_always_lock_free);
    static_assert(std::atomic<bool>::is_always_lock_free);
};

}  // namespace skerrowin
