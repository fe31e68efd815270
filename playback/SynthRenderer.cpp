#include "playback/SynthRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "playback/HarmonicSeries.h"

namespace skerrowin {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double fallbackRate = 44100;

constexpr HarmonicSeries chanterSeries{SynthRenderer::chanterWeights};
constexpr HarmonicSeries droneSeries{SynthRenderer::droneWeights};

// The frames [start, end) of one kind of click, evenly spaced from start on.
struct ClickTrack {
    std::int64_t start = 0;
    std::int64_t end = 0;
    double interval = 0;
    // 0: no accent.
    double perBar = 0;

    bool holds(std::int64_t pos) const { return pos >= start && pos < end; }
};

double glide(double value, double target, double step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

SynthRenderer::SynthRenderer(SynthState& state, double sampleRate)
    : state_(state),
      sampleRate_(std::isfinite(sampleRate) && sampleRate > 0 ? sampleRate : fallbackRate),
      chanterGlideStep_(1 / (chanterGlide * sampleRate_)),
      droneGlideStep_(1 / (droneGlide * sampleRate_)) {
    for (std::size_t d = 0; d < std::min(state.droneFreqs.size(), drones); ++d) {
        droneIncrements_[d] = twoPi * state.droneFreqs[d] / sampleRate_;
        droneSteps_[d] =
            PhasorSteps<blockFrames>({std::cos(droneIncrements_[d]), std::sin(droneIncrements_[d])});
    }
}

// A new pitch: the only sine and cosine the chanter needs.
void SynthRenderer::tuneChanter(double freq) {
    chanterIncrement_ = twoPi * freq / sampleRate_;
    chanterSteps_ = PhasorSteps<blockFrames>({std::cos(chanterIncrement_), std::sin(chanterIncrement_)});
    chanterTurnFreq_ = freq;
}

// After it the block holds, for each frame, the segment's pitch (0 while the
// tune is silent or over), whether the drones are wanted, and the song volume
// read at that frame. Frames are filled in runs up to the next frame where
// one of them can change: a segment's start, the end, the drones' start.
SynthRenderer::Cursor SynthRenderer::followTune(std::size_t frames, Cursor at) {
    const SynthState& s = state_;
    Block& b = block_;
    const auto count = static_cast<std::int64_t>(s.segments.size());
    for (std::size_t i = 0; i < frames;) {
        while (at.seg + 1 < count && s.segments[static_cast<std::size_t>(at.seg + 1)].start <= at.pos)
            ++at.seg;
        const bool sounding = at.pos < s.total && count > 0;
        const double freq = sounding ? s.segments[static_cast<std::size_t>(at.seg)].freq : 0;
        const bool dronesWanted = sounding && s.drones && at.pos >= s.droneStart;
        auto run = static_cast<std::int64_t>(frames - i);
        if (at.seg + 1 < count)
            run = std::min(run, s.segments[static_cast<std::size_t>(at.seg + 1)].start - at.pos);
        if (at.pos < s.total) run = std::min(run, s.total - at.pos);
        if (at.pos < s.droneStart) run = std::min(run, s.droneStart - at.pos);
        const std::size_t end = i + static_cast<std::size_t>(run);
        std::fill(b.freq.begin() + i, b.freq.begin() + end, freq);
        std::fill(b.dronesWanted.begin() + i, b.dronesWanted.begin() + end, dronesWanted);
        i = end;
        at.pos += run;
    }
    for (std::size_t i = 0; i < frames; ++i) b.songVolume[i] = s.songVolume.load(std::memory_order_relaxed);
    return at;
}

// After it the block holds the chanter's amplitude and phasor at each frame,
// and the state its amplitude and phase after the last. The phase moves only
// while there is a pitch.
void SynthRenderer::stepChanter(std::size_t frames) {
    SynthState& s = state_;
    Block& b = block_;
    const Phasor start = Phasor::at(s.chPhase);
    double amp = s.amp;
    bool steady = true;
    for (std::size_t i = 0; i < frames; ++i) {
        amp = glide(amp, b.freq[i] > 0 ? 1.0 : 0.0, chanterGlideStep_);
        b.chanterAmp[i] = amp > 0 ? amp : 0;
        steady = steady && b.freq[i] == b.freq[0];
    }
    s.amp = amp;
    const double freq = b.freq[0];
    if (steady && freq > 0) {
        if (freq != chanterTurnFreq_) tuneChanter(freq);
        chanterSteps_.apply(start, frames, b.chanterCos.data(), b.chanterSin.data());
        for (std::size_t i = 0; i < frames; ++i) s.chPhase = advancePhase(s.chPhase, chanterIncrement_);
        return;
    }
    // The pitch changes or stops within the block: turn frame by frame.
    Phasor phasor = start;
    for (std::size_t i = 0; i < frames; ++i) {
        if (b.freq[i] > 0) {
            if (b.freq[i] != chanterTurnFreq_) tuneChanter(b.freq[i]);
            s.chPhase = advancePhase(s.chPhase, chanterIncrement_);
            phasor = phasor.rotated(chanterSteps_.turn());
        }
        b.chanterCos[i] = phasor.cos;
        b.chanterSin[i] = phasor.sin;
    }
}

// After it the block holds the drones' amplitude and phasors at each frame,
// and the state their amplitude and phases after the last. The phases move
// only while the drones sound.
void SynthRenderer::stepDrones(std::size_t frames) {
    SynthState& s = state_;
    Block& b = block_;
    double amp = s.droneAmp;
    std::size_t moving = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        amp = glide(amp, b.dronesWanted[i] ? 1.0 : 0.0, droneGlideStep_);
        b.droneAmp[i] = amp > 0 ? amp : 0;
        moving += amp > 0 ? 1 : 0;
    }
    s.droneAmp = amp;
    for (std::size_t d = 0; d < drones; ++d) {
        const Phasor start = Phasor::at(s.dronePhases[d]);
        if (moving == frames) {
            droneSteps_[d].apply(start, frames, b.droneCos[d].data(), b.droneSin[d].data());
        } else {
            // The drones start or stop within the block.
            Phasor phasor = start;
            for (std::size_t i = 0; i < frames; ++i) {
                if (b.droneAmp[i] > 0) phasor = phasor.rotated(droneSteps_[d].turn());
                b.droneCos[d][i] = phasor.cos;
                b.droneSin[d][i] = phasor.sin;
            }
        }
    }
    // The three drones in one loop: three independent chains side by side.
    std::array<double, drones> phases = s.dronePhases;
    for (std::size_t i = 0; i < moving; ++i)
        for (std::size_t d = 0; d < drones; ++d) phases[d] = advancePhase(phases[d], droneIncrements_[d]);
    s.dronePhases = phases;
}

// After it the block holds each frame's click, intro or metronome, with its
// accent and the click volume read at that frame.
void SynthRenderer::stepClicks(std::size_t frames, std::int64_t pos) {
    const SynthState& s = state_;
    Block& b = block_;
    // Where each kind of click may sound: the intro's whatever the metronome
    // switch and the tune do, the metronome's while the tune sounds.
    const ClickTrack intro = s.introEnd > 0 && s.introInterval > 0
                                 ? ClickTrack{s.introStart, s.introEnd, s.introInterval, 4}
                                 : ClickTrack{};
    const ClickTrack metronome =
        s.clickInterval > 0 && !s.segments.empty()
            ? ClickTrack{s.clickStart, s.total, s.clickInterval, static_cast<double>(s.clicksPerBar)}
            : ClickTrack{};
    for (std::size_t i = 0; i < frames; ++i, ++pos) {
        BeatClock::Beat beat;
        if (intro.holds(pos)) {
            beat = introClock_.at(pos - intro.start, intro.interval, intro.perBar);
        } else if (metronome.holds(pos) && s.clickOn.load(std::memory_order_relaxed)) {
            beat = metronomeClock_.at(pos - metronome.start, metronome.interval, metronome.perBar);
        } else {
            b.click[i] = 0;
            continue;
        }
        const ClickSound sound = s.clickSound.load(std::memory_order_relaxed);
        const double t = beat.offset / sampleRate_;
        const double value = t < ClickSounds::length(sound) ? ClickSounds::sample(sound, t) : 0;
        b.click[i] =
            (beat.accented ? value * accentGain : value) * s.clickVolume.load(std::memory_order_relaxed);
    }
}

// Sums the harmonics of the block's frames: no branch and nothing carried
// from frame to frame, so the compiler runs it as vectors.
void SynthRenderer::mix(std::size_t frames, float* out) const {
    const Block& b = block_;
    for (std::size_t i = 0; i < frames; ++i) {
        double drone = 0;
        for (std::size_t d = 0; d < drones; ++d) drone += droneSeries(b.droneCos[d][i], b.droneSin[d][i]);
        const double chanter = chanterSeries(b.chanterCos[i], b.chanterSin[i]);
        const double song = chanterGain * b.chanterAmp[i] * chanter + droneGain * b.droneAmp[i] * drone;
        out[i] = static_cast<float>(song * b.songVolume[i] + b.click[i]);
    }
}

void SynthRenderer::render(float* const* channels, std::size_t channelCount, std::size_t frames) noexcept {
    SynthState& s = state_;
    const auto last = std::max<std::int64_t>(static_cast<std::int64_t>(s.segments.size()) - 1, 0);
    Cursor at{s.pos.load(std::memory_order_relaxed),
              std::clamp<std::int64_t>(s.seg.load(std::memory_order_relaxed), 0, last)};
    for (std::size_t done = 0; done < frames;) {
        const std::size_t n = std::min(blockFrames, frames - done);
        const std::int64_t first = at.pos;
        at = followTune(n, at);
        stepChanter(n);
        stepDrones(n);
        stepClicks(n, first);
        if (channelCount > 0) {
            float* out = channels[0] + done;
            mix(n, out);
            for (std::size_t c = 1; c < channelCount; ++c) std::copy(out, out + n, channels[c] + done);
        }
        done += n;
    }
    s.pos.store(at.pos, std::memory_order_release);
    s.seg.store(at.seg, std::memory_order_release);
}

}  // namespace skerrowin
