#include "platform/audio/PortAudioOutput.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <portaudio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>

namespace skerrowin {

// Each entry has the type portaudio.h declares for the function of its name.
struct PortAudioOutput::Functions {
    decltype(&::Pa_Initialize) Pa_Initialize;
    decltype(&::Pa_Terminate) Pa_Terminate;
    decltype(&::Pa_GetDefaultOutputDevice) Pa_GetDefaultOutputDevice;
    decltype(&::Pa_GetDeviceInfo) Pa_GetDeviceInfo;
    decltype(&::Pa_OpenStream) Pa_OpenStream;
    decltype(&::Pa_StartStream) Pa_StartStream;
    decltype(&::Pa_StopStream) Pa_StopStream;
    decltype(&::Pa_AbortStream) Pa_AbortStream;
    decltype(&::Pa_CloseStream) Pa_CloseStream;
    decltype(&::Pa_IsStreamStopped) Pa_IsStreamStopped;
    decltype(&::Pa_IsStreamActive) Pa_IsStreamActive;
};

namespace {

template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

// Loads `file` and finds every function; nothing when one is missing.
std::optional<PortAudioOutput::Functions> openLibrary(const std::string& file) {
    void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return std::nullopt;
    PortAudioOutput::Functions pa{};
#define SKERROWIN_RESOLVE(name) resolve(library, #name, pa.name)
    const bool complete = SKERROWIN_RESOLVE(Pa_Initialize) && SKERROWIN_RESOLVE(Pa_Terminate) &&
                          SKERROWIN_RESOLVE(Pa_GetDefaultOutputDevice) &&
                          SKERROWIN_RESOLVE(Pa_GetDeviceInfo) && SKERROWIN_RESOLVE(Pa_OpenStream) &&
                          SKERROWIN_RESOLVE(Pa_StartStream) && SKERROWIN_RESOLVE(Pa_StopStream) &&
                          SKERROWIN_RESOLVE(Pa_AbortStream) && SKERROWIN_RESOLVE(Pa_CloseStream) &&
                          SKERROWIN_RESOLVE(Pa_IsStreamStopped) && SKERROWIN_RESOLVE(Pa_IsStreamActive);
#undef SKERROWIN_RESOLVE
    if (complete) return pa;
    ::dlclose(library);
    return std::nullopt;
}

// The functions of `file`, loaded on the first request and never unloaded:
// PortAudio's back ends leave threads and exit handlers in their libraries.
// Nothing when it is missing or incomplete; a failed load is not retried.
// The table is never destroyed, as outputs may be torn down during static
// destruction.
const PortAudioOutput::Functions* load(const std::string& file) {
    static std::mutex& mutex = *new std::mutex;
    static auto& loaded = *new std::map<std::string, std::optional<PortAudioOutput::Functions>>;
    const std::lock_guard<std::mutex> lock(mutex);
    auto found = loaded.find(file);
    if (found == loaded.end()) found = loaded.emplace(file, openLibrary(file)).first;
    return found->second ? &*found->second : nullptr;
}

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
    if (pa_ != nullptr) {
        QuietStderr quiet;
        pa_->Pa_Terminate();
    }
}

bool PortAudioOutput::available(const std::string& library) {
    // Loading maps ALSA's and JACK's libraries, whose constructors may talk.
    QuietStderr quiet;
    return load(library) != nullptr;
}

bool PortAudioOutput::ensureInitialized() {
    if (pa_ != nullptr || initFailed_) return pa_ != nullptr;
    QuietStderr quiet;
    const Functions* pa = load(library_);
    if (pa != nullptr && pa->Pa_Initialize() == paNoError) pa_ = pa;
    initFailed_ = pa_ == nullptr;
    return pa_ != nullptr;
}

double PortAudioOutput::sampleRate() {
    if (!ensureInitialized()) return 0;
    const PaDeviceIndex device = pa_->Pa_GetDefaultOutputDevice();
    if (device == paNoDevice) return 0;
    const PaDeviceInfo* info = pa_->Pa_GetDeviceInfo(device);
    return info ? info->defaultSampleRate : 0;
}

bool PortAudioOutput::start(AudioSource& source, double sampleRate) {
    stop();
    if (!ensureInitialized()) return false;
    const PaDeviceIndex device = pa_->Pa_GetDefaultOutputDevice();
    const PaDeviceInfo* info = device == paNoDevice ? nullptr : pa_->Pa_GetDeviceInfo(device);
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
    if (pa_->Pa_OpenStream(&stream, nullptr, &parameters, sampleRate, paFramesPerBufferUnspecified, paNoFlag,
                           renderCallback, &binding_) != paNoError)
        return false;
    if (pa_->Pa_StartStream(stream) != paNoError) {
        pa_->Pa_CloseStream(stream);
        return false;
    }
    stream_ = stream;
    return true;
}

// A stream is open only while PortAudio is initialised: pa_ is set wherever
// stream_ is.

void PortAudioOutput::pause() {
    if (!isRunning()) return;
    QuietStderr quiet;
    pa_->Pa_StopStream(asStream(stream_));
}

bool PortAudioOutput::resume() {
    if (!stream_) return false;
    if (pa_->Pa_IsStreamStopped(asStream(stream_)) != 1) return isRunning();
    QuietStderr quiet;
    return pa_->Pa_StartStream(asStream(stream_)) == paNoError;
}

void PortAudioOutput::stop() {
    if (!stream_) return;
    PaStream* stream = asStream(stream_);
    stream_ = nullptr;
    QuietStderr quiet;
    if (pa_->Pa_IsStreamStopped(stream) == 0) pa_->Pa_AbortStream(stream);
    pa_->Pa_CloseStream(stream);
}

bool PortAudioOutput::isRunning() const { return stream_ && pa_->Pa_IsStreamActive(asStream(stream_)) == 1; }

}  // namespace skerrowin
