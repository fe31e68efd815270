#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/Commands.h"

class QWidget;

namespace skerrowin {

class ScoreStore;

// What the commands of a menu bar or a toolbar act on and are shown from:
// the store of the tab its window shows (none while the window lets it go),
// the application model and the services. It follows them through
// Commands::observe, so that `refresh` runs on the turn of the event loop
// after any of them published a change; replacing the store ends the old
// store's subscriptions. Held by the menu bar or toolbar that `refresh`
// redraws; `app` must outlive it.
class CommandTarget {
public:
    // Whether the application model is followed while there is no store.
    enum class Follow : std::uint8_t { alsoWithoutStore, onlyWithStore };

    CommandTarget(AppModel& app, CommandServices services, Follow follow, std::function<void()> refresh);

    // Takes `store` and its subscriptions, then refreshes at once.
    void setStore(std::shared_ptr<ScoreStore> store);
    const std::shared_ptr<ScoreStore>& store() const { return store_; }
    // What a command reads and acts on now, with modal panels over `parent`.
    CommandContext context(QWidget* parent) const;

private:
    AppModel& app_;
    CommandServices services_;
    Follow follow_;
    std::function<void()> refresh_;
    std::shared_ptr<ScoreStore> store_;
    CommandSources sources_;
};

}  // namespace skerrowin
