#pragma once

#include <QDBusConnection>
#include <QString>
#include <chrono>
#include <vector>

#include "platform/session/StartupId.h"

namespace skerrowin::platform {

// How long a start waits for the running program's answer before it runs on
// its own.
inline constexpr std::chrono::milliseconds handOverAnswerTime{2000};

// A later start's side of ApplicationService: asks the program that owns the
// application id's name on `connection` to open `files` (absolute paths;
// Open with their file URIs) or, without files, to come forward (Activate),
// with `startup` in the platform data. True when that program answered
// within handOverAnswerTime. False without a bus, when nobody owns the name
// (no service is started for it), on an error answer or without an answer
// in time: the caller then runs on its own.
bool handOver(const QDBusConnection& connection, const std::vector<QString>& files, const StartupId& startup);

}  // namespace skerrowin::platform
