#pragma once

#include <cstddef>

#include "playback/AudioOutput.h"

namespace skerrowin {

// The default sound device through PortAudio: stereo (mono on a one-channel
// device) non-interleaved 32-bit float at the device's preferred rate.
// PortAudio is initialised on first use, so nothing touches the sound system
// until something plays; the destructor closes the stream and releases it.
// With no device, or one that fails to open, nothing plays and nothing is
// reported, and the sound libraries' complaints stay off standard error.
// Driven from one thread (the main thread); only the renderer runs on the
// device's audio thread.
class PortAudioOutput final : public AudioOutput {
public:
    PortAudioOutput() = default;
    ~PortAudioOutput() override;
    PortAudioOutput(const PortAudioOutput&) = delete;
    PortAudioOutput& operator=(const PortAudioOutput&) = delete;

    double sampleRate() override;
    bool start(AudioSource& source, double sampleRate) override;
    void pause() override;
    bool resume() override;
    void stop() override;
    bool isRunning() const override;

    // What the audio thread's callback reads; fixed while a stream is open.
    struct Binding {
        AudioSource* source = nullptr;
        std::size_t channels = 0;
    };

private:
    bool ensureInitialized();

    bool initialized_ = false;
    bool initFailed_ = false;
    // A PaStream, kept opaque so that no PortAudio header leaks out.
    void* stream_ = nullptr;
    Binding binding_;
};

}  // namespace skerrowin
