#pragma once

#include <array>
#include <cstddef>

#include "playback/AudioOutput.h"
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

    // cos and sin of an oscillator's phase.
    struct Phasor {
        double cos = 1;
        double sin = 0;
    };

private:
    struct Settings;
    void syncPhasors();
    double chanter(double freq);
    double drones(bool wanted);
    double click(std::int64_t pos, bool sounding, const Settings& settings) const;

    SynthState& state_;
    double sampleRate_;
    double chanterGlideStep_;
    double droneGlideStep_;
    std::size_t droneCount_;
    std::array<double, 3> droneIncrements_{};
    std::array<Phasor, 3> droneTurns_{};
    // Each oscillator's phase is also carried as a phasor that turns by a
    // fixed step per sample: a multiplication instead of a sine. The phasors
    // are re-derived from the state's phases at every buffer and every
    // 1024 frames, so rounding never drifts audibly.
    std::array<Phasor, 3> dronePhasors_{};
    Phasor chanterPhasor_;
    Phasor chanterTurn_;
    double chanterTurnFreq_ = 0;
    double chanterIncrement_ = 0;
};

}  // namespace skerrowin
