#pragma once

#include <QDBusConnection>
#include <QString>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/session/StartupId.h"

namespace skerrowin::platform {

// How the running program answered a later start's call.
enum class CallAnswer : std::uint8_t {
    answered,   // it took the request
    noProgram,  // the bus answered that nobody owns the application id's name
    noAnswer,   // no bus, an error, or no answer within the time given
};

// A later start's side of ApplicationService: asks the program that owns the
// application id's name on `connection` to open `files` (absolute paths;
// Open with their file URIs) or, without files, to come forward (Activate),
// with `startup` and the end `token` of the start's HandOverToken in the
// platform data, waiting at most `wait`. No service is started for the
// name. Whether the program took the files, its token tells the start, not
// this answer. A connection that cannot carry a file descriptor gets no
// call. Blocks the calling thread; a connection that has not finished
// connecting blocks it longer (the caller bounds that).
CallAnswer callRunningProgram(const QDBusConnection& connection, const std::vector<QString>& files,
                              const StartupId& startup, int token, std::chrono::milliseconds wait);

}  // namespace skerrowin::platform
