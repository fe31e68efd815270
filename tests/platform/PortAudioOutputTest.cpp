#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/desktop/PortAudioOutput.h"
#include "playback/Player.h"

namespace skerrowin {
namespace {

// Runs on machines with and without a sound card. Without one (as on build
// servers) PortAudio's back ends would print dozens of lines; none may reach
// standard error, nothing may hang, and standard error must work afterwards.
// With one, the tune below is silent (0 Hz, no drones, no clicks).
TEST(PortAudioOutput, PlaysOrStaysSilentWithoutNoiseOnStandardError) {
    ::testing::internal::CaptureStderr();
    {
        Player player(std::make_unique<PortAudioOutput>());
        EXPECT_GE(player.engine().sampleRate(), 0);
        player.start({{0, 0, std::nullopt}}, 4410, false, false, 0, 0, 0, std::nullopt);
        player.engine().pause();
        EXPECT_FALSE(player.engine().isRunning());
        player.resume();
        player.stop();
        EXPECT_FALSE(player.engine().isRunning());
        player.start({{0, 0, std::nullopt}}, 4410, false, false, 0, 0, 0, std::nullopt);
    }
    std::fputs("still writable\n", stderr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "still writable\n");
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
