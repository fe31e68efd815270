// The windowed program where there is no X display to talk to: on Qt's
// offscreen platform it starts, opens its new-tune window and keeps running,
// also when a command-line mode does not stand and the call falls through to
// it. The desktop's hints for the floating windows do nothing there.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <vector>

namespace skerrowin::testing {
namespace {

const QString program = QStringLiteral(SKERROWIN_PROGRAM);

// Long enough for the launch step, the new-tune window a quarter second
// later and its first painting, under the sanitizers.
constexpr int watchedMs = 6000;

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "offscreen-start-tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() != nullptr ? QCoreApplication::instance()
                                                                           : new QCoreApplication(argc, argv);
    return *app;
}

TEST(OffscreenStart, TheWindowedProgramKeepsRunningWithItsNewTuneWindow) {
    application();
    const QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QFile bww(home.filePath(QStringLiteral("tune.bww")));
    ASSERT_TRUE(bww.open(QIODevice::WriteOnly));
    bww.write("& sharp_f sharp_c 2_4 I! LA_4 B_4 !I\n");
    bww.close();

    struct Case {
        const char* what;
        QStringList arguments;
        // A folder where the settings file goes, which cannot be read.
        bool settingsFolder = false;
    };
    const std::vector<Case> cases{
        {"no file", {}},
        {"a tail demo whose document cannot be read", {"--demo-tail", "missing.skwin", "0"}},
        {"a BWW PDF without its output", {"--bww-pdf", "tune.bww"}},
        {"a folder in place of the settings file", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString settings = home.filePath(QStringLiteral("config/skerrowin/skerrowin.conf"));
        if (c.settingsFolder) {
            ASSERT_TRUE(QFile::remove(settings) && QDir().mkpath(settings));
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        // Never the session of whoever runs the tests.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + home.filePath(QStringLiteral("no-bus")));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home.path());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, c.arguments);
        ASSERT_TRUE(process.waitForStarted());
        // The program quits by itself once no window of it is visible, so
        // still running means the new-tune window stands.
        const bool ended = process.waitForFinished(watchedMs);
        const QByteArray errors = process.readAllStandardError();
        EXPECT_FALSE(ended) << "exit status " << process.exitStatus() << ", code " << process.exitCode()
                            << "\n"
                            << errors.toStdString();
        EXPECT_FALSE(errors.contains("Sanitizer")) << errors.toStdString();
        process.kill();
        process.waitForFinished();
    }
}

}  // namespace
}  // namespace skerrowin::testing
