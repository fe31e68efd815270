#pragma once

#include <QString>
#include <chrono>
#include <optional>
#include <utility>

#include "app/ShellServices.h"

namespace skerrowin::platform {

// Starts the program again once this instance has finished: relaunch() only
// takes note; startPending(), called as the process ends, waits until
// `delay` has passed since the request and starts `program` with no
// arguments through QProcess::startDetached, no shell involved.
class ProcessRelauncher final : public Relauncher {
public:
    static constexpr std::chrono::milliseconds delay{1000};

    // `program`: the file to start, as the user's own start would.
    explicit ProcessRelauncher(QString program) : program_(std::move(program)) {}

    void relaunch() override;
    // Nothing unless relaunch() was called; a failure to start is ignored.
    void startPending();

private:
    QString program_;
    std::optional<std::chrono::steady_clock::time_point> requested_;
};

}  // namespace skerrowin::platform
