#pragma once

#include <QDBusConnection>
#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/session/StartupId.h"

// A start's offer of its files to the windowed program already running in
// the session, within one wait of about two seconds in all. Exactly one side
// decides where the files open: the start sends a HandOverToken with them,
// the running program carries the request out only if it takes the token,
// and the start runs on its own only if it takes the token back. The offer
// itself is made from a child process that ends at the deadline (and with the
// start), since connecting to the session bus blocks without end on a bus
// that takes connections and never answers (a stopped dbus-daemon).
namespace skerrowin::platform::LaterStart {

using Clock = std::chrono::steady_clock;

// The one wait of a start for a program's answer, connecting to the bus
// included.
inline constexpr std::chrono::milliseconds answerTime{2000};
// What a step on the bus after the offer (the windowed program's own
// connection, its claim of the name) gets at least, when the offer has used
// up the wait: the bus has answered the start by then.
inline constexpr std::chrono::milliseconds moment{250};

// What the offer learnt.
enum class Outcome : std::uint8_t {
    handedOver,     // the running program took the files: this start ends
    noProgram,      // the bus answered: no program owns the name
    programSilent,  // a program owns the name and did not take the files in time
    busSilent,      // the bus did not answer in time: keep off it
    noBus,          // no session bus
};

// What a start learnt, with the deadline of its wait.
struct Offered {
    Outcome outcome = Outcome::noBus;
    Clock::time_point deadline;

    friend bool operator==(const Offered&, const Offered&) = default;
};

// Offers `files` (absolute paths; none: come forward) with `startup` to the
// running program, giving up at `deadline`. Forks, so it must be called
// while this process has one thread and no Qt application object: otherwise
// it asks nothing and answers noBus. `programPath` names this program to Qt
// in the child. The child ends when this process does.
Outcome offer(const std::vector<QString>& files, const StartupId& startup, Clock::time_point deadline,
              const char* programPath);

// The same offer on `connection`, a connection of this process's own that
// is connected already; each call on it is bounded by `deadline`.
Outcome offerOn(const QDBusConnection& connection, const std::vector<QString>& files,
                const StartupId& startup, Clock::time_point deadline);

// The end of what is left of a start's wait: `deadline`, or a moment from
// now when that has passed.
Clock::time_point nextStepDeadline(Clock::time_point deadline);

// What an offer made before this process replaces itself with the windowed
// program (execv) tells that program, through its environment.
void passOn(const Offered& offered);
// What the start before passed on, taken out of the environment so that no
// program this one starts finds it; nothing when it passed nothing (or
// nothing readable).
std::optional<Offered> takePassed();

// Keeps Qt's own users of the session bus (accessibility, the platform
// theme) from connecting to a bus that does not answer, where they would
// block the program without end, by pointing this process at an address
// where every connection fails at once, while the object lives; the
// programs started after it see the bus again.
class BusKeptOff {
public:
    BusKeptOff();
    ~BusKeptOff();
    BusKeptOff(const BusKeptOff&) = delete;
    BusKeptOff& operator=(const BusKeptOff&) = delete;

private:
    std::optional<QByteArray> address_;
};

}  // namespace skerrowin::platform::LaterStart
