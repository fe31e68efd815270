#include "platform/session/LaterStart.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/session/HandOverToken.h"
#include "platform/session/RunningProgramCall.h"

namespace skerrowin::platform::LaterStart {

namespace {

using std::chrono::milliseconds;

// Each outcome as the child tells it to the start (one byte) and as a start
// passes it on to the windowed program (its name).
struct OutcomeCode {
    Outcome outcome;
    char code;
    std::string_view name;
};
constexpr std::array<OutcomeCode, 5> outcomeCodes{{
    {Outcome::handedOver, 'h', "handedOver"},
    {Outcome::noProgram, 'n', "noProgram"},
    {Outcome::programSilent, 's', "programSilent"},
    {Outcome::busSilent, 'b', "busSilent"},
    {Outcome::noBus, 'x', "noBus"},
}};
// The child's first word: it is connected to the bus.
constexpr char connectedCode = 'c';

const OutcomeCode& codeOf(Outcome outcome) {
    return *std::find_if(outcomeCodes.begin(), outcomeCodes.end(),
                         [outcome](const OutcomeCode& entry) { return entry.outcome == outcome; });
}

template <typename Key, typename Member>
std::optional<Outcome> outcomeWith(const Key& key, Member member) {
    const auto entry = std::find_if(outcomeCodes.begin(), outcomeCodes.end(),
                                    [&](const OutcomeCode& candidate) { return candidate.*member == key; });
    if (entry == outcomeCodes.end()) return std::nullopt;
    return entry->outcome;
}

// What a call's answer means for a start that keeps its token: the program
// did not take the files, whatever it answered.
Outcome outcomeOf(CallAnswer answer) {
    return answer == CallAnswer::noProgram ? Outcome::noProgram : Outcome::programSilent;
}

// The decision: the files are the running program's when it took the token.
Outcome decided(HandOverToken& token, Outcome learnt) { return token.take() ? learnt : Outcome::handedOver; }

constexpr char passedVariable[] = "SKERROWIN_LATER_START";
constexpr char busVariable[] = "DBUS_SESSION_BUS_ADDRESS";

milliseconds left(Clock::time_point deadline) {
    return std::max(milliseconds(0), std::chrono::ceil<milliseconds>(deadline - Clock::now()));
}

void tell(int pipe, char byte) {
    while (::write(pipe, &byte, 1) < 0 && errno == EINTR) {
    }
}

int threadCount() {
    DIR* tasks = ::opendir("/proc/self/task");
    if (tasks == nullptr) return -1;
    int count = 0;
    while (const dirent* entry = ::readdir(tasks))
        if (entry->d_name[0] != '.') ++count;
    ::closedir(tasks);
    return count;
}

// A child made by fork() is safe only from a process with a single thread;
// and the child makes a Qt application object of its own.
bool mayFork() { return QCoreApplication::instance() == nullptr && threadCount() == 1; }

// The child's whole life: connect, ask, tell, end without running the
// parent's exit handlers. It dies with `parent`: a start ended while the bus
// hangs must not leave a call of its own waiting on the bus.
[[noreturn]] void askFromChild(int pipe, pid_t parent, HandOverToken& token,
                               const std::vector<QString>& files, const StartupId& startup,
                               Clock::time_point deadline, const char* programPath) {
    // The parent may have gone before the death signal was set.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(0);
    token.closeWriteEndInChild();
    char fallbackPath[] = "skerrowin";
    int argc = 1;
    char* argv[] = {programPath != nullptr ? const_cast<char*>(programPath) : fallbackPath, nullptr};
    const QCoreApplication application(argc, argv);
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        tell(pipe, codeOf(Outcome::noBus).code);
        ::_exit(0);
    }
    tell(pipe, connectedCode);
    const CallAnswer answer = callRunningProgram(bus, files, startup, token.passedEnd(), left(deadline));
    tell(pipe, codeOf(outcomeOf(answer)).code);
    ::_exit(0);
}

// Reads the child's steps until its last one or the deadline, then ends the
// child. What it learnt only wakes the start early: the token decides.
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
        if (byte == connectedCode)
            connected = true;
        else
            outcome = outcomeWith(byte, &OutcomeCode::code).value_or(Outcome::noBus);
    }
    ::kill(child, SIGKILL);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (outcome) return *outcome;
    if (connected) return Outcome::programSilent;
    return ended ? Outcome::noBus : Outcome::busSilent;
}

}  // namespace

Outcome offer(const std::vector<QString>& files, const StartupId& startup, Clock::time_point deadline,
              const char* programPath) {
    if (!mayFork()) {
        qWarning("skerrowin: a start's offer needs a process of one thread without a Qt application");
        return Outcome::noBus;
    }
    std::optional<HandOverToken> token = HandOverToken::make();
    int pipe[2];
    if (!token || ::pipe2(pipe, O_CLOEXEC) != 0) return Outcome::noBus;
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipe[0]);
        ::close(pipe[1]);
        return Outcome::noBus;
    }
    if (child == 0) {
        ::close(pipe[0]);
        askFromChild(pipe[1], parent, *token, files, startup, deadline, programPath);
    }
    ::close(pipe[1]);
    const Outcome learnt = awaitChild(pipe[0], child, deadline);
    ::close(pipe[0]);
    return decided(*token, learnt);
}

Outcome offerOn(const QDBusConnection& connection, const std::vector<QString>& files,
                const StartupId& startup, Clock::time_point deadline) {
    std::optional<HandOverToken> token = HandOverToken::make();
    if (!token) return Outcome::programSilent;
    return decided(*token, outcomeOf(callRunningProgram(connection, files, startup, token->passedEnd(),
                                                        left(deadline))));
}

Clock::time_point nextStepDeadline(Clock::time_point deadline) {
    return std::max(deadline, Clock::now() + moment);
}

// "<outcome>@<deadline>", the deadline in milliseconds of the steady clock,
// which is the system's monotonic clock and runs on across execv.
void passOn(const Offered& offered) {
    const long long deadline =
        std::chrono::duration_cast<milliseconds>(offered.deadline.time_since_epoch()).count();
    const std::string text = std::string(codeOf(offered.outcome).name) + '@' + std::to_string(deadline);
    ::setenv(passedVariable, text.c_str(), 1);
}

std::optional<Offered> takePassed() {
    const char* value = std::getenv(passedVariable);
    const std::string text = value != nullptr ? value : "";
    ::unsetenv(passedVariable);
    const std::size_t at = text.find('@');
    if (at == std::string::npos) return std::nullopt;
    const std::optional<Outcome> outcome =
        outcomeWith(std::string_view(text).substr(0, at), &OutcomeCode::name);
    long long deadline = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data() + at + 1, last, deadline);
    if (!outcome || error != std::errc() || end != last || at + 1 == text.size()) return std::nullopt;
    return Offered{*outcome, Clock::time_point(milliseconds(deadline))};
}

BusKeptOff::BusKeptOff()
    : address_(qEnvironmentVariableIsSet(busVariable) ? std::optional(qgetenv(busVariable)) : std::nullopt) {
    // No transport of that name: libdbus refuses the address at once.
    qputenv(busVariable, QByteArrayLiteral("disabled:"));
}

BusKeptOff::~BusKeptOff() {
    if (address_)
        qputenv(busVariable, *address_);
    else
        qunsetenv(busVariable);
}

}  // namespace skerrowin::platform::LaterStart
