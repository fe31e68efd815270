#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/session/StartupId.h"

// A start's offer of its files to the windowed program already running in
// the session, kept within one wait of about two seconds in all: connecting
// to the session bus included, which blocks without end on a bus that takes
// connections and never answers (a stopped dbus-daemon). The offer is made
// from a child process, which is ended when the time is up, so that a call
// left waiting is never carried out: the running program checks that its
// caller is still on the bus before it opens anything (ApplicationService).
namespace skerrowin::platform::LaterStart {

using Clock = std::chrono::steady_clock;

// The one wait of a start for a program's answer, connecting to the bus
// included.
inline constexpr std::chrono::milliseconds answerTime{2000};

// What the offer learnt.
enum class Outcome : std::uint8_t {
    handedOver,     // the running program took the files: this start ends
    noProgram,      // the bus answered: no program owns the name
    programSilent,  // a program owns the name and did not answer in time
    busSilent,      // the bus did not answer in time: keep off it
    noBus,          // no session bus
};

// Offers `files` (absolute paths; none: come forward) with `startup` to the
// running program, giving up at `deadline`. Call it only while this process
// has a single thread and no Qt application object (it forks; the child
// makes one). `programPath` names this program to Qt in the child.
Outcome offer(const std::vector<QString>& files, const StartupId& startup, Clock::time_point deadline,
              const char* programPath);

// The same offer made from this process, once it has a Qt application
// object (and threads): on a connection of its own, closed before this
// returns, so that a call left waiting goes with it. Only for a bus that has
// answered this start already: connecting to it is not bounded here.
Outcome offerFromHere(const std::vector<QString>& files, const StartupId& startup,
                      Clock::time_point deadline);

// What an offer made before this process replaces itself with the windowed
// program (execv) tells that program, through its environment.
void passOn(Outcome outcome);
// What the start before passed on, taken out of the environment so that no
// program this one starts finds it; nothing when it passed nothing (or
// nothing readable).
std::optional<Outcome> takePassed();

// Keeps Qt's own users of the session bus (accessibility, the platform
// theme) from connecting to a bus that does not answer, where they would
// block the start without end, by pointing this process at an address where
// every connection fails at once. The next program this one starts should
// see the bus again: `restore()` gives the address back.
void keepOffTheBus();
void restoreBus();

}  // namespace skerrowin::platform::LaterStart
