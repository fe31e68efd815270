// The floating windows of the program as a taskbar sees them on a virtual X
// display, with a window manager and without: the keys, playback and
// new-tune windows and the floating palettes are transient for the active
// document window and skip the taskbar; the new-tune window keeps its entry
// while it is the only window of the program; they stay above a document
// window the program brings forward.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/program/DesktopSession.h"

namespace skerrowin::testing {
namespace {

const QString skipTaskbar = QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR");

class ToolWindowsDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = DesktopSession::missing()) GTEST_SKIP() << *why;
    }

    // The window `window` is transient for, as xdotool names windows
    // (decimal); nothing when it is transient for none.
    std::optional<QString> transientFor(const QString& window) const {
        const std::optional<QString> value = session.property(window, QStringLiteral("WM_TRANSIENT_FOR"));
        const QRegularExpressionMatch id =
            QRegularExpression(QStringLiteral("0x([0-9a-f]+)")).match(value.value_or(QString()));
        if (!id.hasMatch()) return std::nullopt;
        return QString::number(id.captured(1).toULongLong(nullptr, 16));
    }
    bool skipsTaskbar(const QString& window) const {
        return session.property(window, QStringLiteral("_NET_WM_STATE"))
            .value_or(QString())
            .contains(skipTaskbar);
    }
    DesktopSession session{QStringLiteral(SKERROWIN_PROGRAM)};
};

TEST_F(ToolWindowsDesktop, FloatingWindowsStandByTheDocumentWindowOffTheTaskbar) {
    ASSERT_TRUE(session.start({session.copyOfAppData(QStringLiteral("march.skwin"))}));
    const auto document = session.waitForWindow(QStringLiteral("Marcia di prova"));
    ASSERT_TRUE(document) << session.errors();
    EXPECT_FALSE(skipsTaskbar(*document));

    // Tools: the keys window (first item) and the playback window (third);
    // View: the three palettes.
    struct Opened {
        int menu;
        int item;
        QString title;
    };
    const std::vector<Opened> windows{
        {3, 1, QStringLiteral("Scegli valori e abbellimenti")},
        {3, 3, QStringLiteral("Playback")},
        {2, 1, QStringLiteral("Strumenti")},
        {2, 2, QStringLiteral("Valori")},
        {2, 3, QStringLiteral("Stanghette")},
    };
    for (const Opened& opened : windows) {
        SCOPED_TRACE(opened.title.toStdString());
        ASSERT_TRUE(session.chooseInMenu(*document, opened.menu, opened.item));
        const auto window = session.waitForWindow(opened.title);
        ASSERT_TRUE(window) << session.errors();
        EXPECT_EQ(transientFor(*window), document);
        EXPECT_TRUE(skipsTaskbar(*window));
        if (opened.menu != 2) continue;
        // A palette keeps its content's size: nothing to resize or maximize.
        const DesktopSession::SizeLimits limits = session.sizeLimits(*window);
        EXPECT_TRUE(limits.minimum.has_value());
        EXPECT_EQ(limits.minimum, limits.maximum);
        if (DesktopSession::underWindowManager()) {
            const QString actions =
                session.property(*window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")).value_or(QString());
            EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE"))) << actions.toStdString();
            for (const char* action : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                       "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_FULLSCREEN"})
                EXPECT_FALSE(actions.contains(QLatin1String(action))) << actions.toStdString();
        }
    }
    ASSERT_TRUE(session.press(*document, QStringLiteral("ctrl+q")));
    EXPECT_EQ(session.waitForExit(), 0) << session.errors();
}

TEST_F(ToolWindowsDesktop, TheNewTuneWindowKeepsItsTaskbarEntryOnlyWhileNoDocumentWindowIsOpen) {
    ASSERT_TRUE(session.start({session.copyOfAppData(QStringLiteral("march.skwin"))}));
    const auto document = session.waitForWindow(QStringLiteral("Marcia di prova"));
    ASSERT_TRUE(document) << session.errors();
    ASSERT_TRUE(session.press(*document, QStringLiteral("ctrl+n")));
    const auto setup = session.waitForWindow(QStringLiteral("Nuovo brano"));
    ASSERT_TRUE(setup) << session.errors();
    EXPECT_EQ(transientFor(*setup), document);
    EXPECT_TRUE(skipsTaskbar(*setup));

    // The document window closes: the new-tune window is the program's only
    // window, and the taskbar lists it again.
    ASSERT_TRUE(session.press(*document, QStringLiteral("ctrl+w")));
    ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("Marcia di prova"))) << session.errors();
    EXPECT_TRUE(DesktopSession::eventually([&] { return !skipsTaskbar(*setup); }));
    EXPECT_NE(transientFor(*setup), document);
    ASSERT_TRUE(session.press(*setup, QStringLiteral("ctrl+q")));
    EXPECT_EQ(session.waitForExit(), 0) << session.errors();
}

// Without a window manager nothing keeps the floating windows above: the
// program raises them again after each window it brings forward itself.
TEST_F(ToolWindowsDesktop, AWindowGivenTheFocusBackStaysBelowTheFloatingWindows) {
    const auto document = session.startWithTestMarch();
    ASSERT_TRUE(document) << session.errors();
    const auto floating = session.openKeysAndPlayback(*document);
    ASSERT_TRUE(floating) << session.errors();
    const auto& [keys, playback] = *floating;

    // The guide, then Escape: the focus goes back to the document window.
    ASSERT_TRUE(session.press(*document, QStringLiteral("F1")));
    const auto guide = session.waitForWindow(QStringLiteral("Guida di Skerrowin"));
    ASSERT_TRUE(guide) << session.errors();
    ASSERT_TRUE(session.press(*guide, QStringLiteral("Escape")));
    ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("Guida di Skerrowin")));
    EXPECT_TRUE(session.waitForFocus(*document));
    const auto aboveDocument = [&](const QString& floating) {
        const QStringList stacking = DesktopSession::stackingTopFirst();
        return stacking.indexOf(floating) >= 0 && stacking.indexOf(floating) < stacking.indexOf(*document);
    };
    EXPECT_TRUE(DesktopSession::eventually([&] { return aboveDocument(keys) && aboveDocument(playback); }))
        << DesktopSession::stackingTopFirst().join(QLatin1Char(' ')).toStdString();
    ASSERT_TRUE(session.press(*document, QStringLiteral("ctrl+q")));
    EXPECT_EQ(session.waitForExit(), 0) << session.errors();
}

}  // namespace
}  // namespace skerrowin::testing
