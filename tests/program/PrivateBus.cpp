/*
 * Writes a bus configuration into the object's own folder, runs dbus-daemon on it as a child
 * process and takes the address from the line the daemon prints. A step that fails leaves the
 * address empty, which is how a test learns that no bus stands. The destructor ends the daemon
 * while the folder with its socket still exists.
 */
#include "tests/program/PrivateBus.h"

#include <QFile>
#include <QStandardPaths>
#include <csignal>

#include "tests/program/ChildProcesses.h"
#include "tests/program/TestApplication.h"

namespace skerrowin::testing {

namespace {

QString daemonProgram() { return QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")); }

// A session bus with the session's open policy and no service folders.
QByteArray configuration(const QString& socket, PrivateBus::Admits admits) {
    QByteArray text(
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig>\n"
        "  <type>session</type>\n");
    text += "  <listen>unix:path=" + socket.toUtf8() + "</listen>\n";
    text += "  <auth>EXTERNAL</auth>\n  <policy context=\"default\">\n";
    if (admits == PrivateBus::Admits::everyUser) text += "    <allow user=\"*\"/>\n";
    text +=
        "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
        "    <allow eavesdrop=\"true\"/>\n"
        "    <allow own=\"*\"/>\n"
        "  </policy>\n"
        "</busconfig>\n";
    return text;
}

}  // namespace

std::optional<std::string> PrivateBus::missing() {
    if (daemonProgram().isEmpty()) return "dbus-daemon is missing (scripts/install-deps.sh installs it)";
    return std::nullopt;
}

PrivateBus::PrivateBus(Admits admits) {
    ensureApplication();
    // Other users reach the socket only through the folder.
    if (admits == Admits::everyUser)
        QFile::setPermissions(folder_.path(), QFile::permissions(folder_.path()) | QFileDevice::ExeOther |
                                                  QFileDevice::ExeGroup);
    const QString config = folder_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(configuration(folder_.filePath(QStringLiteral("bus")), admits)) < 0)
        return;
    // Closing writes out what the file still buffers, before the daemon reads it.
    file.close();
    endWithThisProgram(daemon_);
    // With --nofork the daemon stays the direct child, so its process id is the one to stop and
    // end. The address goes to descriptor 1, the output read below.
    daemon_.start(daemonProgram(), {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                    QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    // The address is printed once the daemon listens.
    while (daemon_.waitForReadyRead(10'000)) {
        // Output may come in pieces; only a whole line is taken as the address. Ten seconds
        // without output, or the daemon's end, leaves the loop with the address empty.
        if (!daemon_.canReadLine()) continue;
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        return;
    }
}

PrivateBus::~PrivateBus() {
    // Without a process the id is 0, and a signal to 0 would go to the test's own process group.
    if (daemon_.state() == QProcess::NotRunning) return;
    // A test may have left it stopped.
    ::kill(static_cast<pid_t>(daemon_.processId()), SIGCONT);
    // A stopped process acts on this request only once continued, hence the signal before it.
    daemon_.terminate();
    if (!daemon_.waitForFinished(5'000)) {
        daemon_.kill();
        daemon_.waitForFinished();
    }
}

}  // namespace skerrowin::testing
