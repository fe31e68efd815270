/*
 * Launches the built program, or a shell script that can call it, as a child process and hands
 * back exit state and output for tests to compare. Both kinds of run go through runProcess, which
 * fixes the environment and working directory. The temporary folder work_ is shared by the runs of
 * one test, so files and settings left by a run can then be inspected with exists, setting and
 * pdfInfo.
 */
#include "ProgramRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>

namespace skerrowin::testing {

namespace {

// Generous: the playback demo alone runs for six seconds, under the sanitizers.
constexpr int runLimitMs = 120'000;

}  // namespace

void ProgramRun::SetUpTestSuite() {
    // QProcess wants an application object on the thread that waits.
    static int argc = 1;
    static char name[] = "script_cli_tests";
    static char* argv[] = {name, nullptr};
    // Built once per process and left alive until exit, so no later suite finds a destroyed
    // application. An instance that already exists is used as it is, since Qt allows just one. The
    // arguments are static because QCoreApplication keeps references to them.
    static QCoreApplication* application =
        QCoreApplication::instance() != nullptr ? nullptr : new QCoreApplication(argc, argv);
    (void)application;
}

ProgramResult ProgramRun::run(const QStringList& arguments) const {
    return runProcess(QStringLiteral(SKERROWIN_PROGRAM), arguments);
}

ProgramResult ProgramRun::runShell(const QString& script) const {
    return runProcess(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
}

ProgramResult ProgramRun::runProcess(const QString& program, const QStringList& arguments) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    // Must stay the folder that setting() reads from, or a run's saved settings would not be
    // found.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    environment.insert(QStringLiteral("SKERROWIN"), QStringLiteral(SKERROWIN_PROGRAM));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(work_.path());
    process.start(program, arguments);
    ProgramResult result;
    // A failed start or a run past the limit returns the untouched result: finished false, exit
    // code -1, both texts empty. The second wait reaps the killed child before QProcess is
    // destroyed.
    if (!process.waitForStarted() || !process.waitForFinished(runLimitMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

bool ProgramRun::exists(const QString& name) const { return QFileInfo::exists(path(name)); }

std::optional<std::string> ProgramRun::setting(const QString& key) const {
    const QString file = path(QStringLiteral("config/skerrowin/skerrowin.conf"));
    if (!QFileInfo::exists(file)) return std::nullopt;
    const QVariant value = QSettings(file, QSettings::IniFormat).value(key);
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

std::optional<PdfInfo> ProgramRun::pdfInfo(const QString& name) const {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path(name)});
    // A missing pdfinfo needs no check of its own: waitForFinished returns false for a process
    // that did not start.
    if (!process.waitForFinished(runLimitMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // Multiline mode lets ^ and $ match at each line of the report, so "Pages:   1" is found among
    // the other lines and captures "1".
    const auto pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
            .match(text);
    const auto size =
        QRegularExpression(QStringLiteral("^Page size:\\s+(.+)$"), QRegularExpression::MultilineOption)
            .match(text);
    if (!pages.hasMatch() || !size.hasMatch()) return std::nullopt;
    return PdfInfo{pages.captured(1).toInt(), size.captured(1).trimmed().toStdString()};
}

void ProgramRun::expectOnePagePdf(const QString& name, const std::string& pageSize,
                                  const std::string& what) const {
    const std::optional<PdfInfo> info = pdfInfo(name);
    // A fatal failure leaves this function but not the calling test, which carries on with its
    // next statement.
    ASSERT_TRUE(info) << what;
    EXPECT_EQ(info->pages, 1) << what;
    // rfind with position 0 is a prefix test: "595 x 842 pts (A4)" gives 0 for "595 x 842 pts",
    // while another size gives npos.
    EXPECT_EQ(info->pageSize.rfind(pageSize, 0), 0u) << what << ": " << info->pageSize;
    QFile::remove(path(name));
}

QString fixture(const QString& name) { return QDir(QStringLiteral(SKERROWIN_FIXTURES)).filePath(name); }

}  // namespace skerrowin::testing
