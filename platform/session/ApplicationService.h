#pragma once

#include <QDBusConnection>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/session/StartupId.h"

namespace skerrowin::platform {

// The running windowed program on the session bus: it owns the application
// id's name and answers org.freedesktop.Application at the path derived
// from it (ApplicationId.h), so that a later start hands it its files
// instead of showing windows of its own. Main thread only.
class ApplicationService {
public:
    // What a later start asks, in the order the requests came, on the main
    // thread. Only a caller of this program's own user is heard. A request
    // that carries a hand-over token (HandOverToken) is carried out only if
    // the program takes the token: a start that took it back runs on its
    // own, one that has ended gave up. A request without one (another
    // program's) is carried out only while its caller is still on the bus.
    // A request taken is answered, then handed to `open` or `activate` at
    // once, so that what they record is there before anything else runs;
    // they only queue the work. One not taken gets an error.
    struct Requests {
        // Whether the program takes requests now; false once it has begun
        // to quit, so that a start runs on its own instead of handing its
        // files to a program about to end. Empty: always.
        std::function<bool()> takes;
        // Open(uris, platform data): the local files among the URIs, as
        // absolute paths in their order (possibly none).
        std::function<void(const std::vector<QString>& files, const StartupId& startup)> open;
        // Activate(platform data).
        std::function<void(const StartupId& startup)> activate;
    };

    enum class Claim : std::uint8_t {
        owned,        // this program answers from now on
        queued,       // another program answers; this one takes the name over when that one ends
        unanswered,   // the bus did not answer in time: nothing in this process may wait on it
        unavailable,  // no bus, or it refused: the program runs on its own
    };

    // `connection`: the session bus (QDBusConnection::sessionBus()), or a
    // test's own bus.
    ApplicationService(QDBusConnection connection, Requests requests);
    // Releases what it holds.
    ~ApplicationService();
    ApplicationService(const ApplicationService&) = delete;
    ApplicationService& operator=(const ApplicationService&) = delete;

    // Exports the object first, so that a call coming the moment the name is
    // owned finds it, then asks for the name, waiting in line behind the
    // program that owns it (never replacing it), for at most `wait`. Unless
    // the name is owned or queued for, the object is withdrawn again; after
    // a request left unanswered, without waiting on the bus once more.
    Claim claim(std::chrono::milliseconds wait);
    // Gives the name back (or leaves the line for it) and withdraws the
    // object, waiting briefly for the bus, so that a start from now on finds
    // no program to hand over to. Nothing when it holds neither.
    void release();

private:
    class Object;

    QDBusConnection connection_;
    std::unique_ptr<Object> object_;
    bool exported_ = false;
    // Asked for the name: owned, queued, or not answered in time.
    bool requested_ = false;
};

}  // namespace skerrowin::platform
