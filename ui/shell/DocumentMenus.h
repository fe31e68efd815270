#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <memory>
#include <optional>

#include "app/MenuActions.h"
#include "app/MenuModel.h"
#include "store/Published.h"

class QAction;
class QMenu;
class QWidget;

namespace skerrowin {

class DocumentWindow;
class ScoreStore;

// The menu bar of a document window, built from the menu table: File, Edit,
// View, Tools and Help, acting on the store of the window's current tab.
// Labels, check marks and enabled states are recomputed whenever that store
// or the application model publishes a change, when the tab changes and when
// a menu is about to show; the text and notation-size submenus are filled as
// they open. Owned by the window; `app` must outlive it.
class DocumentMenus final : public QObject {
public:
    // Builds `window`'s menu bar and keeps it in step.
    static DocumentMenus& install(DocumentWindow& window, AppModel& app, MenuServices services);

    // Gives a window without a document (the new-tune, help and what's-new
    // windows) the shortcuts of the commands that need none: new tune, open
    // and the guide. Its quit shortcut it has already.
    static void addDocumentlessShortcuts(QWidget& window, AppModel& app, MenuServices services);

    // The item of a command.
    QAction* action(MenuCommand command) const;
    // Recomputes every label, check mark and enabled state.
    void refresh();

    ~DocumentMenus() override;

private:
    DocumentMenus(DocumentWindow& window, AppModel& app, MenuServices services);

    // Refreshes once the current work is done; repeated calls meanwhile
    // add nothing.
    void scheduleRefresh();
    void build();
    QAction* addItem(QMenu& menu, const MenuItemRow& row);
    // Observes the store of the current tab (and lets the previous one go).
    void follow();
    void fillTextMenu(QMenu& menu);
    void fillNotationMenu(QMenu& menu);
    std::shared_ptr<ScoreStore> store() const;

    DocumentWindow& window_;
    AppModel& app_;
    MenuServices services_;
    std::map<MenuCommand, QAction*> actions_;
    std::shared_ptr<ScoreStore> followed_;
    CoalescedCall refreshLater_{[this] { refresh(); }};
    Subscription storeSubscription_;
    Subscription appSubscription_;
    Subscription tabsSubscription_;
};

}  // namespace skerrowin
