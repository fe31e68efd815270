#pragma once

#include <cstddef>

namespace skerrowin {

// Fills buffers of audio on the output's own thread. Implementations must not
// lock, allocate, log or wait: they run on the real-time audio thread.
class AudioSource {
public:
    // Writes `frames` samples into each of the `channelCount` non-interleaved buffers.
    virtual void render(float* const* channels, std::size_t channelCount, std::size_t frames) noexcept = 0;

protected:
    ~AudioSource() = default;
};

// The sound device as the player sees it, driven from the main thread. A
// missing or failing device is silence: nothing is thrown, and start and
// resume only say whether sound is flowing.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // The device's preferred rate in Hz; 0 when it reports none.
    virtual double sampleRate() = 0;
    // Opens the device at the given rate and starts calling `source`, which
    // must stay alive until stop() returns. Stops any previous stream first.
    virtual bool start(AudioSource& source, double sampleRate) = 0;
    // The device stops asking for buffers; the stream stays open.
    virtual void pause() = 0;
    // Asks for buffers again after pause().
    virtual bool resume() = 0;
    // Stops and closes the stream; the source is never called after it returns.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

// An output without a device: nothing ever plays.
class SilentOutput final : public AudioOutput {
public:
    double sampleRate() override { return 0; }
    bool start(AudioSource&, double) override { return false; }
    void pause() override {}
    bool resume() override { return false; }
    void stop() override {}
    bool isRunning() const override { return false; }
};

}  // namespace skerrowin
