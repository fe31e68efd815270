#include "store/Published.h"

#include <algorithm>

namespace skerrowin {

StoreNotifier::ObserverId StoreNotifier::add(Observer observer) {
    const ObserverId id = nextId_++;
    observers_.emplace_back(id, std::move(observer));
    return id;
}

void StoreNotifier::remove(ObserverId id) {
    for (auto& [known, observer] : observers_)
        if (known == id) observer = nullptr;
    if (telling_ == 0) std::erase_if(observers_, [](const auto& entry) { return !entry.second; });
}

void StoreNotifier::assigned(StoreField field, bool changed) {
    if (reaction_) reaction_(field, changed);
    ++telling_;
    // By index: an observer may add observers, which may move the list.
    const std::size_t count = observers_.size();
    for (std::size_t k = 0; k < count; ++k) {
        // A copy: the observer may remove itself while it runs.
        const Observer observer = observers_[k].second;
        if (observer) observer(field);
    }
    if (--telling_ == 0) std::erase_if(observers_, [](const auto& entry) { return !entry.second; });
}

}  // namespace skerrowin
