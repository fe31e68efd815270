#include "platform/desktop/PortAudioOutput.h"

#include <fcntl.h>
#include <portaudio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace skerrowin {

namespace {

// PortAudio probes every host API when it starts and when it opens a stream.
// Without a sound card, ALSA's library and libjack print dozens of lines
// straight to file descriptor 2, and PortAudio offers no hook to silence
// them (each library has its own error handler, and neither is ours to link
// against). So file descriptor 2 points at /dev/null while a PortAudio call
// runs on this thread. These calls are rare (start, stop, shutdown) and short;
// the cost is that another thread writing to stderr in that window is lost
// too. The audio callback never goes through here.
class QuietStderr {
public:
    QuietStderr() : lock_(mutex()) {
        std::fflush(stderr);
        saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (saved_ < 0) return;
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0 && ::dup2(null, STDERR_FILENO) >= 0) {
            ::close(null);
            return;
        }
        if (null >= 0) ::close(null);
        ::close(saved_);
        saved_ = -1;
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    // Never destroyed: a player may be torn down during static destruction.
    static std::mutex& mutex() {
        static std::mutex& m = *new std::mutex;
        return m;
    }
    std::lock_guard<std::mutex> lock_;
    int saved_ = -1;
};

int renderCallback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
                   PaStreamCallbackFlags, void* userData) {
    const auto* binding = static_cast<const PortAudioOutput::Binding*>(userData);
    binding->source->render(static_cast<float* const*>(output), binding->channels, frames);
    return paContinue;
}

PaStream* asStream(void* stream) { return static_cast<PaStream*>(stream); }

}  // namespace

PortAudioOutput::~PortAudioOutput() {
    stop();
    if (initialized_) {
        QuietStderr quiet;
        Pa_Terminate();
    }
}

bool PortAudioOutput::ensureInitialized() {
    if (initialized_ || initFailed_) return initialized_;
    QuietStderr quiet;
    initialized_ = Pa_Initialize() == paNoError;
    initFailed_ = !initialized_;
    return initialized_;
}

double PortAudioOutput::sampleRate() {
    if (!ensureInitialized()) return 0;
    const PaDeviceIndex device = Pa_GetDefaultOutputDevice();
    if (device == paNoDevice) return 0;
    const PaDeviceInfo* info = Pa_GetDeviceInfo(device);
    return info ? info->defaultSampleRate : 0;
}

bool PortAudioOutput::start(AudioSource& source, double sampleRate) {
    stop();
    if (!ensureInitialized()) return false;
    const PaDeviceIndex device = Pa_GetDefaultOutputDevice();
    const PaDeviceInfo* info = device == paNoDevice ? nullptr : Pa_GetDeviceInfo(device);
    if (!info || info->maxOutputChannels < 1) return false;

    binding_ = {&source, static_cast<std::size_t>(std::min(info->maxOutputChannels, 2))};
    PaStreamParameters parameters{};
    parameters.device = device;
    parameters.channelCount = static_cast<int>(binding_.channels);
    parameters.sampleFormat = paFloat32 | paNonInterleaved;
    // The high latency is the safe one on every host API; it only delays
    // what the ear hears, not the score's own timing.
    parameters.suggestedLatency = info->defaultHighOutputLatency;

    QuietStderr quiet;
    PaStream* stream = nullptr;
    if (Pa_OpenStream(&stream, nullptr, &parameters, sampleRate, paFramesPerBufferUnspecified, paNoFlag,
                      renderCallback, &binding_) != paNoError)
        return false;
    if (Pa_StartStream(stream) != paNoError) {
        Pa_CloseStream(stream);
        return false;
    }
    stream_ = stream;
    return true;
}

void PortAudioOutput::pause() {
    if (!isRunning()) return;
    QuietStderr quiet;
    Pa_StopStream(asStream(stream_));
}

bool PortAudioOutput::resume() {
    if (!stream_) return false;
    if (Pa_IsStreamStopped(asStream(stream_)) != 1) return isRunning();
    QuietStderr quiet;
    return Pa_StartStream(asStream(stream_)) == paNoError;
}

void PortAudioOutput::stop() {
    if (!stream_) return;
    PaStream* stream = asStream(stream_);
    stream_ = nullptr;
    QuietStderr quiet;
    if (Pa_IsStreamStopped(stream) == 0) Pa_AbortStream(stream);
    Pa_CloseStream(stream);
}

bool PortAudioOutput::isRunning() const { return stream_ && Pa_IsStreamActive(asStream(stream_)) == 1; }

}  // namespace skerrowin
