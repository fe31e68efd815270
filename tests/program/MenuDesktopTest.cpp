// The menus of the program as a user reaches them on a virtual X display:
// a march made in the new-tune window, notes entered and one undone, saved
// with Ctrl+S through the save panel, opened again; a PDF exported and a BWW
// file imported through the File menu; a changed tab closed with the save
// prompt answered each way.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>

#include "tests/program/DesktopSession.h"

namespace skerrowin::testing {
namespace {

class MenuDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = DesktopSession::missing()) GTEST_SKIP() << *why;
    }

    // Presses `keys` in `window`, one after the other.
    bool pressAll(const QString& window, const QStringList& keys) {
        for (const QString& key : keys)
            if (!session.press(window, key)) return false;
        return true;
    }
    bool fileItem(const QString& window, int position) { return session.chooseInFileMenu(window, position); }
    bool answerPanel(const QString& title, const QString& path) { return session.answerPanel(title, path); }
    // The file's bytes once it exists; empty when it did not appear in time.
    static QByteArray awaitFile(const QString& path) {
        QDeadlineTimer deadline(DesktopSession::patience.count());
        while (!deadline.hasExpired()) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly) && file.size() > 0) return file.readAll();
            QThread::msleep(100);
        }
        return {};
    }

    DesktopSession session{QStringLiteral(SKERROWIN_PROGRAM)};
};

TEST_F(MenuDesktop, ANewMarchSavedWithCtrlSOpensAgain) {
    ASSERT_TRUE(session.start({}));
    const auto setup = session.waitForWindow(QStringLiteral("Nuovo brano"));
    ASSERT_TRUE(setup) << session.errors();
    // The title field has the keyboard. The tune type's list (its box
    // takes no keyboard) opens with a click; its first entry is the 2/4
    // march in two parts. Return then creates the tune.
    ASSERT_TRUE(session.type(*setup, QStringLiteral("Marcia del test")));
    ASSERT_TRUE(session.click(*setup, {380, 260}));
    ASSERT_TRUE(pressAll(*setup, {"Home", "Return", "Return"}));
    const auto window = session.waitForWindow(QStringLiteral("Marcia del test"));
    ASSERT_TRUE(window) << session.errors();

    // The G gracenote chosen with its key, two notes clicked into the first
    // measure (on the middle line of the page's first staff, below the toolbar
    // and the tool rows, on the 1280 × 800 display), and
    // Ctrl+Z taking the second one back.
    ASSERT_TRUE(session.press(*window, QStringLiteral("w")));
    ASSERT_TRUE(session.click(*window, {360, 320}));
    ASSERT_TRUE(session.click(*window, {440, 320}));
    ASSERT_TRUE(session.press(*window, QStringLiteral("ctrl+z")));

    const QString file = session.path(QStringLiteral("marcia.skwin"));
    ASSERT_TRUE(session.press(*window, QStringLiteral("ctrl+s")));
    ASSERT_TRUE(answerPanel(QStringLiteral("Salva"), file)) << session.errors();
    const QJsonObject saved = QJsonDocument::fromJson(awaitFile(file)).object();
    EXPECT_EQ(saved.value(QStringLiteral("title")).toString(), QStringLiteral("Marcia del test"));
    EXPECT_EQ(saved.value(QStringLiteral("timeNumerator")).toInt(), 2);
    EXPECT_EQ(saved.value(QStringLiteral("timeDenominator")).toInt(), 4);
    const QJsonArray notes = saved.value(QStringLiteral("measures"))
                                 .toArray()
                                 .at(0)
                                 .toObject()
                                 .value(QStringLiteral("notes"))
                                 .toArray();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.at(0).toObject().value(QStringLiteral("ornament")).toString(), QStringLiteral("graceG"));
    // Saved: Ctrl+Q asks nothing.
    ASSERT_TRUE(session.press(*window, QStringLiteral("ctrl+q")));
    EXPECT_EQ(session.waitForExit(), 0) << session.errors();

    DesktopSession again{QStringLiteral(SKERROWIN_PROGRAM)};
    ASSERT_TRUE(again.start({file}));
    const auto reopened = again.waitForWindow(QStringLiteral("Marcia del test"));
    ASSERT_TRUE(reopened) << again.errors();
    EXPECT_FALSE(again.hasWindow(QStringLiteral("Nuovo brano")));
    ASSERT_TRUE(again.press(*reopened, QStringLiteral("ctrl+q")));
    EXPECT_EQ(again.waitForExit(), 0) << again.errors();
}

TEST_F(MenuDesktop, ExportImportAndAChangedTabClosedEachWay) {
    ASSERT_TRUE(session.start({session.copyOfAppData(QStringLiteral("march.skwin"))}));
    const auto window = session.waitForWindow(QStringLiteral("Marcia di prova"));
    ASSERT_TRUE(window) << session.errors();

    // File, fifth item: "Esporta PDF…". The march fills one page.
    const QString pdf = session.path(QStringLiteral("marcia.pdf"));
    ASSERT_TRUE(fileItem(*window, 5));
    ASSERT_TRUE(answerPanel(QStringLiteral("Esporta PDF"), pdf)) << session.errors();
    const QByteArray bytes = awaitFile(pdf);
    ASSERT_TRUE(bytes.startsWith("%PDF")) << session.errors();
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1);

    // File, fourth item: "Importa BWW…". Two tunes, two new tabs; the last
    // one is shown.
    ASSERT_TRUE(fileItem(*window, 4));
    ASSERT_TRUE(
        answerPanel(QStringLiteral("Importa BWW…"), session.copyOfAppData(QStringLiteral("two-tunes.bww"))));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("Due tempi (6/8)"))) << session.errors();

    // An imported tune is unsaved: closing it asks. Escape keeps it.
    ASSERT_TRUE(session.press(*window, QStringLiteral("ctrl+w")));
    auto prompt = session.waitForWindow(QStringLiteral("Skerrowin"));
    ASSERT_TRUE(prompt) << session.errors();
    ASSERT_TRUE(session.press(*prompt, QStringLiteral("Escape")));
    ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("Skerrowin")));
    EXPECT_TRUE(session.hasWindow(QStringLiteral("Due tempi (6/8)")));

    // Return saves through the panel; the tab goes and the first import shows.
    const QString saved = session.path(QStringLiteral("seconda.skwin"));
    ASSERT_TRUE(session.press(*window, QStringLiteral("ctrl+w")));
    prompt = session.waitForWindow(QStringLiteral("Skerrowin"));
    ASSERT_TRUE(prompt) << session.errors();
    ASSERT_TRUE(session.press(*prompt, QStringLiteral("Return")));
    ASSERT_TRUE(answerPanel(QStringLiteral("Salva"), saved)) << session.errors();
    EXPECT_TRUE(session.waitForWindow(QStringLiteral("Due tempi"))) << session.errors();
    EXPECT_FALSE(awaitFile(saved).isEmpty());
}

}  // namespace
}  // namespace skerrowin::testing
