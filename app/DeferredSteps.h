#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "app/ShellServices.h"
#include "store/Scheduler.h"

namespace skerrowin {

// Steps that an object runs later through a Scheduler and that must not
// outlive it: the steps still waiting are cancelled with it. Finished steps
// are forgotten, so the list never grows beyond the steps waiting. A step
// that closes or deletes a window waits besides for the modal windows
// `host` knows of: deleted under one's event loop, a window would take the
// modal window it holds with it.
class DeferredSteps {
public:
    explicit DeferredSteps(std::shared_ptr<Scheduler> scheduler, std::shared_ptr<WindowHost> host = nullptr)
        : scheduler_(std::move(scheduler)), host_(std::move(host)) {}
    ~DeferredSteps();
    DeferredSteps(const DeferredSteps&) = delete;
    DeferredSteps& operator=(const DeferredSteps&) = delete;

    // Runs `step` once, `delay` from now (0: after the current work).
    void later(std::chrono::milliseconds delay, std::function<void()> step);
    // Runs `step` once no modal window runs (WindowHost::whenNoModal): now
    // when none does; at once without a host.
    void whenNoModal(std::function<void()> step);
    // Runs `step` once, `delay` from now or, when a modal window runs then
    // (one opened since the step was decided), once none does.
    void laterWithoutModal(std::chrono::milliseconds delay, std::function<void()> step);

private:
    std::shared_ptr<Scheduler> scheduler_;
    std::shared_ptr<WindowHost> host_;
    std::vector<Scheduler::TaskId> waiting_;
    // Expires with the object: a step the host keeps then does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace skerrowin
