#include "platform/session/LaterStart.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/session/RunningProgramCall.h"

namespace skerrowin::platform::LaterStart {

namespace {

using std::chrono::milliseconds;

// What the child tells the start, one byte a step.
constexpr char connectedByte = 'c';
constexpr char answeredByte = 'h';
constexpr char noProgramByte = 'n';
constexpr char silentByte = 's';
constexpr char noBusByte = 'x';

constexpr char passedVariable[] = "SKERROWIN_LATER_START";
constexpr char busVariable[] = "DBUS_SESSION_BUS_ADDRESS";

milliseconds left(Clock::time_point deadline) {
    return std::max(milliseconds(0), std::chrono::ceil<milliseconds>(deadline - Clock::now()));
}

void tell(int pipe, char byte) {
    while (::write(pipe, &byte, 1) < 0 && errno == EINTR) {
    }
}

// The child's whole life: connect, ask, tell, end without running the
// parent's exit handlers.
[[noreturn]] void askFromChild(int pipe, const std::vector<QString>& files, const StartupId& startup,
                               Clock::time_point deadline, const char* programPath) {
    char fallbackPath[] = "skerrowin";
    int argc = 1;
    char* argv[] = {programPath != nullptr ? const_cast<char*>(programPath) : fallbackPath, nullptr};
    const QCoreApplication application(argc, argv);
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        tell(pipe, noBusByte);
        ::_exit(0);
    }
    tell(pipe, connectedByte);
    switch (callRunningProgram(bus, files, startup, left(deadline))) {
        case CallAnswer::answered:
            tell(pipe, answeredByte);
            break;
        case CallAnswer::noProgram:
            tell(pipe, noProgramByte);
            break;
        case CallAnswer::noAnswer:
            tell(pipe, silentByte);
            break;
    }
    ::_exit(0);
}

// Reads the child's steps until its last one or the deadline, then ends the
// child: whatever call it left waiting goes with its connection, before this
// start does anything on its own.
Outcome awaitChild(int pipe, pid_t child, Clock::time_point deadline) {
    bool connected = false;
    bool ended = false;
    std::optional<Outcome> outcome;
    while (!outcome && !ended) {
        const milliseconds wait = left(deadline);
        if (wait.count() == 0) break;
        pollfd ready{pipe, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(std::min<long long>(wait.count(), INT_MAX)));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) break;
        char byte = 0;
        const ssize_t read = ::read(pipe, &byte, 1);
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) {
            ended = true;  // without its last word: it failed
            break;
        }
        switch (byte) {
            case connectedByte:
                connected = true;
                break;
            case answeredByte:
                outcome = Outcome::handedOver;
                break;
            case noProgramByte:
                outcome = Outcome::noProgram;
                break;
            case silentByte:
                outcome = Outcome::programSilent;
                break;
            default:
                outcome = Outcome::noBus;
                break;
        }
    }
    ::kill(child, SIGKILL);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (outcome) return *outcome;
    if (connected) return Outcome::programSilent;
    return ended ? Outcome::noBus : Outcome::busSilent;
}

// The session bus's address before keepOffTheBus() replaced it.
std::optional<QByteArray>& savedBusAddress() {
    static std::optional<QByteArray> address;
    return address;
}
bool& keptOff() {
    static bool kept = false;
    return kept;
}

}  // namespace

Outcome offer(const std::vector<QString>& files, const StartupId& startup, Clock::time_point deadline,
              const char* programPath) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return Outcome::noBus;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipe[0]);
        ::close(pipe[1]);
        return Outcome::noBus;
    }
    if (child == 0) {
        ::close(pipe[0]);
        askFromChild(pipe[1], files, startup, deadline, programPath);
    }
    ::close(pipe[1]);
    const Outcome outcome = awaitChild(pipe[0], child, deadline);
    ::close(pipe[0]);
    return outcome;
}

Outcome offerFromHere(const std::vector<QString>& files, const StartupId& startup,
                      Clock::time_point deadline) {
    const QString name = QStringLiteral("skerrowin-later-start");
    CallAnswer answer = CallAnswer::noAnswer;
    bool connected = false;
    {
        const QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
        connected = bus.isConnected();
        answer = callRunningProgram(bus, files, startup, left(deadline));
    }
    QDBusConnection::disconnectFromBus(name);
    if (!connected) return Outcome::noBus;
    switch (answer) {
        case CallAnswer::answered:
            return Outcome::handedOver;
        case CallAnswer::noProgram:
            return Outcome::noProgram;
        case CallAnswer::noAnswer:
            break;
    }
    return Outcome::programSilent;
}

void passOn(Outcome outcome) {
    ::setenv(passedVariable, std::to_string(static_cast<int>(outcome)).c_str(), 1);
}

std::optional<Outcome> takePassed() {
    const char* value = std::getenv(passedVariable);
    const std::string text = value != nullptr ? value : "";
    ::unsetenv(passedVariable);
    if (text.size() != 1 || text[0] < '0' + static_cast<int>(Outcome::handedOver) ||
        text[0] > '0' + static_cast<int>(Outcome::noBus))
        return std::nullopt;
    return static_cast<Outcome>(text[0] - '0');
}

void keepOffTheBus() {
    if (keptOff()) return;
    keptOff() = true;
    savedBusAddress() =
        qEnvironmentVariableIsSet(busVariable) ? std::optional(qgetenv(busVariable)) : std::nullopt;
    // No transport of that name: libdbus refuses the address at once.
    qputenv(busVariable, QByteArrayLiteral("disabled:"));
}

void restoreBus() {
    if (!keptOff()) return;
    keptOff() = false;
    if (savedBusAddress())
        qputenv(busVariable, *savedBusAddress());
    else
        qunsetenv(busVariable);
}

}  // namespace skerrowin::platform::LaterStart
