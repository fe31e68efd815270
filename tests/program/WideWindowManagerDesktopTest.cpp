// On a wide screen under a window manager (openbox with a panel), a single
// window opens beside the floating windows open before it, never under them:
// where there is no free place left, it covers a normal window instead.
#include <gtest/gtest.h>

#include <QRect>

#include "tests/program/DesktopSession.h"

namespace skerrowin::testing {
namespace {

TEST(WideWindowManagerDesktop, AboutOpensOverTheGuideRatherThanUnderTheFloatingWindows) {
    if (const auto why = DesktopSession::missing()) GTEST_SKIP() << *why;
    if (!DesktopSession::underWindowManager()) GTEST_SKIP() << "openbox or tint2 is missing";
    DesktopSession session{QStringLiteral(SKERROWIN_PROGRAM)};
    const auto document = session.startWithTestMarch();
    ASSERT_TRUE(document) << session.errors();
    // Keys, then playback; the guide, which takes the room left of them;
    // Help: about, its second item.
    const auto floating = session.openKeysAndPlayback(*document);
    ASSERT_TRUE(floating) << session.errors();
    const auto& [keys, playback] = *floating;
    ASSERT_TRUE(session.press(*document, QStringLiteral("F1")));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("Guida di Skerrowin"))) << session.errors();
    ASSERT_TRUE(session.chooseInMenu(*document, 4, 2));
    const auto about = session.waitForWindow(QStringLiteral("Informazioni su Skerrowin"));
    ASSERT_TRUE(about) << session.errors();

    const std::optional<QRect> area = DesktopSession::workArea();
    ASSERT_TRUE(area);
    std::optional<QRect> frame;
    // Once framed, in its final place.
    EXPECT_TRUE(DesktopSession::eventually(
        [&] {
            frame = DesktopSession::frameOf(*about);
            return frame && area->contains(*frame) && !frame->intersects(*DesktopSession::frameOf(keys)) &&
                   !frame->intersects(*DesktopSession::frameOf(playback));
        },
        std::chrono::seconds(5)))
        << "about at " << frame.value_or(QRect()).x() << "," << frame.value_or(QRect()).y();
}

}  // namespace
}  // namespace skerrowin::testing
