/*
 * Runs steps after a delay, once no modal is open, or both, and drops those still pending when the
 * object goes: the destructor cancels the scheduled ones by id, and the weak reference to alive_
 * stops those left with the host.
 */
#include "app/DeferredSteps.h"

#include <algorithm>

namespace skerrowin {

DeferredSteps::~DeferredSteps() {
    for (const Scheduler::TaskId id : waiting_) scheduler_->cancel(id);
}

void DeferredSteps::later(std::chrono::milliseconds delay, std::function<void()> step) {
    // The id is known only once scheduled; the step runs later than that.
    auto id = std::make_shared<Scheduler::TaskId>(0);
    *id = scheduler_->schedule(delay, [this, id, step = std::move(step)] {
        // Forgotten before it runs, so waiting_ holds only steps still to come.
        waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), *id), waiting_.end());
        step();
    });
    waiting_.push_back(*id);
}

void DeferredSteps::whenNoModal(std::function<void()> step) {
    if (!host_) {
        step();
        return;
    }
    host_->whenNoModal([alive = std::weak_ptr<bool>(alive_), step = std::move(step)] {
        if (!alive.expired()) step();
    });
}

void DeferredSteps::laterWithoutModal(std::chrono::milliseconds delay, std::function<void()> step) {
    later(delay, [this, step = std::move(step)]() mutable { whenNoModal(std::move(step)); });
}

}  // namespace skerrowin
