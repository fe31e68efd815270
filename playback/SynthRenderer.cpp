#include "playback/SynthRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skerrowin {

namespace {

using Phasor = SynthRenderer::Phasor;

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double halfPi = std::numbers::pi / 2;
constexpr double fallbackRate = 44100;

// cos and sin of a phase to about 1e-11: fold into the nearest quarter turn,
// then short Taylor series on [-pi/4, pi/4].
Phasor phasorAt(double phase) {
    if (!(phase >= 0 && phase <= twoPi)) {
        phase = std::isfinite(phase) ? std::fmod(phase, twoPi) : 0;
        if (phase < 0) phase += twoPi;
    }
    const int quarter = static_cast<int>(phase * (1 / halfPi) + 0.5);
    const double r = phase - quarter * halfPi;
    const double r2 = r * r;
    const double s =
        r * (1 + r2 * (-1.0 / 6 +
                       r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880 + r2 * (-1.0 / 39916800))))));
    const double c =
        1 + r2 * (-1.0 / 2 +
                  r2 * (1.0 / 24 +
                        r2 * (-1.0 / 720 + r2 * (1.0 / 40320 + r2 * (-1.0 / 3628800 + r2 / 479001600)))));
    const bool swap = (quarter & 1) != 0;
    const double sinSign = (quarter & 2) != 0 ? -1.0 : 1.0;
    const double cosSign = ((quarter + 1) & 2) != 0 ? -1.0 : 1.0;
    return {cosSign * (swap ? s : c), sinSign * (swap ? c : s)};
}

Phasor rotated(const Phasor& p, const Phasor& by) {
    return {p.cos * by.cos - p.sin * by.sin, p.sin * by.cos + p.cos * by.sin};
}

// sum of weights[k - 1] * sin(k * phase) for k = 1..N from the phase's sin
// and cos by Clenshaw's recurrence, instead of N sines.
template <std::size_t N>
double harmonics(const std::array<double, N>& weights, const Phasor& p) {
    const double twoCos = 2 * p.cos;
    double b1 = 0;
    double b2 = 0;
    for (std::size_t k = N; k-- > 0;) {
        const double b = weights[k] + twoCos * b1 - b2;
        b2 = b1;
        b1 = b;
    }
    return b1 * p.sin;
}

// Advances a phase by one sample, wrapped into [0, 2pi]. Increments are below
// 2pi for every real pitch and rate; anything wilder is folded, never left to
// grow.
double advance(double phase, double increment) {
    phase += increment;
    if (phase > twoPi) phase -= twoPi;
    if (phase > twoPi) phase = std::fmod(phase, twoPi);
    return phase >= 0 ? phase : 0;
}

double glide(double value, double target, double step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

struct SynthRenderer::Settings {
    double songVolume;
    double clickVolume;
    ClickSound sound;
    bool clickOn;
};

SynthRenderer::SynthRenderer(SynthState& state, double sampleRate)
    : state_(state),
      sampleRate_(std::isfinite(sampleRate) && sampleRate > 0 ? sampleRate : fallbackRate),
      chanterGlideStep_(1 / (chanterGlide * sampleRate_)),
      droneGlideStep_(1 / (droneGlide * sampleRate_)),
      droneCount_(std::min(state.droneFreqs.size(), state.dronePhases.size())) {
    for (std::size_t i = 0; i < droneCount_; ++i) {
        droneIncrements_[i] = twoPi * state.droneFreqs[i] / sampleRate_;
        droneTurns_[i] = {std::cos(droneIncrements_[i]), std::sin(droneIncrements_[i])};
    }
}

void SynthRenderer::syncPhasors() {
    chanterPhasor_ = phasorAt(state_.chPhase);
    for (std::size_t i = 0; i < droneCount_; ++i) dronePhasors_[i] = phasorAt(state_.dronePhases[i]);
}

double SynthRenderer::chanter(double freq) {
    SynthState& s = state_;
    s.amp = glide(s.amp, freq > 0 ? 1.0 : 0.0, chanterGlideStep_);
    if (freq > 0) {
        if (freq != chanterTurnFreq_) {
            // A new pitch: the only sine and cosine the chanter needs.
            chanterIncrement_ = twoPi * freq / sampleRate_;
            chanterTurn_ = {std::cos(chanterIncrement_), std::sin(chanterIncrement_)};
            chanterTurnFreq_ = freq;
        }
        s.chPhase = advance(s.chPhase, chanterIncrement_);
        chanterPhasor_ = rotated(chanterPhasor_, chanterTurn_);
    }
    if (!(s.amp > 0)) return 0;
    return s.amp * chanterGain * harmonics(chanterWeights, chanterPhasor_);
}

double SynthRenderer::drones(bool wanted) {
    SynthState& s = state_;
    s.droneAmp = glide(s.droneAmp, wanted ? 1.0 : 0.0, droneGlideStep_);
    if (!(s.droneAmp > 0)) return 0;
    double sum = 0;
    for (std::size_t i = 0; i < droneCount_; ++i) {
        s.dronePhases[i] = advance(s.dronePhases[i], droneIncrements_[i]);
        dronePhasors_[i] = rotated(dronePhasors_[i], droneTurns_[i]);
        sum += harmonics(droneWeights, dronePhasors_[i]);
    }
    return s.droneAmp * droneGain * sum;
}

double SynthRenderer::click(std::int64_t pos, bool sounding, const Settings& settings) const {
    const SynthState& s = state_;
    double since = 0;
    double interval = 0;
    double perBar = 0;
    if (s.introEnd > 0 && pos >= s.introStart && pos < s.introEnd && s.introInterval > 0) {
        // The intro clicks sound whatever the metronome switch and the tune do.
        since = static_cast<double>(pos - s.introStart);
        interval = s.introInterval;
        perBar = 4;
    } else if (settings.clickOn && s.clickInterval > 0 && sounding && pos >= s.clickStart) {
        since = static_cast<double>(pos - s.clickStart);
        interval = s.clickInterval;
        perBar = static_cast<double>(s.clicksPerBar);
    } else {
        return 0;
    }
    // The offset is the exact remainder: subtracting number * interval instead
    // rounds to 0 where the quotient rounds up to a whole number, and starts a
    // click one sample early. The number stays a real, so a vanishing interval
    // gives no accent rather than an undefined conversion.
    const double value = ClickSounds::sample(settings.sound, std::fmod(since, interval) / sampleRate_);
    if (value == 0) return 0;
    const double number = std::trunc(since / interval);
    const bool accented = perBar > 0 && std::fmod(number, perBar) == 0;
    return accented ? value * accentGain : value;
}

void SynthRenderer::render(float* const* channels, std::size_t channelCount, std::size_t frames) noexcept {
    SynthState& s = state_;
    const auto count = static_cast<std::int64_t>(s.segments.size());
    std::int64_t pos = s.pos.load(std::memory_order_relaxed);
    std::int64_t seg = std::clamp<std::int64_t>(s.seg.load(std::memory_order_relaxed), 0,
                                                std::max<std::int64_t>(count - 1, 0));
    for (std::size_t i = 0; i < frames; ++i) {
        if (i % 1024 == 0) syncPhasors();
        // Read every frame, so that a change lands at the next frame.
        const Settings settings{
            s.songVolume.load(std::memory_order_relaxed), s.clickVolume.load(std::memory_order_relaxed),
            s.clickSound.load(std::memory_order_relaxed), s.clickOn.load(std::memory_order_relaxed)};
        while (seg + 1 < count && s.segments[static_cast<std::size_t>(seg + 1)].start <= pos) ++seg;
        const bool sounding = pos < s.total && count > 0;
        const double freq = sounding ? s.segments[static_cast<std::size_t>(seg)].freq : 0;
        double value = chanter(freq);
        value += drones(sounding && s.drones && pos >= s.droneStart);
        value *= settings.songVolume;
        value += click(pos, sounding, settings) * settings.clickVolume;
        const auto out = static_cast<float>(value);
        for (std::size_t c = 0; c < channelCount; ++c) channels[c][i] = out;
        ++pos;
    }
    s.pos.store(pos, std::memory_order_release);
    s.seg.store(seg, std::memory_order_release);
}

}  // namespace skerrowin
