#include "store/Observation.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <utility>
#include <vector>

namespace skerrowin {

namespace observation {

// The subscribers of one model. Shared with nobody: subscriptions hold it
// weakly, so that one that outlives its model finds nothing to end.
class ObserverList {
public:
    std::uint64_t add(FieldSet fields, std::function<void(FieldId)> observer) {
        const std::uint64_t id = nextId_++;
        entries_.push_back({id, fields, std::move(observer)});
        return id;
    }

    void remove(std::uint64_t id) {
        for (Entry& entry : entries_)
            if (entry.id == id) entry.observer = nullptr;
        if (telling_ == 0) eraseEnded();
    }

    void tell(FieldId field) {
        ++telling_;
        // By index: an observer may subscribe others, which may move the list.
        const std::size_t count = entries_.size();
        for (std::size_t k = 0; k < count; ++k) {
            if (!entries_[k].fields.contains(field)) continue;
            // A copy: the observer may end its own subscription while it runs.
            const std::function<void(FieldId)> observer = entries_[k].observer;
            if (observer) observer(field);
        }
        if (--telling_ == 0) eraseEnded();
    }

private:
    struct Entry {
        std::uint64_t id;
        FieldSet fields;
        // Null once the subscription has ended.
        std::function<void(FieldId)> observer;
    };

    void eraseEnded() {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.observer; });
    }

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    // Notifications in progress; ended entries are only erased at 0.
    int telling_ = 0;
};

}  // namespace observation

struct CoalescedCall::State {
    std::function<void()> call;
    bool queued = false;
};

CoalescedCall::CoalescedCall(std::function<void()> call)
    : state_(std::make_shared<State>(State{std::move(call)})) {}

CoalescedCall::~CoalescedCall() = default;
CoalescedCall::CoalescedCall(CoalescedCall&&) noexcept = default;
CoalescedCall& CoalescedCall::operator=(CoalescedCall&&) noexcept = default;

void CoalescedCall::request() {
    if (!state_) return;  // Moved from.
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        // A copy: the call may destroy this.
        const std::function<void()> call = state_->call;
        call();
        return;
    }
    if (state_->queued) return;
    state_->queued = true;
    // The state is held weakly: destroying this drops the queued call.
    QMetaObject::invokeMethod(
        app,
        [weak = std::weak_ptr<State>(state_)] {
            const std::shared_ptr<State> state = weak.lock();
            if (!state) return;
            state->queued = false;
            const std::function<void()> call = state->call;
            call();
        },
        Qt::QueuedConnection);
}

Subscription::Subscription(Subscription&& other) noexcept
    : list_(std::exchange(other.list_, {})), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        list_ = std::exchange(other.list_, {});
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Subscription::~Subscription() { reset(); }

void Subscription::reset() {
    if (const std::shared_ptr<observation::ObserverList> list = list_.lock()) list->remove(id_);
    list_.reset();
    id_ = 0;
}

Observers::Observers() : list_(std::make_shared<observation::ObserverList>()) {}

Observers::~Observers() = default;

Subscription Observers::subscribe(FieldSet fields, std::function<void(FieldId)> observer) {
    return Subscription(list_, list_->add(fields, std::move(observer)));
}

Subscription Observers::subscribe(FieldSet fields, Delivery delivery, std::function<void()> observer) {
    if (delivery == Delivery::immediate)
        return subscribe(fields, [observer = std::move(observer)](FieldId) { observer(); });
    // Owned by the entry alone: ending the subscription drops a queued call.
    auto later = std::make_shared<CoalescedCall>(std::move(observer));
    return subscribe(fields, [later = std::move(later)](FieldId) { later->request(); });
}

void Observers::tell(FieldId field) {
    // Held while telling: an observer may destroy the model itself.
    const std::shared_ptr<observation::ObserverList> list = list_;
    list->tell(field);
}

}  // namespace skerrowin
