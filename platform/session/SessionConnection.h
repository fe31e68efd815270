#pragma once

#include <QDBusConnection>
#include <optional>

#include "platform/session/LaterStart.h"

namespace skerrowin::platform {

// The windowed program's own connection to the session bus: Qt's default
// one, which Qt's own users of the bus (accessibility) share. Connecting
// blocks without end on a bus that takes connections and never answers, and
// it runs on Qt's one D-Bus thread, which such a bus then keeps for good, so
// this waits for it until `deadline` at the most: nothing when the bus had not
// answered by then (a connection that failed at once comes back not
// connected). After nothing, every later use of the bus in this process,
// Qt's own included, would wait behind the stuck connection: the caller must
// replace the process with one that keeps off the bus. Needs the Qt
// application object.
std::optional<QDBusConnection> connectSessionBus(LaterStart::Clock::time_point deadline);

}  // namespace skerrowin::platform
