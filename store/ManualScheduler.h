#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <utility>

#include "store/Scheduler.h"

namespace skerrowin {

// A scheduler whose clock moves only when advance() is called: tests step
// through time without sleeping, and a headless run that never advances it
// simply never runs its tasks.
class ManualScheduler final : public Scheduler {
public:
    TaskId schedule(std::chrono::milliseconds delay, std::function<void()> task) override;
    void cancel(TaskId id) override;

    // Moves the clock forward by `step`, running each task that falls due
    // with the clock set to its due time, earliest first (tasks due together
    // in the order they were scheduled), including tasks scheduled meanwhile.
    void advance(std::chrono::milliseconds step);

    std::chrono::milliseconds now() const { return now_; }
    // Tasks scheduled and neither run nor cancelled.
    std::size_t pending() const { return tasks_.size(); }

private:
    // Ordered by due time, then by id (the order of scheduling).
    std::map<std::pair<std::chrono::milliseconds, TaskId>, std::function<void()>> tasks_;
    std::chrono::milliseconds now_{0};
    TaskId nextId_ = 1;
};

}  // namespace skerrowin
