/*
 * Keeps an ordered list of open stores and the one shown, and tells subscribers when either
 * changes. The edits all finish before changed() runs, which notifies at once or, while the model
 * holds tab news, only sets a flag. tellHeldNews() later turns that flag into a single
 * notification, however many changes were held.
 */
#include "app/DocTabs.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "app/AppModel.h"

namespace skerrowin {

std::shared_ptr<DocTabs> DocTabs::make(AppModel& app, std::shared_ptr<ScoreStore> first) {
    std::shared_ptr<DocTabs> tabs(new DocTabs(app, std::move(first)));
    app.track(tabs->current_);
    app.addHost(tabs);
    return tabs;
}

DocTabs::DocTabs(AppModel& app, std::shared_ptr<ScoreStore> first)
    : app_(app), stores_{first}, current_(std::move(first)) {
    assert(current_);
}

void DocTabs::setCurrent(const ScoreStore& store) {
    const auto found =
        std::find_if(stores_.begin(), stores_.end(), [&](const auto& tab) { return tab.get() == &store; });
    if (found == stores_.end()) return;
    current_ = *found;
    changed();
}

void DocTabs::add(std::shared_ptr<ScoreStore> store) {
    if (!store) return;
    app_.track(store);
    stores_.push_back(store);
    current_ = std::move(store);
    changed();
}

bool DocTabs::contains(const ScoreStore& store) const {
    return std::any_of(stores_.begin(), stores_.end(), [&](const auto& tab) { return tab.get() == &store; });
}

void DocTabs::remove(const ScoreStore& store) {
    const auto found =
        std::find_if(stores_.begin(), stores_.end(), [&](const auto& tab) { return tab.get() == &store; });
    if (found == stores_.end() || stores_.size() < 2) return;
    const auto index = static_cast<std::size_t>(found - stores_.begin());
    // Kept until the end: the removed tab may be the last owner of its store.
    const std::shared_ptr<ScoreStore> removed = *found;
    stores_.erase(found);
    // With tabs A, B, C and B shown, removing B keeps index 1, now C. Removing C while it is shown
    // gives min(2, 1) = 1, so B is shown.
    if (current_ == removed) current_ = stores_[std::min(index, stores_.size() - 1)];
    changed();
}

void DocTabs::changed() {
    if (app_.holdsTabNews()) {
        newsHeld_ = true;
        return;
    }
    observers_.tell({});
}

void DocTabs::tellHeldNews() {
    // The flag is lowered before the observers run, so a change held during their calls raises it
    // afresh.
    if (std::exchange(newsHeld_, false)) observers_.tell({});
}

}  // namespace skerrowin
