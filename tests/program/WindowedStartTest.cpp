// Runs where no option applies: the windowed application starts, writes the
// tooltip delay, runs no mode and ends with Ctrl+Q.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStringList>
#include <vector>

#include "tests/program/DesktopSession.h"

namespace skerrowin::testing {
namespace {

TEST(WindowedStart, StartsWhenNoOptionAppliesAndRunsNoMode) {
    if (const auto why = DesktopSession::missing()) GTEST_SKIP() << *why;
    struct Case {
        const char* what;
        QStringList arguments;
    };
    const std::vector<Case> cases{
        {"no arguments", {}},
        {"an option without its argument", {"--demo-pdf"}},
        {"the flags of the BWW modes alone select nothing", {"--tie-same", "--landscape"}},
        {"other letter case or a joined argument matches nothing: files that cannot be read",
         {"--DEMO-ORDER", "--demo-pdf=x.pdf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesktopSession session(QStringLiteral(SKERROWIN_PROGRAM));
        ASSERT_TRUE(session.start(c.arguments));
        const auto window = session.waitForWindow(QStringLiteral("Nuovo brano"));
        ASSERT_TRUE(window) << session.errors();
        EXPECT_EQ(session.setting(QStringLiteral("NSInitialToolTipDelay")), QStringLiteral("150"));
        ASSERT_TRUE(session.press(*window, QStringLiteral("ctrl+q")));
        EXPECT_EQ(session.waitForExit(), 0) << session.errors();
        for (const char* name : {"x.pdf", "--demo-order", "--demo-pdf"})
            EXPECT_FALSE(QFileInfo::exists(session.path(QString::fromUtf8(name)))) << name;
    }
}

}  // namespace
}  // namespace skerrowin::testing
