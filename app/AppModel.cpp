// The application model's state, tunes and tab lists.
#include "app/AppModel.h"

#include <algorithm>

#include "app/DocTabs.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

AppModel* sharedModel = nullptr;

template <typename T>
void pruneGone(std::vector<std::weak_ptr<T>>& entries) {
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [](const auto& entry) { return entry.expired(); }),
        entries.end());
}

}  // namespace

AppModel::AppModel(ShellServices services) : services_(std::move(services)) {}

AppModel::~AppModel() {
    if (sharedModel == this) sharedModel = nullptr;
}

AppModel* AppModel::shared() { return sharedModel; }

void AppModel::makeShared() { sharedModel = this; }

std::shared_ptr<ScoreStore> AppModel::makeStore() const {
    return std::make_shared<ScoreStore>(services_.store);
}

void AppModel::setActiveStore(const std::shared_ptr<ScoreStore>& store) {
    activeStore_ = store;
    publish(Field::activeStore);
}

void AppModel::setPaletteVisible(bool visible) { assign(paletteVisible_, visible, Field::paletteVisible); }

void AppModel::setValuesVisible(bool visible) { assign(valuesVisible_, visible, Field::valuesVisible); }

void AppModel::setBarlinesVisible(bool visible) { assign(barlinesVisible_, visible, Field::barlinesVisible); }

void AppModel::setShown(Scene scene, bool shown) {
    bool& flag = windowsShown_[static_cast<std::size_t>(scene)];
    if (flag == shown) return;
    assign(flag, shown, Field::windowShown);
}

Subscription AppModel::subscribe(FieldSet fields, std::function<void(Field)> observer) {
    return observers_.subscribe(fields, [observer = std::move(observer)](FieldId field) {
        if (const std::optional<Field> own = field.as<Field>()) observer(*own);
    });
}

void AppModel::publish(Field field) { observers_.tell(field); }

void AppModel::assign(bool& flag, bool value, Field field) {
    flag = value;
    publish(field);
}

void AppModel::track(const std::shared_ptr<ScoreStore>& store) {
    pruneGone(liveStores_);
    if (!store) return;
    const bool known = std::any_of(liveStores_.begin(), liveStores_.end(),
                                   [&](const auto& entry) { return entry.lock() == store; });
    if (!known) liveStores_.push_back(store);
}

void AppModel::addHost(const std::shared_ptr<DocTabs>& tabs) {
    pruneGone(hosts_);
    hosts_.push_back(tabs);
}

std::vector<std::shared_ptr<ScoreStore>> AppModel::liveStores() const {
    std::vector<std::shared_ptr<ScoreStore>> live;
    for (const auto& entry : liveStores_)
        if (auto store = entry.lock()) live.push_back(std::move(store));
    return live;
}

std::vector<std::shared_ptr<DocTabs>> AppModel::visibleHosts() const {
    std::vector<std::shared_ptr<DocTabs>> visible;
    for (const auto& entry : hosts_) {
        std::shared_ptr<DocTabs> tabs = entry.lock();
        if (!tabs) continue;
        const auto& stores = tabs->stores();
        if (std::any_of(stores.begin(), stores.end(), [this](const auto& store) {
                const DocumentWindowLink* window = windowOf(*store);
                return store->hasScore() && window != nullptr && window->isOnScreen();
            }))
            visible.push_back(std::move(tabs));
    }
    return visible;
}

void AppModel::open(std::shared_ptr<ScoreStore> store) {
    if (!store) return;
    const std::vector<std::shared_ptr<DocTabs>> hosts = visibleHosts();
    if (hosts.empty()) {
        if (openAction) openAction(std::move(store));
        return;
    }
    frontHost(hosts)->add(store);
    // Read again: showing the new tab in the active window made it active.
    const std::shared_ptr<ScoreStore> active = activeStore();
    bringToFront(active && windowOf(*active) != nullptr ? *active : *store);
}

std::shared_ptr<DocTabs> AppModel::frontHost(const std::vector<std::shared_ptr<DocTabs>>& hosts) const {
    if (hosts.empty()) return nullptr;
    if (const std::shared_ptr<ScoreStore> active = activeStore()) {
        const auto holding = std::find_if(hosts.begin(), hosts.end(),
                                          [&](const auto& tabs) { return tabs->contains(*active); });
        if (holding != hosts.end()) return *holding;
    }
    return hosts.back();
}

bool AppModel::flushPendingFiles() {
    if (!openAction || pendingFiles.empty()) return false;
    const std::vector<QString> files = std::exchange(pendingFiles, {});
    const bool noneShown = visibleHosts().empty();
    bool opened = false;
    for (const QString& file : files) {
        std::shared_ptr<ScoreStore> store = makeStore();
        if (!store->load(file)) continue;
        open(std::move(store));
        opened = true;
    }
    if (!noneShown || !opened) return opened;
    fileOpenedAtLaunch = true;
    // After the current work, like the new-tune window's own closing; the
    // window is found by identity, so a document titled "Nuovo brano" stays.
    deferred_.later(std::chrono::milliseconds(0), [this] { windows().dismiss(Scene::setup); });
    return true;
}

void AppModel::bringToFront(const ScoreStore& store) {
    if (DocumentWindowLink* window = windowOf(store)) window->bringToFront();
}

}  // namespace skerrowin
