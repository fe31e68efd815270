#pragma once

#include <QList>
#include <QObject>
#include <memory>
#include <optional>
#include <vector>

#include "app/Commands.h"
#include "store/Published.h"
#include "ui/shell/CommandTarget.h"

class QAction;
class QMenu;

namespace skerrowin {

class DocumentWindow;
class ScoreStore;

// The menu bar of a document window, built from the command table: File,
// Edit, View, Tools and Help, acting on the store the window gives it (that
// of its current tab). Labels, images, check marks and enabled states are
// recomputed on the turn of the event loop after that store, its clipboard
// or the application model published a change (Commands::observe), and at
// once when the store is replaced; the text and notation-size submenus are
// filled as they open. Made and owned by its window; `app` must outlive it.
class DocumentMenus final : public QObject {
public:
    // Builds `window`'s menu bar, without a store until setStore(). Its
    // items take over the keys of the window's own actions on the same keys.
    DocumentMenus(DocumentWindow& window, AppModel& app, CommandServices services);
    ~DocumentMenus() override;

    // The store the items act on and show (none while the window lets its
    // store go).
    void setStore(std::shared_ptr<ScoreStore> store);
    // The item of a command that carries its keys (its first in the menu
    // bar); null for a command no menu lists.
    QAction* action(Command command) const;
    // Every item of a command, in menu-bar order.
    QList<QAction*> items(Command command) const;
    // Recomputes every label, image, check mark and enabled state.
    void refresh();

private:
    struct Item {
        CommandEntry entry;
        QAction* action;
        // Its menu shows images; the one shown.
        bool showsIcon;
        CommandIcon icon;
    };

    void build();
    QAction* addItem(QMenu& menu, const CommandEntry& entry);
    CommandContext context() const;

    DocumentWindow& window_;
    std::vector<Item> items_;
    CommandTarget target_;
};

}  // namespace skerrowin
