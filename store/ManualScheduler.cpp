/*
 * Keeps tasks in a map sorted by due time and runs them from inside advance(), on the caller's
 * thread. Scheduling only adds an entry, so even a task without delay waits for the next
 * advance().
 */
#include "store/ManualScheduler.h"

#include <algorithm>

namespace skerrowin {

Scheduler::TaskId ManualScheduler::schedule(std::chrono::milliseconds delay, std::function<void()> task) {
    const TaskId id = nextId_++;
    // A negative delay counts as zero. The id in the key keeps tasks with the same due time apart.
    tasks_.emplace(std::make_pair(now_ + std::max(delay, std::chrono::milliseconds(0)), id), std::move(task));
    return id;
}

void ManualScheduler::cancel(TaskId id) {
    std::erase_if(tasks_, [id](const auto& entry) { return entry.first.second == id; });
}

void ManualScheduler::advance(std::chrono::milliseconds step) {
    const std::chrono::milliseconds end = now_ + std::max(step, std::chrono::milliseconds(0));
    // The first entry is looked up anew each round because a task may change the list. From 0,
    // advance(100) runs a task due at 30; if that schedules another 50 ms later, it runs at 80 in
    // the same call.
    while (!tasks_.empty() && tasks_.begin()->first.first <= end) {
        auto next = tasks_.begin();
        now_ = next->first.first;
        // Out of the list before it runs, so that it may schedule or cancel.
        std::function<void()> task = std::move(next->second);
        tasks_.erase(next);
        task();
    }
    now_ = end;
}

}  // namespace skerrowin
