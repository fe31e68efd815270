/*
 * Turns the command table into a window's menu bar and keeps the items in step with the
 * application's state. build() runs once and records its actions in items_, which the lookups and
 * refresh() walk from then on. target_ holds the current store and calls refresh() back, which
 * writes labels, states and images onto those actions. A triggered item goes the other way: it
 * hands Commands::perform() a context made at that moment.
 */
#include "ui/shell/DocumentMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalBlocker>
#include <set>

#include "app/StandardMenus.h"
#include "model/Translations.h"
#include "store/ScoreStore.h"
#include "ui/shell/CommandWidgets.h"
#include "ui/shell/DocumentWindow.h"
#include "ui/shell/MenuRetitling.h"

namespace skerrowin {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

DocumentMenus::DocumentMenus(DocumentWindow& window, AppModel& app, CommandServices services)
    : QObject(&window),
      window_(window),
      // The model's fields are followed without a store too: the items that
      // need no document show its windows and panels.
      target_(app, std::move(services), CommandTarget::Follow::alsoWithoutStore, [this] { refresh(); }) {
    // The items must exist before setStore(), whose refresh gives them their first labels and
    // states.
    build();
    setStore(nullptr);
}

DocumentMenus::~DocumentMenus() = default;

void DocumentMenus::build() {
    QMenuBar* bar = window_.menuBar();
    std::set<Command> keyed;
    for (const MenuRow& row : Commands::menus()) {
        // The standard menus' titles come from the standard-menu walk below.
        QMenu* menu = bar->addMenu(row.name == MenuName::tools
                                       ? QString::fromStdString(Translations::translate(row.title))
                                       : text(row.title));
        if (row.icons) CommandWidgets::makeRoomForIcons(*menu);
        for (const CommandEntry& entry : row.entries) {
            if (entry.separatorBefore) menu->addSeparator();
            QAction* action = addItem(*menu, entry);
            // A command listed twice takes its keys on its first item only:
            // two items on one key would each leave it to the other.
            if (keyed.insert(entry.command).second) {
                const QList<QKeySequence> keys = CommandWidgets::shortcuts(entry.command);
                // Done before the new item takes the keys, so that it cannot be among the actions
                // that lose them.
                CommandWidgets::releaseKeys(window_, keys);
                action->setShortcuts(keys);
            }
            items_.push_back({entry, action, row.icons, {}});
        }
    }
    MenuRetitling::retitle(bar->actions(), text(StandardMenus::applicationName), Translations::language());
}

// Items start with empty text, which refresh() fills in. A submenu is represented by its
// menuAction(), so refresh() and the lookups treat it like a plain item.
QAction* DocumentMenus::addItem(QMenu& menu, const CommandEntry& entry) {
    const Command command = entry.command;
    if (Commands::isSubmenu(command)) {
        QMenu* submenu = menu.addMenu(QString());
        // The store is asked for at each opening, not captured here, so the choices follow a
        // change of tab.
        connect(submenu, &QMenu::aboutToShow, this, [this, submenu, command] {
            CommandWidgets::fillChoices(*submenu, command, target_.store());
        });
        return submenu->menuAction();
    }
    QAction* action = menu.addAction(QString());
    action->setCheckable(Commands::row(command).checked != nullptr);
    connect(action, &QAction::triggered, this, [this, command] { Commands::perform(command, context()); });
    return action;
}

// build() gives a command's keys to its first item, so the first match is the one that carries
// them.
QAction* DocumentMenus::action(Command command) const {
    for (const Item& item : items_)
        if (item.entry.command == command) return item.action;
    return nullptr;
}

QList<QAction*> DocumentMenus::items(Command command) const {
    QList<QAction*> found;
    for (const Item& item : items_)
        if (item.entry.command == command) found << item.action;
    return found;
}

void DocumentMenus::refresh() {
    const CommandContext current = context();
    const std::string& language = Translations::language();
    for (Item& item : items_) {
        const Command command = item.entry.command;
        item.action->setText(QString::fromStdString(Commands::label(item.entry, current, language)));
        item.action->setEnabled(Commands::enabled(command, current));
        if (const std::optional<bool> checked = Commands::checked(command, current)) {
            // setChecked() emits toggled() when the mark changes; blocked, a refresh is not
            // announced as a toggle.
            const QSignalBlocker blocker(item.action);
            item.action->setChecked(*checked);
        }
        if (!item.showsIcon) continue;
        // Menus show every image in the label colour.
        CommandIcon icon = Commands::icon(command, current);
        icon.colour = CommandIcon::Colour::label;
        // Compared after the colour is overridden, so a change of colour alone redraws nothing.
        // The null test makes the first pass set an image even if the icon equals the default one
        // in the item.
        if (icon == item.icon && !item.action->icon().isNull()) continue;
        item.action->setIcon(CommandWidgets::menuIcon(icon));
        item.icon = std::move(icon);
    }
}

void DocumentMenus::setStore(std::shared_ptr<ScoreStore> store) { target_.setStore(std::move(store)); }

CommandContext DocumentMenus::context() const { return target_.context(&window_); }

}  // namespace skerrowin
