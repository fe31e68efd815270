#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "playback/AudioOutput.h"

namespace skerrowin {

// The default sound device through PortAudio: stereo (mono on a one-channel
// device) non-interleaved 32-bit float at the device's preferred rate.
// Nothing touches the sound system until something plays: the PortAudio
// library is loaded (dlopen) and initialised on first use, so that a process
// that never plays never maps it, nor the JACK and ALSA libraries it needs.
// The destructor closes the stream and releases PortAudio; the library stays
// loaded for the life of the process. A missing library, one without the
// functions called here, no device, or one that fails to open: nothing plays
// and nothing is reported, and the sound libraries' complaints stay off
// standard error. Driven from one thread (the main thread); only the renderer
// runs on the device's audio thread.
class PortAudioOutput final : public AudioOutput {
public:
    // PortAudio v19, whose portaudio.h this output is compiled against.
    static constexpr const char* defaultLibrary = "libportaudio.so.2";

    // `library`: the shared library file to load, as dlopen looks it up.
    explicit PortAudioOutput(std::string library = defaultLibrary) : library_(std::move(library)) {}
    ~PortAudioOutput() override;
    PortAudioOutput(const PortAudioOutput&) = delete;
    PortAudioOutput& operator=(const PortAudioOutput&) = delete;

    // Whether `library` loads and has every function this output calls; it
    // stays loaded when it does.
    static bool available(const std::string& library = defaultLibrary);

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

    // PortAudio's entry points in the loaded library.
    struct Functions;

private:
    bool ensureInitialized();

    std::string library_;
    // Set once PortAudio is initialised, and only then.
    const Functions* pa_ = nullptr;
    bool initFailed_ = false;
    // A PaStream, kept opaque so that no PortAudio header leaks out.
    void* stream_ = nullptr;
    Binding binding_;
};

}  // namespace skerrowin
