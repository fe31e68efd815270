/*
 * Ties a menu bar or toolbar to one store at a time, renewing what it observes whenever the store
 * is set.
 */
#include "ui/shell/CommandTarget.h"

namespace skerrowin {

CommandTarget::CommandTarget(AppModel& app, CommandServices services, Follow follow,
                             std::function<void()> refresh)
    : app_(app), services_(std::move(services)), follow_(follow), refresh_(std::move(refresh)) {}

void CommandTarget::setStore(std::shared_ptr<ScoreStore> store) {
    store_ = std::move(store);
    const bool follows = store_ != nullptr || follow_ == Follow::alsoWithoutStore;
    // Without a store under onlyWithStore, the empty sources take the old ones' place, so nothing
    // is followed.
    sources_ = follows ? Commands::observe(app_, store_.get(), refresh_) : CommandSources{};
    refresh_();
}

CommandContext CommandTarget::context(QWidget* parent) const { return {app_, store_, services_, parent}; }

}  // namespace skerrowin
