#include "platform/headless/TimerScheduler.h"

#include <algorithm>
#include <utility>

namespace skerrowin::platform {

Scheduler::TaskId TimerScheduler::schedule(std::chrono::milliseconds delay, std::function<void()> task) {
    const TaskId id = nextId_++;
    auto* timer = new QTimer(&owner_);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, &owner_, [this, id] { fire(id); });
    tasks_.emplace(id, std::make_pair(timer, std::move(task)));
    timer->start(std::max(delay, std::chrono::milliseconds(0)));
    return id;
}

void TimerScheduler::cancel(TaskId id) {
    const auto found = tasks_.find(id);
    if (found == tasks_.end()) return;
    found->second.first->stop();
    found->second.first->deleteLater();
    tasks_.erase(found);
}

void TimerScheduler::fire(TaskId id) {
    const auto found = tasks_.find(id);
    if (found == tasks_.end()) return;
    // Out of the list before it runs, so that it may schedule or cancel; the
    // timer that is calling us is deleted once control is back in the loop.
    auto [timer, task] = std::move(found->second);
    tasks_.erase(found);
    timer->deleteLater();
    task();
}

}  // namespace skerrowin::platform
