#pragma once

#include <chrono>
#include <optional>

#include "app/ShellServices.h"

namespace skerrowin::platform {

// Starts the program again once this instance has finished: relaunch() only
// takes note; startPending(), called as the process ends, waits until
// `delay` has passed since the request and starts the program's own file
// with no arguments through QProcess::startDetached, no shell involved.
class ProcessRelauncher final : public Relauncher {
public:
    static constexpr std::chrono::milliseconds delay{1000};

    void relaunch() override;
    // Nothing unless relaunch() was called; a failure to start is ignored.
    void startPending();

private:
    std::optional<std::chrono::steady_clock::time_point> requested_;
};

}  // namespace skerrowin::platform
