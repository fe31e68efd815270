// The X server time that a startup notification id carries, which the
// window manager weighs when a window comes forward for a later start, and
// the message that ends that start's launch feedback.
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

// A launcher matches the id to the letter: a space, a quote or a backslash
// would otherwise end it or change it.
TEST(StartupActivation, TheRemoveMessageNamesTheIdAsTheLauncherGaveIt) {
    struct Case {
        const char* id;
        const char* message;
    };
    const std::vector<Case> cases{
        {"launcher-1_TIME42", "remove: ID=launcher-1_TIME42"},
        {"a b_TIME1", "remove: ID=\"a b_TIME1\""},
        {"say \"hi\"", "remove: ID=\"say \\\"hi\\\"\""},
        {"back\\slash", "remove: ID=\"back\\\\slash\""},
        {"più_TIME3", "remove: ID=più_TIME3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(removeMessage(QString::fromUtf8(c.id)), QByteArray(c.message));
    }
}

}  // namespace
}  // namespace skerrowin::platform
