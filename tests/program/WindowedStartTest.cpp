// Runs where no option applies: the program hands over to the windowed
// program in the same process, which writes the tooltip delay, runs no mode
// and ends with Ctrl+Q; found beside the program as built or in its folder
// as installed, and started again as the user started it when the language
// changes, with or without a session bus. Without it the program says so
// and fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <string>
#include <vector>

#include "tests/program/DesktopSession.h"
#include "tests/program/PrivateBus.h"

namespace skerrowin::testing {
namespace {

const QString program = QStringLiteral(SKERROWIN_PROGRAM);
const QString windowedProgram = QStringLiteral(SKERROWIN_WINDOWED_PROGRAM);

// A copy of the executable `file` at `path`, its folders made; false when it
// could not be made.
bool copyProgram(const QString& file, const QString& path) {
    return QDir().mkpath(QFileInfo(path).path()) && QFile::copy(file, path) &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The file a running process executes.
std::string processFile(qint64 pid) {
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath().toStdString();
}

// The arguments a running process was started with, its program path first.
std::vector<std::string> processArguments(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<std::string> arguments;
    for (const QByteArray& argument : file.readAll().split('\0'))
        if (!argument.isEmpty()) arguments.push_back(argument.toStdString());
    return arguments;
}

std::string canonical(const QString& path) { return QFileInfo(path).canonicalFilePath().toStdString(); }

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
        DesktopSession session(program);
        ASSERT_TRUE(session.start(c.arguments));
        const auto window = session.waitForWindow(QStringLiteral("Nuovo brano"));
        ASSERT_TRUE(window) << session.errors();
        // The same process, now running the windowed program with the same arguments.
        EXPECT_EQ(session.windowProcess(*window), session.processId());
        EXPECT_EQ(processFile(session.processId()), canonical(windowedProgram));
        std::vector<std::string> arguments{program.toStdString()};
        for (const QString& argument : c.arguments) arguments.push_back(argument.toStdString());
        EXPECT_EQ(processArguments(session.processId()), arguments);
        EXPECT_EQ(session.setting(QStringLiteral("NSInitialToolTipDelay")), QStringLiteral("150"));
        ASSERT_TRUE(session.press(*window, QStringLiteral("ctrl+q")));
        EXPECT_EQ(session.waitForExit(), 0) << session.errors();
        for (const char* name : {"x.pdf", "--demo-order", "--demo-pdf"})
            EXPECT_FALSE(QFileInfo::exists(session.path(QString::fromUtf8(name)))) << name;
    }
}

TEST(WindowedStart, AnInstalledProgramFindsTheWindowedProgramUnderLibexec) {
    if (const auto why = DesktopSession::missing()) GTEST_SKIP() << *why;
    const QTemporaryDir prefix;
    const QString front = prefix.filePath(QStringLiteral("bin/skerrowin"));
    const QString windowed = QDir::cleanPath(prefix.filePath(QStringLiteral("bin/" SKERROWIN_WINDOWED_DIR)) +
                                             QStringLiteral("/skerrowin-windows"));
    ASSERT_TRUE(copyProgram(program, front));
    ASSERT_TRUE(copyProgram(windowedProgram, windowed));

    DesktopSession session(front);
    ASSERT_TRUE(session.start({}));
    const auto window = session.waitForWindow(QStringLiteral("Nuovo brano"));
    ASSERT_TRUE(window) << session.errors();
    EXPECT_EQ(processFile(session.processId()), canonical(windowed));
    ASSERT_TRUE(session.press(*window, QStringLiteral("ctrl+q")));
    EXPECT_EQ(session.waitForExit(), 0) << session.errors();
}

TEST(WindowedStart, WithoutTheWindowedProgramTheProgramSaysSoAndFails) {
    const QTemporaryDir folder;
    const QString alone = folder.filePath(QStringLiteral("skerrowin"));
    ASSERT_TRUE(copyProgram(program, alone));
    DesktopSession session(alone);
    ASSERT_TRUE(session.start({}));
    const std::optional<int> exitCode = session.waitForExit();
    ASSERT_TRUE(exitCode) << session.errors();
    EXPECT_NE(*exitCode, 0);
    const QString errors = QString::fromStdString(session.errors());
    EXPECT_TRUE(errors.endsWith(QLatin1Char('\n')) && errors.count(QLatin1Char('\n')) == 1)
        << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("skerrowin-windows"))) << errors.toStdString();
}

// The restart the new-tune window's language menu asks for starts the
// program the user started, which hands over to the windowed program again.
// On a session bus, the ending program gives the name up first: the new one
// runs, owns it and takes a later start's document.
TEST(WindowedStart, TheLanguageRestartStartsTheProgramAsTheUserDid) {
    if (const auto why = DesktopSession::missing()) GTEST_SKIP() << *why;
    const PrivateBus bus;
    for (const bool onBus : {false, true}) {
        SCOPED_TRACE(onBus ? "on a session bus" : "without a session bus");
        if (onBus && PrivateBus::missing()) GTEST_SKIP() << *PrivateBus::missing();
        DesktopSession session(program);
        if (onBus) session.setVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        ASSERT_TRUE(session.start({}));
        const auto setup = session.waitForWindow(QStringLiteral("Nuovo brano"));
        ASSERT_TRUE(setup) << session.errors();
        // The language menu stands under the program's version in the sidebar;
        // English is its last entry. Return answers the prompt with "Riavvia".
        ASSERT_TRUE(session.click(*setup, {95, 173}));
        ASSERT_TRUE(session.press(*setup, QStringLiteral("End")));
        ASSERT_TRUE(session.press(*setup, QStringLiteral("Return")));
        const auto prompt = session.waitForWindow(QStringLiteral("Skerrowin"));
        ASSERT_TRUE(prompt) << session.errors();
        ASSERT_TRUE(session.press(*prompt, QStringLiteral("Return")));
        EXPECT_EQ(session.waitForExit(), 0) << session.errors();
        EXPECT_EQ(session.setting(QStringLiteral("language")), QStringLiteral("en"));

        const auto again = session.waitForWindow(QStringLiteral("New tune"));
        ASSERT_TRUE(again) << session.errors();
        const std::optional<qint64> pid = session.windowProcess(*again);
        ASSERT_TRUE(pid);
        // The new instance is no child of the session's: it is ended here
        // whatever the checks find.
        struct End {
            qint64 pid;
            ~End() {
                if (processFile(pid) == canonical(windowedProgram)) ::kill(static_cast<pid_t>(pid), SIGKILL);
            }
        } end{*pid};
        EXPECT_EQ(processFile(*pid), canonical(windowedProgram));
        const std::vector<std::string> arguments = processArguments(*pid);
        ASSERT_EQ(arguments.size(), 1u) << ::testing::PrintToString(arguments);
        EXPECT_EQ(canonical(QString::fromStdString(arguments.front())), canonical(program));
        if (onBus) {
            DesktopSession later(program);
            later.setVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
            ASSERT_TRUE(later.start({later.copyOfAppData(QStringLiteral("march.skwin"))}));
            EXPECT_EQ(later.waitForExit(), 0) << later.errors();
            const auto document = session.waitForWindow(QStringLiteral("Marcia di prova"));
            ASSERT_TRUE(document) << later.errors();
            EXPECT_EQ(session.windowProcess(*document), pid);
            ASSERT_TRUE(session.press(*document, QStringLiteral("ctrl+q")));
            EXPECT_TRUE(session.waitForNoWindow(QStringLiteral("Marcia di prova")));
        } else {
            ASSERT_TRUE(session.press(*again, QStringLiteral("ctrl+q")));
        }
        EXPECT_TRUE(session.waitForNoWindow(QStringLiteral("New tune")));
    }
}

}  // namespace
}  // namespace skerrowin::testing
