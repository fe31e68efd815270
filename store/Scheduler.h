#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace skerrowin {

// Runs work later on the main thread: the store's 4-second clearing of its
// status message and its playback tracker. ManualScheduler runs tasks when a
// test or a headless run advances its clock; platform/TimerScheduler runs
// them from the Qt event loop.
class Scheduler {
public:
    using TaskId = std::uint64_t;

    virtual ~Scheduler() = default;

    // Runs `task` once, `delay` from now (a negative delay counts as 0).
    virtual TaskId schedule(std::chrono::milliseconds delay, std::function<void()> task) = 0;
    // The task will not run; an id that already ran or is unknown is ignored.
    virtual void cancel(TaskId id) = 0;
};

}  // namespace skerrowin
