#include "platform/session/SessionConnection.h"

#include <future>
#include <thread>

namespace skerrowin::platform {

std::optional<QDBusConnection> connectSessionBus(LaterStart::Clock::time_point deadline) {
    std::promise<QDBusConnection> made;
    std::future<QDBusConnection> connection = made.get_future();
    // Left to finish, or to hang, on its own: it owns the promise it keeps.
    std::thread([made = std::move(made)]() mutable {
        made.set_value(QDBusConnection::sessionBus());
    }).detach();
    if (connection.wait_until(deadline) != std::future_status::ready) return std::nullopt;
    return connection.get();
}

}  // namespace skerrowin::platform
