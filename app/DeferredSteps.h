#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "store/Scheduler.h"

namespace skerrowin {

// Steps that an object runs later through a Scheduler and that must not
// outlive it: the steps still waiting are cancelled with it. Finished steps
// are forgotten, so the list never grows beyond the steps waiting.
class DeferredSteps {
public:
    explicit DeferredSteps(std::shared_ptr<Scheduler> scheduler) : scheduler_(std::move(scheduler)) {}
    ~DeferredSteps();
    DeferredSteps(const DeferredSteps&) = delete;
    DeferredSteps& operator=(const DeferredSteps&) = delete;

    // Runs `step` once, `delay` from now (0: after the current work).
    void later(std::chrono::milliseconds delay, std::function<void()> step);

private:
    std::shared_ptr<Scheduler> scheduler_;
    std::vector<Scheduler::TaskId> waiting_;
};

}  // namespace skerrowin
