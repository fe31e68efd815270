#include "tests/program/DesktopSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include "tests/program/TestApplication.h"

namespace skerrowin::testing {

namespace {

struct Run {
    bool ok = false;
    QString out;
};

Run xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10'000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode() == 0, QString::fromUtf8(process.readAllStandardOutput())};
}

// xdotool matches titles as case-insensitive regular expressions.
QString exactTitle(const QString& title) {
    return QStringLiteral("^") + QRegularExpression::escape(title) + QStringLiteral("$");
}

QStringList visibleWindows(const QString& title) {
    const Run run = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--name"), exactTitle(title)});
    return run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

std::optional<std::string> DesktopSession::missing() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return "no X display: Xvfb is missing (scripts/install-deps.sh installs xvfb)";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return "xdotool is missing (scripts/install-deps.sh installs it)";
    return std::nullopt;
}

DesktopSession::DesktopSession(QString program) : program_(std::move(program)) {
    ensureApplication();

    QSettings settings(path(QStringLiteral("config/skerrowin/skerrowin.conf")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("language"), QStringLiteral("it"));
    settings.sync();
}

bool DesktopSession::running() {
    // QProcess learns that the program ended only while someone waits for it.
    if (process_.state() != QProcess::NotRunning) process_.waitForFinished(0);
    return process_.state() != QProcess::NotRunning;
}

DesktopSession::~DesktopSession() {
    if (!running()) return;
    process_.kill();
    process_.waitForFinished();
}

std::optional<QString> DesktopSession::setting(const QString& key) const {
    const QVariant value =
        QSettings(path(QStringLiteral("config/skerrowin/skerrowin.conf")), QSettings::IniFormat).value(key);
    if (!value.isValid()) return std::nullopt;
    return value.toString();
}

bool DesktopSession::start(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tests' own platform is offscreen; the program uses the display.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    QDir().mkpath(path(QStringLiteral("runtime")));
    QFile::setPermissions(path(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
    // Never the caller's session bus, where the program would hand its files
    // to a program of another test or of the user: an address where no bus
    // listens (set, so that no bus is launched for the display either),
    // unless the test gives one of its own.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + path(QStringLiteral("no-bus")));
    // No startup id of the caller's start.
    environment.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
    environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    for (const auto& [name, value] : variables_) environment.insert(name, value);
    // Leaks inside the system's libraries (D-Bus, fontconfig) are not the
    // program's; its own still end it with a failure.
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       QStringLiteral("suppressions=" SKERROWIN_LSAN_SUPPRESSIONS ":print_suppressions=0"));
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(work_.path());
    // Into a file, so that a talkative program never blocks on a full pipe.
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(path(QStringLiteral("stderr.txt")));
    process_.start(program_, arguments);
    return process_.waitForStarted();
}

std::optional<QString> DesktopSession::focusedWindow() const {
    const Run run = xdotool({QStringLiteral("getwindowfocus")});
    if (!run.ok) return std::nullopt;
    return run.out.trimmed();
}

bool DesktopSession::waitForFocus(const QString& window, Duration timeout) const {
    return eventually([&] { return focusedWindow() == window; }, timeout);
}

QStringList DesktopSession::shownWindows() const {
    const Run run = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--pid"), QString::number(processId())});
    return run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

std::optional<QString> DesktopSession::waitForWindow(const QString& title, Duration timeout) const {
    QStringList found;
    eventually([&] { return !(found = visibleWindows(title)).isEmpty(); }, timeout);
    if (found.isEmpty()) return std::nullopt;
    return found.front();
}

bool DesktopSession::waitForNoWindow(const QString& title, Duration timeout) const {
    return eventually([&] { return visibleWindows(title).isEmpty(); }, timeout);
}

bool DesktopSession::hasWindow(const QString& title) const { return !visibleWindows(title).isEmpty(); }

std::optional<QSize> DesktopSession::windowSize(const QString& window) const {
    const Run run = xdotool({QStringLiteral("getwindowgeometry"), window});
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(run.out);
    if (!run.ok || !size.hasMatch()) return std::nullopt;
    return QSize(size.captured(1).toInt(), size.captured(2).toInt());
}

std::optional<qint64> DesktopSession::windowProcess(const QString& window) const {
    const Run run = xdotool({QStringLiteral("getwindowpid"), window});
    bool number = false;
    const qint64 pid = run.out.trimmed().toLongLong(&number);
    if (!run.ok || !number) return std::nullopt;
    return pid;
}

std::optional<QString> DesktopSession::property(const QString& window, const QString& name) const {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window, name});
    if (!xprop.waitForFinished(10'000) || xprop.exitStatus() != QProcess::NormalExit || xprop.exitCode() != 0)
        return std::nullopt;
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const QRegularExpressionMatch value =
        QRegularExpression(QStringLiteral("^[^:=]*\\)(?: = |: )(.*)$")).match(out);
    if (!value.hasMatch()) return std::nullopt;
    return value.captured(1);
}

bool DesktopSession::press(const QString& window, const QString& keys) const {
    // There is no window manager on the test display: the window is given
    // the input focus directly, then the keys go through XTEST.
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}).ok &&
           xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}).ok;
}

bool DesktopSession::type(const QString& window, const QString& text) const {
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}).ok &&
           xdotool({QStringLiteral("type"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                    QStringLiteral("20"), text})
               .ok;
}

bool DesktopSession::click(const QString& window, QPoint point) const {
    // No --sync: it would wait for a motion that never comes when the
    // pointer stands there already.
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                    QString::number(point.x()), QString::number(point.y())})
               .ok &&
           xdotool({QStringLiteral("click"), QStringLiteral("1")}).ok;
}

std::optional<int> DesktopSession::waitForExit(Duration timeout) {
    if (running() && !process_.waitForFinished(static_cast<int>(timeout.count()))) return std::nullopt;
    if (process_.exitStatus() != QProcess::NormalExit) return std::nullopt;
    return process_.exitCode();
}

QString DesktopSession::copyOfAppData(const QString& name) const {
    const QString target = path(name);
    QFile::copy(QDir(QStringLiteral(SKERROWIN_TEST_DATA "/app")).filePath(name), target);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

std::string DesktopSession::errors() const {
    QFile file(path(QStringLiteral("stderr.txt")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

}  // namespace skerrowin::testing
