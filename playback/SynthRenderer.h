#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "playback/AudioOutput.h"
#include "playback/BeatClock.h"
#include "playback/Phasor.h"
#include "playback/SynthState.h"

namespace skerrowin {

// The additive synthesizer: renders a SynthState into sample frames, the
// chanter (eight harmonics), three drones (six each) and the metronome and
// intro clicks. Everything it needs is prepared in the constructor, so render()
// does only arithmetic: no locks, no allocation, no logging. The state must
// outlive the renderer and keep its set-up fields unchanged while it renders.
class SynthRenderer final : public AudioSource {
public:
    static constexpr std::array<double, 8> chanterWeights{1, 0.35, 0.6, 0.2, 0.35, 0.15, 0.2, 0.1};
    static constexpr std::array<double, 6> droneWeights{1, 0.6, 0.45, 0.3, 0.2, 0.1};
    static constexpr double chanterGain = 0.14;
    static constexpr double droneGain = 0.035;
    static constexpr double accentGain = 1.8;
    // Seconds from silence to full amplitude.
    static constexpr double chanterGlide = 0.004;
    static constexpr double droneGlide = 0.15;

    // A sample rate that is not a positive finite number renders at 44 100 Hz.
    SynthRenderer(SynthState& state, double sampleRate);

    double sampleRate() const { return sampleRate_; }

    // Renders `frames` frames from the state's position on and writes each
    // frame's value into every channel. The volumes, the click sound and the
    // metronome switch are read at every frame; the position and the current
    // segment are published at the end of the call.
    void render(float* const* channels, std::size_t channelCount, std::size_t frames) noexcept override;

private:
    static constexpr std::size_t drones = 3;
    // Frames stepped before they are mixed; the phasors are re-derived from
    // the phases at the start of each block, so rounding never drifts audibly.
    static constexpr std::size_t blockFrames = 128;

    // A block frame by frame, one array per quantity: each step of render()
    // is a short loop over the block, and the mix runs over it as vectors.
    struct Block {
        // What the tune asks for: chanter pitch (0: silent), drones, volume.
        std::array<double, blockFrames> freq;
        std::array<bool, blockFrames> dronesWanted;
        std::array<double, blockFrames> songVolume;
        // The oscillators after each frame.
        std::array<double, blockFrames> chanterAmp;
        std::array<double, blockFrames> chanterCos;
        std::array<double, blockFrames> chanterSin;
        std::array<double, blockFrames> droneAmp;
        std::array<std::array<double, blockFrames>, drones> droneCos;
        std::array<std::array<double, blockFrames>, drones> droneSin;
        // Clicks with accent and click volume.
        std::array<double, blockFrames> click;
    };
    struct Cursor {
        std::int64_t pos;
        std::int64_t seg;
    };

    Cursor followTune(std::size_t frames, Cursor at);
    void stepChanter(std::size_t frames);
    void stepDrones(std::size_t frames);
    void stepClicks(std::size_t frames, std::int64_t pos);
    void mix(std::size_t frames, float* out) const;
    void tuneChanter(double freq);

    SynthState& state_;
    double sampleRate_;
    double chanterGlideStep_;
    double droneGlideStep_;
    // A missing drone stands still: no increment, no turn.
    std::array<double, drones> droneIncrements_{};
    std::array<PhasorSteps<blockFrames>, drones> droneSteps_;
    double chanterTurnFreq_ = 0;
    double chanterIncrement_ = 0;
    PhasorSteps<blockFrames> chanterSteps_;
    BeatClock introClock_;
    BeatClock metronomeClock_;
    Block block_{};
};

}  // namespace skerrowin
