// The application model's state, tunes and tab lists.
#include "app/AppModel.h"

#include <QFileInfo>
#include <algorithm>

#include "app/DocTabs.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

AppModel* sharedModel = nullptr;

template <typename Entries>
void pruneGone(Entries& entries) {
    std::erase_if(entries, [](const auto& entry) { return entry.expired(); });
}

// A document file under one name whatever road led to it (a link, a relative
// path): its canonical path; empty for a file that does not exist.
QString sameFile(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

}  // namespace

// A tab holding a document file.
struct AppModel::FileTab {
    std::shared_ptr<ScoreStore> store;
    std::shared_ptr<DocTabs> tabs;
};

// Holds the tab lists' news while it lives; at its end each list that
// changed meanwhile tells its subscribers once.
class AppModel::TabNewsHold {
public:
    explicit TabNewsHold(AppModel& app) : app_(app), outer_(std::exchange(app.tabNewsHeld_, true)) {}
    ~TabNewsHold() {
        if (outer_) return;
        app_.tabNewsHeld_ = false;
        app_.tellHeldTabNews();
    }
    TabNewsHold(const TabNewsHold&) = delete;
    TabNewsHold& operator=(const TabNewsHold&) = delete;

private:
    AppModel& app_;
    bool outer_;
};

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
    // A store that is gone keeps its entry's place in the set: no new store
    // can be taken for it.
    if (!store || !trackedStores_.insert(store).second) return;
    liveStores_.push_back(store);
    if (liveStores_.size() < 2 * std::max<std::size_t>(livePruned_, 8)) return;
    pruneGone(liveStores_);
    pruneGone(trackedStores_);
    livePruned_ = liveStores_.size();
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

void AppModel::open(std::shared_ptr<ScoreStore> store) { openAll({std::move(store)}); }

void AppModel::openAll(std::vector<std::shared_ptr<ScoreStore>> stores) {
    std::vector<std::shared_ptr<DocTabs>> hosts = visibleHosts();
    std::shared_ptr<ScoreStore> front;
    {
        const TabNewsHold hold(*this);
        for (std::shared_ptr<ScoreStore>& store : stores) {
            if (!store) continue;
            const bool asTab = !hosts.empty();
            place(store, hosts);
            // A new window comes forward as it opens.
            front = asTab ? std::move(store) : nullptr;
        }
    }
    if (front) bringActiveForward(*front);
}

std::shared_ptr<DocTabs> AppModel::place(const std::shared_ptr<ScoreStore>& store,
                                         std::vector<std::shared_ptr<DocTabs>>& hosts) {
    if (!hosts.empty()) {
        std::shared_ptr<DocTabs> target = frontHost(hosts);
        target->add(store);
        return target;
    }
    if (!openAction) return nullptr;
    openAction(store);
    hosts = visibleHosts();
    // The new window's list, the last one made.
    const auto made = std::find_if(hosts_.rbegin(), hosts_.rend(), [&](const auto& entry) {
        const std::shared_ptr<DocTabs> tabs = entry.lock();
        return tabs && tabs->contains(*store);
    });
    return made != hosts_.rend() ? made->lock() : nullptr;
}

void AppModel::bringActiveForward(const ScoreStore& store) {
    // Read now: showing a new tab in the active window made it the active one.
    const std::shared_ptr<ScoreStore> active = activeStore();
    bringToFront(active && windowOf(*active) != nullptr ? *active : store);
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

bool AppModel::openFiles(const std::vector<QString>& paths) {
    FileTabs tabsByFile = fileTabs();
    std::vector<std::shared_ptr<DocTabs>> hosts = visibleHosts();
    bool shown = false;
    // The store whose window comes forward at the end, as open() would
    // bring it for the last file; none when that file opened a new window.
    std::shared_ptr<ScoreStore> front;
    {
        // Each window redoes its tabs and its view once, not once per file.
        const TabNewsHold hold(*this);
        for (const QString& path : paths) {
            const QString file = sameFile(path);
            if (const auto held = tabsByFile.constFind(file); held != tabsByFile.cend()) {
                showTab(*held);
                front = held->store;
                shown = true;
                continue;
            }
            std::shared_ptr<ScoreStore> store = makeStore();
            if (!store->load(path)) continue;
            const bool asTab = !hosts.empty();
            std::shared_ptr<DocTabs> tabs = place(store, hosts);
            if (tabs && !file.isEmpty()) tabsByFile.insert(file, {store, std::move(tabs)});
            front = asTab ? std::move(store) : nullptr;
            shown = true;
        }
    }
    if (front) bringActiveForward(*front);
    return shown;
}

AppModel::FileTabs AppModel::fileTabs() const {
    FileTabs tabsByFile;
    for (const auto& entry : hosts_) {
        const std::shared_ptr<DocTabs> tabs = entry.lock();
        if (!tabs) continue;
        for (const std::shared_ptr<ScoreStore>& store : tabs->stores()) {
            if (!store->hasScore() || !store->fileURL()) continue;
            const QString file = sameFile(*store->fileURL());
            if (!file.isEmpty() && !tabsByFile.contains(file)) tabsByFile.insert(file, {store, tabs});
        }
    }
    return tabsByFile;
}

void AppModel::showTab(const FileTab& tab) {
    tab.tabs->setCurrent(*tab.store);
    if (activeStore() != tab.store) setActiveStore(tab.store);
}

void AppModel::tellHeldTabNews() {
    std::vector<std::shared_ptr<DocTabs>> lists;
    for (const auto& entry : hosts_)
        if (std::shared_ptr<DocTabs> tabs = entry.lock()) lists.push_back(std::move(tabs));
    // A window hearing the news may open or close lists meanwhile.
    for (const std::shared_ptr<DocTabs>& tabs : lists) tabs->tellHeldNews();
}

bool AppModel::flushPendingFiles() {
    if (!openAction || pendingFiles.empty()) return false;
    if (services_.host->modalRuns()) {
        // The files wait here, in the list, until no modal window runs: the
        // flush may close the window a modal window (an open panel, say)
        // was opened from, under that window's own event loop.
        if (!std::exchange(flushWaiting_, true))
            deferred_.whenNoModal([this] {
                flushWaiting_ = false;
                flushPendingFiles();
            });
        return false;
    }
    const std::vector<QString> files = std::exchange(pendingFiles, {});
    const bool noneShown = visibleHosts().empty();
    const bool opened = openFiles(files);
    if (!noneShown || !opened) return opened;
    fileOpenedAtLaunch = true;
    // After the current work, like the new-tune window's own closing, and
    // after any modal window opened meanwhile; the window is found by
    // identity, so a document titled "Nuovo brano" stays.
    deferred_.laterWithoutModal(std::chrono::milliseconds(0), [this] { windows().dismiss(Scene::setup); });
    return true;
}

void AppModel::bringToFront(const ScoreStore& store) {
    if (DocumentWindowLink* window = windowOf(store)) window->bringToFront();
}

}  // namespace skerrowin
