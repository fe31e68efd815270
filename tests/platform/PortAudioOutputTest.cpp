#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/PortAudioOutput.h"
#include "playback/Player.h"

namespace skerrowin {
namespace {

// Whether the process has `library` mapped, without loading it.
bool isLoaded(const char* library) {
    void* handle = ::dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    ::dlclose(handle);
    return true;
}

// Starts, pauses, resumes and stops a silent tune (0 Hz, no drones, no
// clicks) on `output`, and starts it again to be torn down while playing.
void playSilence(std::unique_ptr<AudioOutput> output) {
    Player player(std::move(output));
    EXPECT_GE(player.engine().sampleRate(), 0);
    player.start({{0, 0, std::nullopt}}, 4410, false, false, 0, 0, 0, std::nullopt);
    player.engine().pause();
    EXPECT_FALSE(player.engine().isRunning());
    player.resume();
    player.stop();
    EXPECT_FALSE(player.engine().isRunning());
    player.start({{0, 0, std::nullopt}}, 4410, false, false, 0, 0, 0, std::nullopt);
}

// Runs on machines with and without a sound card. Without one (as on build
// servers) PortAudio's back ends would print dozens of lines; none may reach
// standard error, nothing may hang, and standard error must work afterwards.
TEST(PortAudioOutput, PlaysOrStaysSilentWithoutNoiseOnStandardError) {
    ::testing::internal::CaptureStderr();
    playSilence(std::make_unique<PortAudioOutput>());
    std::fputs("still writable\n", stderr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "still writable\n");
}

// A library that is not there, and one that is but lacks PortAudio's
// functions: no device, silently.
TEST(PortAudioOutput, WithoutAUsableLibraryNothingPlays) {
    for (const std::string library : {"libskerrowin-no-such-library.so.2", "libc.so.6"}) {
        SCOPED_TRACE(library);
        EXPECT_FALSE(PortAudioOutput::available(library));
        PortAudioOutput output(library);
        EXPECT_EQ(output.sampleRate(), 0);
        ::testing::internal::CaptureStderr();
        playSilence(std::make_unique<PortAudioOutput>(library));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    }
}

// The library (and with it JACK's and ALSA's) is mapped only once
// something asks for the device.
TEST(PortAudioOutput, LoadsItsLibraryOnlyWhenAskedForTheDevice) {
    const char* library = PortAudioOutput::defaultLibrary;
    if (isLoaded(library)) GTEST_SKIP() << "an earlier test of this process loaded " << library;
    PortAudioOutput output;
    output.stop();
    EXPECT_FALSE(output.resume());
    EXPECT_FALSE(isLoaded(library));
    EXPECT_GE(output.sampleRate(), 0);
    EXPECT_TRUE(isLoaded(library));
    EXPECT_TRUE(PortAudioOutput::available());
}

TEST(PortAudioOutput, StopAndResumeBeforeAnyStartDoNothing) {
    PortAudioOutput output;
    output.stop();
    EXPECT_FALSE(output.resume());
    output.pause();
    EXPECT_FALSE(output.isRunning());
}

}  // namespace
}  // namespace skerrowin
