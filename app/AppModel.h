#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/DeferredSteps.h"
#include "app/SceneWindows.h"
#include "app/SetupModel.h"
#include "app/ShellServices.h"
#include "app/ShownDocuments.h"
#include "model/Translations.h"
#include "store/Observation.h"

namespace skerrowin {

class DocTabs;
class ScoreStore;

// The state that every window of the application shares: the open tunes and
// the tab lists of the document windows (both known weakly: the windows own
// them), which window shows which tune, the active document, the palette
// flags, the files handed over at launch, the single windows, and the
// decisions that span windows: where a tune goes (open), the save prompt
// (askSave), the quit confirmation (confirmQuit) and the language change with
// its restart. No widget: the windows come in through SceneWindows and
// DocumentWindowLink. One instance lives for the windowed application
// (shared()); tests make their own. Main thread only; it must outlive the
// windows that use it.
class AppModel {
public:
    // Opens a new document window holding `store` as its only tab.
    using OpenWindowAction = std::function<void(std::shared_ptr<ScoreStore> store)>;

    // The published values; subscribers hear which one was assigned.
    enum class Field : std::uint8_t {
        activeStore,
        paletteVisible,
        valuesVisible,
        barlinesVisible,
        // A single window showed, hid or went.
        windowShown,
    };
    friend constexpr FieldGroup fieldGroup(Field) { return 0; }

    // Every service must be given.
    explicit AppModel(ShellServices services);
    ~AppModel();
    AppModel(const AppModel&) = delete;
    AppModel& operator=(const AppModel&) = delete;

    // The instance of the windowed application; null before it made one.
    static AppModel* shared();
    // Makes this the shared instance for the rest of its life.
    void makeShared();

    const ShellServices& services() const { return services_; }
    SceneWindows& windows() { return *services_.windows; }
    // A new store without a tune, with the application's store services.
    std::shared_ptr<ScoreStore> makeStore() const;

    // ---- State (the fields of the model). The new-tune window's values,
    // kept while that window closes and opens again.
    SetupModel setup{Translations::language()};
    // Set only by the language restart, once its quit is allowed.
    bool quitConfirmed = false;
    // Files handed over and not yet opened, in arrival order.
    std::vector<QString> pendingFiles;
    // A flush opened a file while no document window was shown.
    bool fileOpenedAtLaunch = false;
    // Set by the launch step; until then no document window can open.
    OpenWindowAction openAction;

    // The store of the document window that last became active; null when
    // none is, or when that window has closed.
    std::shared_ptr<ScoreStore> activeStore() const { return activeStore_.lock(); }
    void setActiveStore(const std::shared_ptr<ScoreStore>& store);
    bool paletteVisible() const { return paletteVisible_; }
    bool valuesVisible() const { return valuesVisible_; }
    bool barlinesVisible() const { return barlinesVisible_; }
    // Each assignment, also of the value held, is published: the floating
    // palette of the flag shows or hides.
    void setPaletteVisible(bool visible);
    void setValuesVisible(bool visible);
    void setBarlinesVisible(bool visible);
    // Whether the single window of `scene` is open (keysOpen, playbackOpen,
    // setupOpen and the others'). Only the single windows' registry writes
    // it, as each window shows, hides or goes; the commands that toggle the
    // windows and the launch read it. Each change is published.
    bool isShown(Scene scene) const { return windowsShown_[static_cast<std::size_t>(scene)]; }
    void setShown(Scene scene, bool shown);
    // The subscriber hears of every publication of a field in `fields`
    // until the subscription is destroyed (Observation.h).
    Subscription subscribe(FieldSet fields, std::function<void(Field)> observer);
    Subscription subscribe(FieldSet fields, Delivery delivery, std::function<void()> observer) {
        return observers_.subscribe(fields, delivery, std::move(observer));
    }

    // ---- Document windows (ShownDocuments). A document window registers
    // the store of its current tab while it shows it.
    [[nodiscard]] ShownDocuments::Showing showDocument(const std::shared_ptr<ScoreStore>& store,
                                                       DocumentWindowLink& window) {
        return shown_.add(store, window);
    }
    // The window showing `store`; null when none does.
    DocumentWindowLink* windowOf(const ScoreStore& store) const { return shown_.windowOf(store); }
    // The window showing the active store, which the auxiliary windows open
    // against; null when there is none.
    DocumentWindowLink* activeWindow() const {
        const std::shared_ptr<ScoreStore> store = activeStore();
        return store ? windowOf(*store) : nullptr;
    }
    // The document views on screen that appeared holding a tune: the closing
    // rule takes 1 or less for the closing of the last document.
    int docCount() const { return shown_.counted(); }

    // ---- Tunes and tab lists (AppModel.cpp).
    // Registers a store once; stores that are gone are dropped along the way.
    void track(const std::shared_ptr<ScoreStore>& store);
    // Registers the tab list of a new document window (DocTabs::make).
    void addHost(const std::shared_ptr<DocTabs>& tabs);
    // The stores that still exist, in order of first registration.
    std::vector<std::shared_ptr<ScoreStore>> liveStores() const;
    // The tab lists on screen: some tab holds a tune and has a visible
    // window. In order of creation.
    std::vector<std::shared_ptr<DocTabs>> visibleHosts() const;
    // The tab list in front: of the visible hosts, the one holding the
    // active store, else the last; null when none is visible.
    std::shared_ptr<DocTabs> frontHost() const { return frontHost(visibleHosts()); }
    // Shows `store`: as the new current tab of the front host, then brings
    // the active store's window forward; a new document window when none is
    // visible.
    void open(std::shared_ptr<ScoreStore> store);
    // Shows `stores` in their order as open() shows each, as one batch: each
    // tab list tells its window once, at the end (the tunes of a BWW file).
    void openAll(std::vector<std::shared_ptr<ScoreStore>> stores);
    // Opens the document files at `paths` in order, each in a new store
    // shown as open() shows it; a file that cannot be read is skipped
    // without a word. A file that a tab holds already (the same file once
    // links are resolved, also one opened earlier in the list) is not read
    // again: its tab becomes its window's current tab and the active
    // document, and its window comes forward. However many files there are,
    // each tab list tells its window once, at the end. True when a file
    // opened or came forward.
    bool openFiles(const std::vector<QString>& paths);
    // Opens the pending files as openFiles() does. True when one opened or
    // came forward; when that happened while no document window was shown,
    // the new-tune window closes afterwards, once no modal window runs.
    // False, keeping the files, before the launch step; false too while a
    // modal window runs (WindowHost::modalRuns), the files kept until none
    // does and the flush then made.
    bool flushPendingFiles();
    // While files open, the tab lists keep the news of their changes, and
    // each that changed tells it once when they are all open (DocTabs).
    bool holdsTabNews() const { return tabNewsHeld_; }

    // ---- Save prompts, quitting and the language (SavePrompts.cpp).
    // Asks whether to save `store`'s changes; true when closing may go on
    // (saved, or not to be saved), false when the user cancels or saving
    // failed. Does not test whether the store is dirty.
    bool askSave(ScoreStore& store);
    // Asks about every dirty tune in order of first registration, showing
    // each first; false as soon as one answer stops the quit.
    bool confirmQuit();
    // Begins to quit: from now on the program takes no files handed over
    // (takesFiles), and confirmQuit() asks about the changed tunes. True
    // when the quit may end the program: every tune is safe and no file
    // arrived before the quit began that is still to open; otherwise the
    // quit stops, the program takes files again and opens those waiting.
    bool beginQuit();
    // Whether a later start may hand its files over: false from the moment
    // a quit begins until it stops, so that they are never taken by a
    // program about to end.
    bool takesFiles() const { return !quitting_; }
    // Quits when beginQuit() allows it.
    void requestQuit();
    // After the user agrees and every tune is safe: writes the language
    // setting, asks for a new instance and quits. Nothing for the language
    // in force or one the application does not have.
    void requestLanguageChange(const std::string& code);
    // Brings the window showing `store` forward; nothing when none does.
    void bringToFront(const ScoreStore& store);

private:
    class TabNewsHold;

    // A quit has begun and has not stopped.
    bool quitting_ = false;
    struct FileTab;
    using FileTabs = QHash<QString, FileTab>;

    std::shared_ptr<DocTabs> frontHost(const std::vector<std::shared_ptr<DocTabs>>& hosts) const;
    // Puts `store` where open() puts it, given the visible hosts, which it
    // keeps up to date; returns the tab list it joined, null when no window
    // took it.
    std::shared_ptr<DocTabs> place(const std::shared_ptr<ScoreStore>& store,
                                   std::vector<std::shared_ptr<DocTabs>>& hosts);
    // The window of the active store comes forward, else that of `store`.
    void bringActiveForward(const ScoreStore& store);
    // The tabs holding a document file, by the file's canonical path.
    FileTabs fileTabs() const;
    void showTab(const FileTab& tab);
    void tellHeldTabNews();
    void publish(Field field);
    void assign(bool& flag, bool value, Field field);

    ShellServices services_;
    ShownDocuments shown_;
    std::weak_ptr<ScoreStore> activeStore_;
    bool paletteVisible_ = false;
    bool valuesVisible_ = false;
    bool barlinesVisible_ = false;
    std::array<bool, Scenes::sceneCount> windowsShown_{};
    std::vector<std::weak_ptr<DocTabs>> hosts_;
    // Every store registered, in order, and the same as a set. Stores that
    // are gone are dropped whenever the list has doubled since the last
    // time, so that registering stays cheap however many tunes open at once.
    std::vector<std::weak_ptr<ScoreStore>> liveStores_;
    std::set<std::weak_ptr<ScoreStore>, std::owner_less<>> trackedStores_;
    std::size_t livePruned_ = 0;
    bool tabNewsHeld_ = false;
    // A flush waits for the modal windows to close.
    bool flushWaiting_ = false;
    Observers observers_;
    DeferredSteps deferred_{services_.scheduler, services_.host};
};

}  // namespace skerrowin
