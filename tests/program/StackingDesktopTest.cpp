// An open modal window of the program on a virtual X display, with a window
// manager and without: nothing puts another window of the program above
// it, neither a click on a floating window (which a window manager raises)
// nor a later start's activation; and when it closes, the keyboard goes back
// to the window it came from, so the next shortcut works without a click.
#include <gtest/gtest.h>

#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "tests/program/DesktopSession.h"
#include "tests/program/PrivateBus.h"

namespace skerrowin::testing {
namespace {

const QString march = QStringLiteral("Marcia di prova");
const QString prompt = QStringLiteral("Skerrowin");
const QString openPanel = QStringLiteral("Apri");

class StackingDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = DesktopSession::missing()) GTEST_SKIP() << *why;
    }

    // The program's windows, the topmost first, with their titles.
    std::string stacking() const {
        const QStringList shown = session.shownWindows();
        QStringList windows;
        for (const QString& window : DesktopSession::stackingTopFirst())
            if (shown.contains(window))
                windows << window + QLatin1Char(' ') +
                               session.property(window, QStringLiteral("_NET_WM_NAME")).value_or(QString());
        return windows.join(QStringLiteral(", ")).toStdString();
    }
    // Whether `window` is the program's window that stands highest, once
    // the window manager (if one runs) has caught up.
    static bool onTop(const DesktopSession& session, const QString& window) {
        return DesktopSession::eventually([&] { return session.topmostWindow() == window; });
    }
    // A point of `window`, relative to it, that `cover` and its frame leave
    // uncovered.
    static std::optional<QPoint> uncovered(const QString& window, const QString& cover) {
        const std::optional<QRect> place = DesktopSession::placeOf(window);
        const std::optional<QRect> over = DesktopSession::frameOf(cover);
        if (!place || !over) return std::nullopt;
        const int inset = 14;
        const QRect inside = place->adjusted(inset, inset, -inset, -inset);
        for (const QPoint corner :
             {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()})
            if (!over->contains(corner)) return corner - place->topLeft();
        return std::nullopt;
    }

    DesktopSession session{QStringLiteral(SKERROWIN_PROGRAM)};
};

// A window manager raises the window that is clicked, even one that the
// prompt keeps the input from; the program puts the prompt back above it.
TEST_F(StackingDesktop, AClickOnAFloatingWindowLeavesTheSavePromptOnTop) {
    if (!DesktopSession::underWindowManager()) GTEST_SKIP() << "only a window manager raises on a click";
    const auto document = session.startWithTestMarch();
    ASSERT_TRUE(document) << session.errors();
    const auto floating = session.openKeysAndPlayback(*document);
    ASSERT_TRUE(floating) << session.errors();
    // View: the tools palette, its first item.
    ASSERT_TRUE(session.chooseInMenu(*document, 2, 1));
    const auto palette = session.waitForWindow(QStringLiteral("Strumenti"));
    ASSERT_TRUE(palette) << session.errors();

    // Tools: the page orientation, the item above Export PDF, changes the
    // tune; then closing it asks first.
    ASSERT_TRUE(session.chooseLastInMenu(*document, 3, 2));
    ASSERT_TRUE(session.press(*document, QStringLiteral("ctrl+w")));
    const auto asked = session.waitForWindow(prompt);
    ASSERT_TRUE(asked) << stacking() << session.errors();
    ASSERT_TRUE(onTop(session, *asked)) << stacking();

    for (const QString& window : {floating->first, floating->second, *palette}) {
        SCOPED_TRACE(window.toStdString());
        const std::optional<QPoint> point = uncovered(window, *asked);
        ASSERT_TRUE(point) << "the prompt covers the whole window";
        ASSERT_TRUE(session.click(window, *point));
        ASSERT_TRUE(DesktopSession::syncWithWindowManager());
        EXPECT_TRUE(onTop(session, *asked)) << stacking();
    }
    // "Annulla": the tune stays.
    ASSERT_TRUE(session.press(*asked, QStringLiteral("Escape")));
    ASSERT_TRUE(session.waitForNoWindow(prompt));
    EXPECT_TRUE(session.hasWindow(march));
}

// A later start without files, with the program's open panel open, the
// keys and playback windows floating beside it.
TEST_F(StackingDesktop, ALaterStartLeavesTheOpenPanelOnTopWithTheFocus) {
    if (const auto why = PrivateBus::missing()) GTEST_SKIP() << *why;
    const PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "the private bus did not start";
    session.setVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    const auto document = session.startWithTestMarch();
    ASSERT_TRUE(document) << session.errors();
    ASSERT_TRUE(session.openKeysAndPlayback(*document)) << session.errors();
    ASSERT_TRUE(session.press(*document, QStringLiteral("ctrl+o")));
    const auto panel = session.waitForWindow(openPanel);
    ASSERT_TRUE(panel) << session.errors();
    ASSERT_TRUE(onTop(session, *panel)) << stacking();

    DesktopSession later{QStringLiteral(SKERROWIN_PROGRAM)};
    later.setVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    const QString startupId = QStringLiteral("later-start_TIME4242");
    later.setVariable(QStringLiteral("DESKTOP_STARTUP_ID"), startupId);
    ASSERT_TRUE(later.start({}));
    EXPECT_EQ(later.waitForExit(), 0) << later.errors();
    // The id is the last the program gives the window that came forward,
    // after every raise; the window manager then takes them in turn.
    const QString quoted = QLatin1Char('"') + startupId + QLatin1Char('"');
    ASSERT_TRUE(DesktopSession::eventually([&] {
        return session.property(*panel, QStringLiteral("_NET_STARTUP_ID")) == quoted ||
               session.property(*document, QStringLiteral("_NET_STARTUP_ID")) == quoted;
    })) << session.errors();
    if (DesktopSession::underWindowManager()) {
        ASSERT_TRUE(DesktopSession::syncWithWindowManager());
    }
    EXPECT_TRUE(onTop(session, *panel)) << stacking();
    EXPECT_TRUE(session.waitForFocus(*panel));
    EXPECT_EQ(session.property(*panel, QStringLiteral("_NET_STARTUP_ID")).value_or(QString()).toStdString(),
              quoted.toStdString());
}

// Typed on, without a click: each modal window closed with its keys, then
// the shortcut that opened it, at once.
TEST_F(StackingDesktop, AClosedModalWindowGivesTheKeyboardBackToTheDocumentWindow) {
    const auto document = session.startWithTestMarch();
    ASSERT_TRUE(document) << session.errors();
    // Tools: the page orientation changes the tune, so that closing it asks.
    ASSERT_TRUE(session.chooseLastInMenu(*document, 3, 2));
    struct Case {
        const char* what;
        QString shortcut;
        QString title;
    };
    const std::vector<Case> cases{
        {"the open panel", QStringLiteral("ctrl+o"), openPanel},
        {"the save prompt", QStringLiteral("ctrl+w"), prompt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(session.press(*document, c.shortcut));
        const auto modal = session.waitForWindow(c.title);
        ASSERT_TRUE(modal) << session.errors();
        ASSERT_TRUE(session.waitForFocus(*modal));
        // Cancelled: "Annulla" for the prompt.
        ASSERT_TRUE(session.pressOn(QStringLiteral("Escape")));
        ASSERT_TRUE(session.waitForNoWindow(c.title));
        EXPECT_TRUE(session.waitForFocus(*document));
        ASSERT_TRUE(session.pressOn(c.shortcut));
        const auto again = session.waitForWindow(c.title);
        ASSERT_TRUE(again) << "the shortcut went nowhere";
        ASSERT_TRUE(session.waitForFocus(*again));
        ASSERT_TRUE(session.pressOn(QStringLiteral("Escape")));
        ASSERT_TRUE(session.waitForNoWindow(c.title));
    }
    EXPECT_TRUE(session.hasWindow(march));
}

}  // namespace
}  // namespace skerrowin::testing
