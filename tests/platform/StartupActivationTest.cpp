// The X server time that a startup notification id carries, which the
// window manager weighs when a window comes forward for a later start.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/desktop/StartupActivation.h"

namespace skerrowin::platform {
namespace {

TEST(StartupActivation, TheTimeIsTheNumberThatEndsTheId) {
    struct Case {
        const char* id;
        std::optional<std::uint32_t> time;
    };
    const std::vector<Case> cases{
        {"gnome-shell-1234-host-skerrowin-7_TIME56789", 56789},
        {"kde_TIME0", 0},
        {"a_TIME1_TIME42", 42},  // the last one
        {"a_TIME4294967295", 4294967295u},
        {"a_TIME4294967296", std::nullopt},  // beyond 32 bits
        {"a_TIME99999999999", std::nullopt},
        {"a_TIME12x", std::nullopt},
        {"a_TIME-5", std::nullopt},
        {"a_TIME", std::nullopt},
        {"a_time12", std::nullopt},
        {"no time", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(startupTime(QString::fromUtf8(c.id)), c.time);
    }
}

}  // namespace
}  // namespace skerrowin::platform
