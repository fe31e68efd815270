// One windowed program per session, on a session bus of the test's own: a
// later start hands its files to the program already running and ends with
// exit code 0, also while a panel of that program is open; without files it
// brings that program forward; two starts at the same moment leave one
// program for the next start; without a bus, on a bus that does not answer, or with a running
// program that does not answer, each start runs on its own after one wait,
// and the request it left is never carried out; a program that ran on its
// own takes the name over when the owner ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "tests/program/DesktopSession.h"
#include "tests/program/PrivateBus.h"
#include "tests/program/StallingRoute.h"
#include "tests/program/StartupMessages.h"

namespace skerrowin::testing {
namespace {

const QString program = QStringLiteral(SKERROWIN_PROGRAM);
const QString windowedProgram = QStringLiteral(SKERROWIN_WINDOWED_PROGRAM);
const QString newTune = QStringLiteral("Nuovo brano");
const QString march = QStringLiteral("Marcia di prova");
const QString changed = QStringLiteral("Brano cambiato");

// Stops a process until the object goes.
struct Stopped {
    explicit Stopped(qint64 pid) : pid(static_cast<pid_t>(pid)) { stopped = ::kill(this->pid, SIGSTOP) == 0; }
    ~Stopped() { resume(); }
    void resume() {
        if (std::exchange(stopped, false)) ::kill(pid, SIGCONT);
    }
    pid_t pid;
    bool stopped = false;
};

// The start opens march.skwin in a window of its own and quits at Ctrl+Q.
void opensTheMarchAloneAndQuits(DesktopSession& start) {
    ASSERT_TRUE(start.start({QStringLiteral("march.skwin")}));
    const auto window = start.waitForWindow(march);
    ASSERT_TRUE(window) << start.errors();
    ASSERT_TRUE(start.press(*window, QStringLiteral("ctrl+q")));
    EXPECT_EQ(start.waitForExit(), 0) << start.errors();
}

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

// The file's bytes once it exists; empty when it did not appear in time.
QByteArray awaitFile(const QString& path) {
    QByteArray bytes;
    DesktopSession::eventually([&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && !(bytes = file.readAll()).isEmpty();
    });
    return bytes;
}

// A copy of the test march retitled `title`, written as `path`.
bool writeMarch(const DesktopSession& session, const QString& path, const QString& title) {
    QFile source(session.copyOfAppData(QStringLiteral("march.skwin")));
    if (!source.open(QIODevice::ReadOnly)) return false;
    QJsonObject tune = QJsonDocument::fromJson(source.readAll()).object();
    tune.insert(QStringLiteral("title"), title);
    QFile target(path);
    return target.open(QIODevice::WriteOnly) && target.write(QJsonDocument(tune).toJson()) > 0;
}

// A file manager hands a document over while a panel of the program runs,
// from the new-tune window or a document window: the program runs on (a
// window deleted under the panel would take the panel with it), the file
// waits and opens once the panel has closed, and the panel still does its
// own work.
TEST_F(HandOverDesktop, AFileHandedOverUnderAPanelOpensOnceThePanelHasClosed) {
    const QString handed = QStringLiteral("Marcia consegnata");
    struct Case {
        const char* what;
        // Started on the test march, else with the new-tune window.
        bool withDocument;
        // Opens the panel from `front`, the window of the start.
        std::function<bool(DesktopSession&, const QString& front)> open;
        QString panel;
        // The path the panel is answered with.
        std::function<QString(DesktopSession&)> answer;
        // What the panel did, checked once the handed file has opened in
        // `window`, the current tab.
        std::function<void(DesktopSession&, const QString& window, const QString& answer)> did;
    };
    const auto press = [](QString keys) {
        return [keys](DesktopSession& s, const QString& front) { return s.press(front, keys); };
    };
    const auto fileItem = [](int position) {
        return [position](DesktopSession& s, const QString& front) {
            return s.chooseInFileMenu(front, position);
        };
    };
    const auto appData = [](QString name) {
        return [name](DesktopSession& s) { return s.copyOfAppData(name); };
    };
    const auto newFile = [](QString name) { return [name](DesktopSession& s) { return s.path(name); }; };
    // The tab behind the handed file's, once that has closed (unchanged: no
    // question), shows `title`.
    const auto tabBehind = [](QString title) {
        return [title](DesktopSession& s, const QString& window, const QString&) {
            ASSERT_TRUE(s.press(window, QStringLiteral("ctrl+w")));
            EXPECT_EQ(s.waitForWindow(title), window) << s.errors();
        };
    };
    // The new-tune window's "Importa BWW…" button.
    const auto setupImport = [](DesktopSession& s, const QString& front) {
        return s.click(front, {396, 464});
    };
    const std::vector<Case> cases{
        {"the new-tune window's open panel", false, press(QStringLiteral("ctrl+o")), QStringLiteral("Apri"),
         appData(QStringLiteral("march.skwin")), tabBehind(march)},
        {"the new-tune window's BWW import panel", false, setupImport, QStringLiteral("Importa BWW…"),
         appData(QStringLiteral("two-tunes.bww")), tabBehind(QStringLiteral("Due tempi (6/8)"))},
        {"a document window's open panel", true, press(QStringLiteral("ctrl+o")), QStringLiteral("Apri"),
         appData(QStringLiteral("changed.skwin")), tabBehind(changed)},
        {"a document window's save panel", true, press(QStringLiteral("ctrl+shift+s")),
         QStringLiteral("Salva"), newFile(QStringLiteral("salvata.skwin")),
         [](DesktopSession&, const QString&, const QString& answer) {
             EXPECT_EQ(QJsonDocument::fromJson(awaitFile(answer)).object().value(QStringLiteral("title")),
                       march);
         }},
        {"a document window's PDF panel", true, fileItem(5), QStringLiteral("Esporta PDF"),
         newFile(QStringLiteral("marcia.pdf")),
         [](DesktopSession&, const QString&, const QString& answer) {
             EXPECT_TRUE(awaitFile(answer).startsWith("%PDF"));
         }},
        {"a document window's BWW import panel", true, fileItem(4), QStringLiteral("Importa BWW…"),
         appData(QStringLiteral("two-tunes.bww")), tabBehind(QStringLiteral("Due tempi (6/8)"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto running = onBus();
        ASSERT_TRUE(c.withDocument ? running->start({running->copyOfAppData(QStringLiteral("march.skwin"))})
                                   : running->start({}));
        const auto front = running->waitForWindow(c.withDocument ? march : newTune);
        ASSERT_TRUE(front) << running->errors();
        ASSERT_TRUE(c.open(*running, *front));
        const auto panel = running->waitForWindow(c.panel);
        ASSERT_TRUE(panel) << running->errors();

        const auto later = onBus();
        ASSERT_TRUE(writeMarch(*later, later->path(QStringLiteral("consegnata.skwin")), handed));
        const QString startupId = QStringLiteral("under-a-panel_TIME99");
        later->setVariable(QStringLiteral("DESKTOP_STARTUP_ID"), startupId);
        ASSERT_TRUE(later->start({QStringLiteral("consegnata.skwin")}));
        EXPECT_EQ(later->waitForExit(), 0) << later->errors();
        // The program has carried the request out once it gives the start's
        // id to the window that came forward: the panel, in front.
        const QString quoted = QLatin1Char('"') + startupId + QLatin1Char('"');
        ASSERT_TRUE(DesktopSession::eventually([&] {
            return running->property(*panel, QStringLiteral("_NET_STARTUP_ID")) == quoted ||
                   running->property(*front, QStringLiteral("_NET_STARTUP_ID")) == quoted;
        })) << running->errors();
        ASSERT_TRUE(running->running()) << running->errors();
        EXPECT_TRUE(running->hasWindow(c.panel));
        EXPECT_FALSE(running->hasWindow(handed)) << "opened under the panel";

        const QString answer = c.answer(*running);
        ASSERT_TRUE(running->answerPanel(c.panel, answer)) << running->errors();
        const auto window = running->waitForWindow(handed);
        ASSERT_TRUE(window) << running->errors();
        c.did(*running, *window, answer);
        if (!c.withDocument) {
            EXPECT_TRUE(running->waitForNoWindow(newTune));
        }
        EXPECT_TRUE(running->running()) << running->errors();
    }
}

// Both reach the bus before either owns the name: through the program, whose
// check finds no owner yet, and through the windowed program directly. One
// takes the session's name; the other asks it, within what is left of its
// one wait, and hands over to it (ending with 0) or, when the owner has not
// answered by then (still starting, on a loaded machine), runs on its own.
// Which of the two depends on the machine's speed alone; either way no start
// hangs or is lost, each program shows its one new-tune window, and a later
// start comes to the owner and opens no window.
TEST_F(HandOverDesktop, TwoStartsAtTheSameMomentLeaveOneProgramForTheNextStart) {
    for (const QString& file : {program, windowedProgram}) {
        SCOPED_TRACE(file.toStdString());
        const auto first = onBus(file);
        const auto second = onBus(file);
        ASSERT_TRUE(first->start({}));
        ASSERT_TRUE(second->start({}));
        const auto settled = [](DesktopSession& start) {
            return DesktopSession::eventually(
                [&] { return !start.running() || start.shownWindows().size() == 1; });
        };
        ASSERT_TRUE(settled(*first) && settled(*second)) << first->errors() << second->errors();
        ASSERT_TRUE(first->running() || second->running());
        QStringList windows;
        for (DesktopSession* start : {first.get(), second.get()}) {
            if (!start->running()) {
                EXPECT_EQ(start->waitForExit(), 0) << start->errors();
                continue;
            }
            const QStringList shown = start->shownWindows();
            ASSERT_EQ(shown.size(), 1) << "one new-tune window";
            EXPECT_EQ(start->property(shown.front(), QStringLiteral("_NET_WM_NAME")),
                      QLatin1Char('"') + newTune + QLatin1Char('"'));
            windows << shown;
        }

        const auto later = onBus();
        ASSERT_TRUE(later->start({}));
        EXPECT_EQ(later->waitForExit(), 0) << later->errors();
        QStringList after;
        for (DesktopSession* start : {first.get(), second.get()})
            if (start->running()) after << start->shownWindows();
        EXPECT_EQ(after, windows);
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

// A program stopped in a debugger, say, holds the name but never answers:
// a later start runs on its own after its one wait, and the request it
// left behind, which the program reaches once it runs again, opens nothing.
TEST_F(HandOverDesktop, AStartThatGetsNoAnswerRunsOnItsOwnAndItsRequestOpensNothingLater) {
    const auto running = onBus();
    ASSERT_TRUE(running->start({}));
    const auto setup = running->waitForWindow(newTune);
    ASSERT_TRUE(setup) << running->errors();
    Stopped stopped(running->processId());
    ASSERT_TRUE(stopped.stopped);

    const auto later = onBus();
    later->copyOfAppData(QStringLiteral("march.skwin"));
    ASSERT_TRUE(later->start({QStringLiteral("march.skwin")}));
    const auto window = later->waitForWindow(march);
    ASSERT_TRUE(window) << later->errors();
    EXPECT_EQ(later->windowProcess(*window), later->processId());

    // Once the program runs again it answers the requests that wait for it,
    // in order: a bare start's comes after the one left behind.
    stopped.resume();
    const auto bare = onBus();
    ASSERT_TRUE(bare->start({}));
    EXPECT_EQ(bare->waitForExit(), 0) << bare->errors();
    EXPECT_FALSE(DesktopSession::eventually([&] { return running->shownWindows().size() > 1; },
                                            std::chrono::seconds(2)))
        << "a document window opened";
    EXPECT_EQ(running->shownWindows(), QStringList{*setup}) << "only its new-tune window";
    EXPECT_EQ(later->errors(), "");
    EXPECT_EQ(running->errors(), "");
}

// The program that ran on its own waits in line for the session's name: once
// the stopped owner is gone, later starts reach it instead of starting more.
TEST_F(HandOverDesktop, AProgramThatRanOnItsOwnTakesTheNameOverWhenTheOwnerEnds) {
    const auto owner = onBus();
    ASSERT_TRUE(owner->start({}));
    ASSERT_TRUE(owner->waitForWindow(newTune)) << owner->errors();
    Stopped stopped(owner->processId());
    ASSERT_TRUE(stopped.stopped);
    const auto alone = onBus();
    alone->copyOfAppData(QStringLiteral("march.skwin"));
    ASSERT_TRUE(alone->start({QStringLiteral("march.skwin")}));
    ASSERT_TRUE(alone->waitForWindow(march)) << alone->errors();

    ASSERT_EQ(::kill(stopped.pid, SIGKILL), 0);
    stopped.stopped = false;
    const auto later = onBus();
    later->copyOfAppData(QStringLiteral("changed.skwin"));
    // The bus hands the name on once it has seen the owner go.
    ASSERT_TRUE(DesktopSession::eventually(
        [&] { return later->start({QStringLiteral("changed.skwin")}) && later->waitForExit() == 0; }));
    const auto window = alone->waitForWindow(changed);
    ASSERT_TRUE(window) << alone->errors();
    EXPECT_EQ(alone->windowProcess(*window), alone->processId());
}

// A bus that takes connections and never answers (its daemon stopped):
// connecting to it blocks without end, which neither the start's offer nor
// Qt's own users of the bus may do. Each start runs on its own, and quits.
TEST_F(HandOverDesktop, ABusThatNeverAnswersHangsNoStart) {
    Stopped stopped(bus.processId());
    ASSERT_TRUE(stopped.stopped);
    for (const QString& file : {program, windowedProgram}) {
        SCOPED_TRACE(file.toStdString());
        const auto start = onBus(file);
        start->copyOfAppData(QStringLiteral("march.skwin"));
        opensTheMarchAloneAndQuits(*start);
    }
}

// The bus stops answering after the start's offer found no program and
// before the windowed program's own connection: that connection gives up
// within the start's wait, and the program runs on its own, off the bus.
TEST_F(HandOverDesktop, ABusThatStopsAfterTheOfferHangsNoStart) {
    const auto start = onBus(windowedProgram);
    start->copyOfAppData(QStringLiteral("march.skwin"));
    // What the front program passes on when the bus answered it in time.
    const auto deadline = std::chrono::duration_cast<std::chrono::milliseconds>(
        (std::chrono::steady_clock::now() + std::chrono::seconds(2)).time_since_epoch());
    start->setVariable(QStringLiteral("SKERROWIN_LATER_START"),
                       QStringLiteral("noProgram@%1").arg(deadline.count()));
    Stopped stopped(bus.processId());
    ASSERT_TRUE(stopped.stopped);
    opensTheMarchAloneAndQuits(*start);
}

// The bus stops answering after the windowed program has connected to it,
// as it asks for the session's name: the claim gives up within the start's
// wait and the program starts again off the bus, where none of Qt's own
// calls waits on it (25 s each, before the window could show). No
// connection of the program's is left on the stopped bus.
TEST_F(HandOverDesktop, ABusThatStopsBeforeTheClaimIsAnsweredHangsNoStart) {
    const StallingRoute route(bus.address(), "RequestName");
    ASSERT_FALSE(route.address().isEmpty());
    DesktopSession start(program);
    start.setVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), route.address());
    start.copyOfAppData(QStringLiteral("march.skwin"));
    ASSERT_TRUE(start.start({QStringLiteral("march.skwin")}));
    const auto window = start.waitForWindow(march);
    ASSERT_TRUE(window) << start.errors();
    EXPECT_TRUE(route.stalled());
    EXPECT_TRUE(DesktopSession::eventually([&] { return route.openClients() == 0; }))
        << route.openClients() << " connections left on the stopped bus";
    ASSERT_TRUE(start.press(*window, QStringLiteral("ctrl+q")));
    EXPECT_EQ(start.waitForExit(), 0) << start.errors();
}

// A start ended (killed, terminated, its terminal closed) while its offer
// waits on a bus that does not answer takes its helper with it: nothing of
// it holds its output open (`skerrowin f.skwin | cat` ends) or a call on the bus.
TEST_F(HandOverDesktop, AStartEndedWhileTheBusHangsLeavesNothingBehind) {
    const QTemporaryDir settings;
    const QByteArray busVariable = "DBUS_SESSION_BUS_ADDRESS=" + bus.address().toUtf8();
    const QByteArray configVariable = "XDG_CONFIG_HOME=" + settings.path().toUtf8();
    const QByteArray programPath = program.toUtf8();
    const QByteArray file = settings.filePath(QStringLiteral("march.skwin")).toUtf8();
    Stopped stopped(bus.processId());
    ASSERT_TRUE(stopped.stopped);
    for (const int signal : {SIGKILL, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signal));
        int output[2];
        ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        char* argv[] = {const_cast<char*>(programPath.data()), const_cast<char*>(file.data()), nullptr};
        char* envp[] = {const_cast<char*>(busVariable.data()), const_cast<char*>(configVariable.data()),
                        nullptr};
        pid_t start = 0;
        ASSERT_EQ(::posix_spawn(&start, programPath.data(), &actions, nullptr, argv, envp), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);
        // The offer's helper has been made.
        const QString children = QStringLiteral("/proc/%1/task/%1/children").arg(start);
        EXPECT_TRUE(DesktopSession::eventually([&] {
            QFile list(children);
            return list.open(QIODevice::ReadOnly) && !list.readAll().trimmed().isEmpty();
        }));
        ::kill(start, signal);
        ::waitpid(start, nullptr, 0);
        EXPECT_TRUE(DesktopSession::eventually([&] {
            pollfd ended{output[0], POLLIN, 0};
            char byte = 0;
            return ::poll(&ended, 1, 0) == 1 && ::read(output[0], &byte, 1) == 0;
        })) << "the output stays open";
        ::close(output[0]);
    }
}

// A file handed over while the program quits is not lost: once the quit
// has begun (here at its save prompt) the program takes no file, and the
// start runs on its own with it.
TEST_F(HandOverDesktop, AFileHandedOverDuringAQuitOpensInTheStartItself) {
    const auto running = onBus();
    ASSERT_TRUE(running->start({running->copyOfAppData(QStringLiteral("changed.skwin"))}));
    const auto document = running->waitForWindow(changed);
    ASSERT_TRUE(document) << running->errors();
    ASSERT_TRUE(running->press(*document, QStringLiteral("ctrl+q")));
    const auto prompt = running->waitForWindow(QStringLiteral("Skerrowin"));
    ASSERT_TRUE(prompt) << running->errors();

    const auto later = onBus();
    later->copyOfAppData(QStringLiteral("march.skwin"));
    ASSERT_TRUE(later->start({QStringLiteral("march.skwin")}));
    const auto window = later->waitForWindow(march);
    ASSERT_TRUE(window) << later->errors();
    EXPECT_EQ(later->windowProcess(*window), later->processId());

    // "Salva…": the running program saves its tune and ends.
    ASSERT_TRUE(running->press(*prompt, QStringLiteral("Return")));
    EXPECT_EQ(running->waitForExit(), 0) << running->errors();
    EXPECT_TRUE(later->running());
    EXPECT_TRUE(later->hasWindow(march));
}

// A launcher shows a busy cursor until the start it launched says it is up;
// a start that hands over shows no window, and the program that came
// forward for it says so in its place.
TEST_F(HandOverDesktop, TheProgramThatComesForwardEndsTheLaterStartsLaunch) {
    const auto running = onBus();
    ASSERT_TRUE(running->start({}));
    ASSERT_TRUE(running->waitForWindow(newTune)) << running->errors();
    StartupMessages messages;
    for (const bool withFile : {false, true}) {
        SCOPED_TRACE(withFile ? "with a file" : "without files");
        const QString id =
            withFile ? QStringLiteral("open-start_TIME77") : QStringLiteral("bare-start_TIME76");
        const auto later = onBus();
        later->copyOfAppData(QStringLiteral("march.skwin"));
        later->setVariable(QStringLiteral("DESKTOP_STARTUP_ID"), id);
        ASSERT_TRUE(later->start(withFile ? QStringList{QStringLiteral("march.skwin")} : QStringList{}));
        EXPECT_EQ(later->waitForExit(), 0) << later->errors();
        EXPECT_TRUE(messages.waitFor("remove: ID=" + id.toUtf8(), DesktopSession::patience));
    }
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
