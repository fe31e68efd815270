#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "playback/SynthRenderer.h"

// Offline rendering and measuring for the synthesizer tests.
namespace skerrowin::signal {

// Renders `frames` frames in blocks, as an audio device would ask for them,
// and returns the left channel after checking that the right one is equal.
inline std::vector<float> render(SynthRenderer& renderer, std::size_t frames, std::size_t block = 512) {
    std::vector<float> left(frames), right(frames);
    for (std::size_t done = 0; done < frames; done += block) {
        const std::size_t n = std::min(block, frames - done);
        float* channels[2] = {left.data() + done, right.data() + done};
        renderer.render(channels, 2, n);
    }
    if (left != right) left.clear();
    return left;
}

// Amplitude of the sinusoid of `freq` Hz in samples [begin, begin + count):
// one bin of a DFT, exact when the window holds whole periods.
inline double amplitudeAt(const std::vector<float>& x, std::size_t begin, std::size_t count, double freq,
                          double sampleRate) {
    double re = 0, im = 0;
    for (std::size_t n = 0; n < count; ++n) {
        const double cycles = std::fmod(freq * static_cast<double>(n) / sampleRate, 1.0);
        const double phase = 2 * std::numbers::pi * cycles;
        re += x[begin + n] * std::cos(phase);
        im += x[begin + n] * std::sin(phase);
    }
    return 2 * std::hypot(re, im) / static_cast<double>(count);
}

inline double peak(const std::vector<float>& x, std::size_t begin, std::size_t end) {
    double p = 0;
    for (std::size_t n = begin; n < end && n < x.size(); ++n)
        p = std::max(p, std::abs(static_cast<double>(x[n])));
    return p;
}

}  // namespace skerrowin::signal
