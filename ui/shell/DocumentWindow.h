#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>

#include "app/AppModel.h"
#include "app/DocTabs.h"
#include "app/DocumentWindowLink.h"
#include "ui/document/SheetHost.h"
#include "ui/shell/DocumentToolbar.h"

class QScreen;

namespace skerrowin {

class AppModel;
class DocumentMenus;
class DocumentView;
class ScoreStore;

// A document window: its menu bar, its toolbar, its tab list and the view of
// the current tab (made anew for each tab shown: the score pages, the tabs,
// the rows). It keeps
// the application model told which store is active and how many documents are
// shown, fills the available area of its screen the first time it is shown,
// lets its close button discard the current tune after the save prompt, and
// closes itself when its last tune goes (returning to the new-tune window
// when that was the last document). Deletes itself when closed; `app` must
// outlive it.
class DocumentWindow final : public QMainWindow, public DocumentWindowLink {
public:
    // The smallest size of a document window, and its size before first sight.
    static constexpr QSize smallestSize{820, 520};
    static constexpr QSize unsizedSize{1000, 820};

    // `sheets` makes the edit dialogs that the views show as sheets; without
    // it no sheet shows. The commands of the menus and the toolbar take
    // `services`.
    DocumentWindow(AppModel& app, std::shared_ptr<ScoreStore> first, SheetHost::Factory sheets = {},
                   CommandServices services = {});
    ~DocumentWindow() override;

    // Makes a new document window for `store` and presents it: the model's
    // open-window action.
    static DocumentWindow* open(AppModel& app, std::shared_ptr<ScoreStore> store,
                                SheetHost::Factory sheets = {}, CommandServices services = {});

    // How the application model reaches the window.
    bool isOnScreen() const override { return isVisible(); }
    void bringToFront() override;
    QWidget* widget() override { return this; }

    // The global y just below the window's menu bar, toolbar and rows (and
    // tabs): where its pages begin.
    int barsBottom() const;

    DocTabs& tabs() { return *tabs_; }
    DocumentView& view() { return *view_; }
    DocumentToolbar& toolbar() { return *toolbar_; }
    DocumentMenus& menus() { return *menus_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Shows the current tab afresh: the previous tab's store is let go
    // (no longer shown here, unobserved), the new one is registered with the
    // model as shown here, tracked and observed. The toolbar and the menus
    // are given the store here and lose it in letGo(); neither follows the
    // tabs itself.
    void showCurrent();
    void letGo();
    void refreshTitle();
    void refreshTabs();
    // The close button of a tab: shows the tab, discards its tune after the
    // save prompt when it has changes, and removes the tab once it is empty.
    void closeTab(const std::shared_ptr<ScoreStore>& store);
    void storeChanged(FieldId field);
    // The active store is this window's when the window is the active one.
    void activate();
    // Once a window manager has framed the window, the first sight's size
    // shrinks so that the frame, title bar included, stands in the area.
    void fitFrame(const QMargins& frame);
    void screenMoved();
    // The close button: discards the current tune after the save prompt when
    // it has changes; the closing rule then removes the tab or the window.
    void closeClicked();
    // The tune of `store` is gone: its tab goes, or with it the window.
    void closingRule(const std::shared_ptr<ScoreStore>& store);
    // The tool row's palette handles follow the application's flags.
    void linkPalettes();

    AppModel& app_;
    std::shared_ptr<DocTabs> tabs_;
    // The store of the view shown, its registration with the model, and its
    // observation.
    std::shared_ptr<ScoreStore> shown_;
    ShownDocuments::Showing showing_;
    Subscription shownSubscription_;
    bool shownHasScore_ = false;
    // The closing rule is closing the window; any other close is the user's.
    bool closingByRule_ = false;
    bool sized_ = false;
    bool screenObserved_ = false;
    QPointer<QScreen> lastScreen_;
    SheetHost::Factory sheets_;
    CommandServices services_;
    DocumentToolbar* toolbar_ = nullptr;
    DocumentMenus* menus_ = nullptr;
    DocumentView* view_ = nullptr;
    // The name in the title and on the tab of the store shown.
    QString shownName_;
    Subscription tabsSubscription_;
    Subscription paletteSubscription_;
};

}  // namespace skerrowin
