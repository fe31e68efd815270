// The program started as a user would, on a virtual X display: its first
// window, a document handed over on the command line, an unreadable file,
// Ctrl+Q, and the save prompt before quitting with a changed tune.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "tests/program/DesktopSession.h"

namespace skerrowin::testing {
namespace {

const QString newTune = QStringLiteral("Nuovo brano");

class Desktop : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = DesktopSession::missing()) GTEST_SKIP() << *why;
    }

    // Ctrl+Q in `window` ends the program by itself with exit code 0.
    void quitsCleanly(const QString& window) {
        ASSERT_TRUE(session.press(window, QStringLiteral("ctrl+q")));
        EXPECT_EQ(session.waitForExit(), 0) << session.errors();
    }

    DesktopSession session{QStringLiteral(SKERROWIN_PROGRAM)};
};

TEST_F(Desktop, WithoutArgumentsTheNewTuneWindowAppearsAndCtrlQQuits) {
    ASSERT_TRUE(session.start({}));
    const auto window = session.waitForWindow(newTune);
    ASSERT_TRUE(window) << session.errors();
    EXPECT_EQ(session.windowSize(*window), QSize(1010, 500));
    quitsCleanly(*window);
}

TEST_F(Desktop, ADocumentArgumentOpensItsWindowTitledWithTheTune) {
    ASSERT_TRUE(session.start({session.copyOfAppData(QStringLiteral("march.skwin"))}));
    const auto window = session.waitForWindow(QStringLiteral("Marcia di prova"));
    ASSERT_TRUE(window) << session.errors();
    // First sight: the whole screen of the display, which has no panels.
    EXPECT_EQ(session.windowSize(*window), QSize(1280, 800));
    EXPECT_FALSE(session.hasWindow(newTune));
    quitsCleanly(*window);
}

TEST_F(Desktop, AnUnreadableFileLeavesTheNewTuneWindow) {
    ASSERT_TRUE(session.start({QStringLiteral("missing.skwin")}));
    const auto window = session.waitForWindow(newTune);
    ASSERT_TRUE(window) << session.errors();
    quitsCleanly(*window);
}

TEST_F(Desktop, AChangedTuneAsksBeforeQuitting) {
    const QString file = session.copyOfAppData(QStringLiteral("changed.skwin"));
    ASSERT_TRUE(session.start({file}));
    const auto window = session.waitForWindow(QStringLiteral("Brano cambiato"));
    ASSERT_TRUE(window) << session.errors();

    // Escape answers "Annulla": the program and its tune stay.
    ASSERT_TRUE(session.press(*window, QStringLiteral("ctrl+q")));
    auto prompt = session.waitForWindow(QStringLiteral("Skerrowin"));
    ASSERT_TRUE(prompt) << session.errors();
    ASSERT_TRUE(session.press(*prompt, QStringLiteral("Escape")));
    EXPECT_TRUE(session.waitForNoWindow(QStringLiteral("Skerrowin")));
    EXPECT_TRUE(session.running());
    EXPECT_TRUE(session.hasWindow(QStringLiteral("Brano cambiato")));

    // Return answers "Salva…": the tune is written to its file, then the program ends.
    ASSERT_TRUE(session.press(*window, QStringLiteral("ctrl+q")));
    prompt = session.waitForWindow(QStringLiteral("Skerrowin"));
    ASSERT_TRUE(prompt) << session.errors();
    ASSERT_TRUE(session.press(*prompt, QStringLiteral("Return")));
    EXPECT_EQ(session.waitForExit(), 0) << session.errors();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(saved.readAll()).object().value(QStringLiteral("footerEnabled")), true);
}

}  // namespace
}  // namespace skerrowin::testing
