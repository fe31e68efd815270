// One windowed program per session, on a session bus of the test's own: a
// later start hands its files to the program already running and ends with
// exit code 0; without files it brings that program forward; two starts at
// the same moment end with one program; without a bus, or with a running
// program that does not answer, each start runs on its own.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <memory>
#include <vector>

#include "tests/program/DesktopSession.h"
#include "tests/program/PrivateBus.h"

namespace skerrowin::testing {
namespace {

const QString program = QStringLiteral(SKERROWIN_PROGRAM);
const QString windowedProgram = QStringLiteral(SKERROWIN_WINDOWED_PROGRAM);
const QString newTune = QStringLiteral("Nuovo brano");
const QString march = QStringLiteral("Marcia di prova");

class HandOverDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = DesktopSession::missing()) GTEST_SKIP() << *why;
        if (const auto why = PrivateBus::missing()) GTEST_SKIP() << *why;
        ASSERT_FALSE(bus.address().isEmpty()) << "the private bus did not start";
    }

    // A session of `file` on the test's bus.
    std::unique_ptr<DesktopSession> onBus(const QString& file = program) const {
        auto session = std::make_unique<DesktopSession>(file);
        session->setVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        return session;
    }

    PrivateBus bus;
};

TEST_F(HandOverDesktop, ALaterStartHandsItsDocumentsToTheRunningProgramInTheirOrderAndEnds) {
    const auto running = onBus();
    ASSERT_TRUE(running->start({}));
    ASSERT_TRUE(running->waitForWindow(newTune)) << running->errors();

    // Named as in a terminal, relative to the later start's own folder, one
    // of them with characters that a URI must escape.
    const auto later = onBus();
    later->copyOfAppData(QStringLiteral("changed.skwin"));
    ASSERT_TRUE(QFile::rename(later->copyOfAppData(QStringLiteral("march.skwin")),
                              later->path(QStringLiteral("marcia #1 è?.skwin"))));
    ASSERT_TRUE(later->start({QStringLiteral("changed.skwin"), QStringLiteral("marcia #1 è?.skwin")}));
    EXPECT_EQ(later->waitForExit(), 0) << later->errors();

    // One document window of the running program, its current tab the last file.
    const auto window = running->waitForWindow(march);
    ASSERT_TRUE(window) << running->errors();
    EXPECT_EQ(running->windowProcess(*window), running->processId());
    EXPECT_TRUE(running->waitForNoWindow(newTune)) << "the launch's new-tune window closes";
    // Closing that tab shows the first file's tune in the same window.
    ASSERT_TRUE(running->press(*window, QStringLiteral("ctrl+w")));
    EXPECT_EQ(running->waitForWindow(QStringLiteral("Brano cambiato")), window);
}

// The window in front takes the focus back from another window of the
// program, with the later start's startup id; no window opens or closes.
TEST_F(HandOverDesktop, ALaterStartWithoutFilesBringsTheProgramForwardAndOpensNothing) {
    struct Case {
        const char* what;
        QStringList arguments;
        QString front;  // the window that comes forward
        QString keys;   // typed in it: open the other window
        QString other;  // which takes the focus meanwhile
    };
    const std::vector<Case> cases{
        {"the document window", {QStringLiteral("march.skwin")}, march, QStringLiteral("ctrl+n"), newTune},
        {"the new-tune window without a document",
         {},
         newTune,
         QStringLiteral("F1"),
         QStringLiteral("Guida di Skerrowin")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto running = onBus();
        running->copyOfAppData(QStringLiteral("march.skwin"));
        ASSERT_TRUE(running->start(c.arguments));
        const auto front = running->waitForWindow(c.front);
        ASSERT_TRUE(front) << running->errors();
        ASSERT_TRUE(running->press(*front, c.keys));
        const auto other = running->waitForWindow(c.other);
        ASSERT_TRUE(other) << running->errors();
        ASSERT_TRUE(running->waitForFocus(*other));
        QStringList shown = running->shownWindows();
        shown.sort();

        const auto later = onBus();
        later->setVariable(QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("later-start_TIME4242"));
        ASSERT_TRUE(later->start({}));
        EXPECT_EQ(later->waitForExit(), 0) << later->errors();
        EXPECT_TRUE(running->waitForFocus(*front));
        EXPECT_TRUE(DesktopSession::eventually([&] {
            return running->property(*front, QStringLiteral("_NET_STARTUP_ID")) ==
                   QStringLiteral("\"later-start_TIME4242\"");
        }));
        QStringList after = running->shownWindows();
        after.sort();
        EXPECT_EQ(after, shown);
    }
}

// Both reach the bus before either owns the name: through the program, whose
// check finds no owner yet, and through the windowed program directly.
TEST_F(HandOverDesktop, TwoStartsAtTheSameMomentEndWithOneProgram) {
    for (const QString& file : {program, windowedProgram}) {
        SCOPED_TRACE(file.toStdString());
        const auto first = onBus(file);
        const auto second = onBus(file);
        ASSERT_TRUE(first->start({}));
        ASSERT_TRUE(second->start({}));
        ASSERT_TRUE(DesktopSession::eventually([&] { return !first->running() || !second->running(); }))
            << "both run: " << first->errors() << second->errors();
        const bool firstRuns = first->running();
        DesktopSession& ended = firstRuns ? *second : *first;
        DesktopSession& kept = firstRuns ? *first : *second;
        EXPECT_EQ(ended.waitForExit(), 0) << ended.errors();
        const auto window = kept.waitForWindow(newTune);
        ASSERT_TRUE(window) << kept.errors();
        EXPECT_EQ(kept.windowProcess(*window), kept.processId());
        EXPECT_EQ(kept.shownWindows().size(), 1) << "one new-tune window";
    }
}

TEST_F(HandOverDesktop, ACommandLineModeRunsWhileTheProgramRuns) {
    const auto running = onBus();
    ASSERT_TRUE(running->start({}));
    const auto window = running->waitForWindow(newTune);
    ASSERT_TRUE(window) << running->errors();
    const auto mode = onBus();
    ASSERT_TRUE(mode->start({QStringLiteral("--demo-pdf"), QStringLiteral("demo.pdf")}));
    EXPECT_EQ(mode->waitForExit(), 0) << mode->errors();
    EXPECT_TRUE(QFileInfo::exists(mode->path(QStringLiteral("demo.pdf"))));
    EXPECT_EQ(running->shownWindows(), QStringList{*window});
}

// A program stopped in a debugger, say, holds the name but never answers.
TEST_F(HandOverDesktop, AStartThatGetsNoAnswerRunsOnItsOwn) {
    const auto running = onBus();
    ASSERT_TRUE(running->start({}));
    ASSERT_TRUE(running->waitForWindow(newTune)) << running->errors();
    const auto pid = static_cast<pid_t>(running->processId());
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    struct Resume {
        pid_t pid;
        ~Resume() { ::kill(pid, SIGCONT); }
    } resume{pid};

    const auto later = onBus();
    later->copyOfAppData(QStringLiteral("march.skwin"));
    ASSERT_TRUE(later->start({QStringLiteral("march.skwin")}));
    const auto window = later->waitForWindow(march);
    ASSERT_TRUE(window) << later->errors();
    EXPECT_EQ(later->windowProcess(*window), later->processId());
    EXPECT_EQ(later->errors(), "");
}

// Outside the bus fixture: the desktop tests' default session has no bus.
TEST(HandOverWithoutBus, EveryStartRunsOnItsOwnWithoutAWord) {
    if (const auto why = DesktopSession::missing()) GTEST_SKIP() << *why;
    DesktopSession first(program);
    DesktopSession second(program);
    ASSERT_TRUE(first.start({}));
    ASSERT_TRUE(first.waitForWindow(newTune)) << first.errors();
    ASSERT_TRUE(second.start({}));
    EXPECT_TRUE(DesktopSession::eventually([&] { return second.shownWindows().size() == 1; }))
        << second.errors();
    EXPECT_TRUE(first.running());
    EXPECT_TRUE(second.running());
    EXPECT_EQ(first.shownWindows().size(), 1);
    EXPECT_EQ(first.errors(), "");
    EXPECT_EQ(second.errors(), "");
}

}  // namespace
}  // namespace skerrowin::testing
