#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "store/Observation.h"

namespace skerrowin {

class AppModel;
class ScoreStore;

// The ordered tabs of one document window, each an open tune, and the tab
// shown. Never empty; stores are told apart by identity. The list owns its
// stores; the application model knows the list and the stores only weakly.
// Main thread only.
class DocTabs {
public:
    // A list holding `first` alone as its current tab, made known to `app`
    // (its hosts) with its store (track). `first` must not be null.
    static std::shared_ptr<DocTabs> make(AppModel& app, std::shared_ptr<ScoreStore> first);

    DocTabs(const DocTabs&) = delete;
    DocTabs& operator=(const DocTabs&) = delete;

    const std::vector<std::shared_ptr<ScoreStore>>& stores() const { return stores_; }
    const std::shared_ptr<ScoreStore>& current() const { return current_; }

    // Shows the tab of `store`; nothing when it is not one of the tabs.
    void setCurrent(const ScoreStore& store);
    // Appends `store` as the last tab and shows it; the model tracks it.
    void add(std::shared_ptr<ScoreStore> store);
    bool contains(const ScoreStore& store) const;
    // Removes the tab of `store`, unless it is the only tab or not a tab.
    // When it was shown, the tab that takes its place is shown, or the new
    // last tab when it was last.
    void remove(const ScoreStore& store);

    // The subscriber hears of every change of the tabs or of the tab shown
    // until the subscription is destroyed (Observation.h); while the model
    // holds the tab lists' news (AppModel::holdsTabNews), of all the changes
    // at once when the hold ends.
    Subscription subscribe(std::function<void()> observer) {
        return observers_.subscribe(FieldSet::all(), Delivery::immediate, std::move(observer));
    }
    // Tells the subscribers of the changes made while the news was held;
    // nothing when there were none. The model calls it as its hold ends.
    void tellHeldNews();

private:
    DocTabs(AppModel& app, std::shared_ptr<ScoreStore> first);
    void changed();

    AppModel& app_;
    std::vector<std::shared_ptr<ScoreStore>> stores_;
    std::shared_ptr<ScoreStore> current_;
    Observers observers_;
    bool newsHeld_ = false;
};

}  // namespace skerrowin
