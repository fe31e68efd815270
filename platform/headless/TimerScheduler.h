#pragma once

#include <QObject>
#include <QTimer>
#include <map>

#include "store/Scheduler.h"

namespace skerrowin::platform {

// Scheduler on the Qt event loop of the thread that made it (the main
// thread): one single-shot QTimer per task. Destroying it cancels every task
// still waiting.
class TimerScheduler final : public Scheduler {
public:
    TaskId schedule(std::chrono::milliseconds delay, std::function<void()> task) override;
    void cancel(TaskId id) override;

private:
    void fire(TaskId id);

    // Parent of the timers: they go with the scheduler.
    QObject owner_;
    std::map<TaskId, std::pair<QTimer*, std::function<void()>>> tasks_;
    TaskId nextId_ = 1;
};

}  // namespace skerrowin::platform
