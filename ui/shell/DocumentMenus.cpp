#include "ui/shell/DocumentMenus.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

#include "app/AppModel.h"
#include "app/StandardMenus.h"
#include "engraving/PageTexts.h"
#include "model/Translations.h"
#include "store/ScoreStore.h"
#include "ui/shell/DocumentWindow.h"
#include "ui/shell/MenuRetitling.h"

namespace skerrowin {

namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QList<QKeySequence> shortcutsOf(const MenuItemRow& row) {
    if (row.shortcut.empty()) return {};
    return QKeySequence::listFromString(text(row.shortcut), QKeySequence::PortableText);
}

// A choice of a submenu, which calls `choose` when picked.
template <typename Choose>
void addChoice(QMenu& menu, const MenuChoice& choice, Choose choose) {
    QAction* action = menu.addAction(QString::fromStdString(choice.label));
    QObject::connect(action, &QAction::triggered, &menu, choose);
}

}  // namespace

DocumentMenus& DocumentMenus::install(DocumentWindow& window, AppModel& app, MenuServices services) {
    // The quit item takes over the window's own Ctrl+Q: two actions on one
    // key would each leave it to the other.
    const QKeySequence quitKey(Qt::CTRL | Qt::Key_Q);
    for (QAction* action : window.actions())
        if (action->shortcut() == quitKey) window.removeAction(action);
    return *new DocumentMenus(window, app, std::move(services));
}

void DocumentMenus::addDocumentlessShortcuts(QWidget& window, AppModel& app, MenuServices services) {
    for (const MenuCommand command : {MenuCommand::newTune, MenuCommand::openFile, MenuCommand::guide}) {
        auto* action = new QAction(&window);
        action->setShortcuts(shortcutsOf(MenuModel::row(command)));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, &window, [command, &app, &window, services] {
            MenuActions::perform(command, app, nullptr, services, &window);
        });
        window.addAction(action);
    }
}

DocumentMenus::DocumentMenus(DocumentWindow& window, AppModel& app, MenuServices services)
    : QObject(&window), window_(window), app_(app), services_(std::move(services)) {
    build();
    appSubscription_ = app_.subscribe(FieldSet::all(), Delivery::immediate, [this] { scheduleRefresh(); });
    tabsSubscription_ = window_.tabs().subscribe([this] { follow(); });
    // What another program puts on the clipboard may allow a paste.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, [this] { scheduleRefresh(); });
    follow();
    refresh();
}

DocumentMenus::~DocumentMenus() = default;

void DocumentMenus::build() {
    QMenuBar* bar = window_.menuBar();
    std::map<MenuName, QMenu*> menus;
    for (const auto& [name, title] : MenuModel::menus()) {
        // The standard menus' titles come from the standard-menu walk below.
        QMenu* menu = bar->addMenu(
            name == MenuName::tools ? QString::fromStdString(Translations::translate(title)) : text(title));
        // The window toggles' labels follow windows that say nothing when
        // they open or close.
        connect(menu, &QMenu::aboutToShow, this, [this] { refresh(); });
        menus[name] = menu;
    }
    for (const MenuItemRow& row : MenuModel::rows()) {
        QMenu& menu = *menus[row.menu];
        if (row.separatorBefore) menu.addSeparator();
        actions_[row.command] = addItem(menu, row);
    }
    MenuRetitling::retitle(bar->actions(), text(StandardMenus::applicationName), Translations::language());
}

QAction* DocumentMenus::addItem(QMenu& menu, const MenuItemRow& row) {
    const MenuCommand command = row.command;
    QAction* action = nullptr;
    if (command == MenuCommand::textMenu || command == MenuCommand::notationMenu) {
        QMenu* submenu = menu.addMenu(QString());
        connect(submenu, &QMenu::aboutToShow, this, [this, submenu, command] {
            if (command == MenuCommand::textMenu)
                fillTextMenu(*submenu);
            else
                fillNotationMenu(*submenu);
        });
        action = submenu->menuAction();
    } else {
        action = menu.addAction(QString());
        action->setShortcuts(shortcutsOf(row));
        connect(action, &QAction::triggered, this, [this, command] {
            MenuActions::perform(command, app_, store(), services_, &window_);
            // Not every effect is published: a copy fills the clipboard.
            scheduleRefresh();
        });
    }
    action->setData(static_cast<int>(command));
    action->setCheckable(MenuModel::checked(command, MenuContext{}).has_value());
    return action;
}

QAction* DocumentMenus::action(MenuCommand command) const {
    const auto found = actions_.find(command);
    return found != actions_.end() ? found->second : nullptr;
}

void DocumentMenus::refresh() {
    const std::shared_ptr<ScoreStore> current = store();
    const MenuContext context = MenuContext::of(app_, current.get());
    const std::string& language = Translations::language();
    for (const auto& [command, action] : actions_) {
        action->setText(QString::fromStdString(MenuModel::label(command, context, language)));
        action->setEnabled(MenuModel::enabled(command, context));
        if (const std::optional<bool> checked = MenuModel::checked(command, context)) {
            const QSignalBlocker blocker(action);
            action->setChecked(*checked);
        }
    }
}

void DocumentMenus::scheduleRefresh() {
    // One refresh per turn of the event loop, however many fields changed.
    refreshLater_.request();
}

void DocumentMenus::follow() {
    const std::shared_ptr<ScoreStore> current = store();
    if (current == followed_) return;
    storeSubscription_.reset();
    followed_ = current;
    if (followed_)
        storeSubscription_ =
            followed_->subscribe(FieldSet::all(), Delivery::immediate, [this] { scheduleRefresh(); });
    scheduleRefresh();
}

std::shared_ptr<ScoreStore> DocumentMenus::store() const { return window_.tabs().current(); }

void DocumentMenus::fillTextMenu(QMenu& menu) {
    menu.clear();
    const std::shared_ptr<ScoreStore> current = store();
    const std::optional<ActiveTextStyle> style = current ? current->activeTextStyle() : std::nullopt;
    const std::vector<QString>& families = PageTextFields::fontChoices();
    const TextMenu content = MenuModel::textMenu(style, families, Translations::language());
    // The choices keep no tune alive: the tab may close while the menu stays.
    const std::weak_ptr<ScoreStore> target = current;
    addChoice(menu, content.fonts.front(), [target] { MenuActions::setFont(target.lock(), std::nullopt); });
    menu.addSeparator();
    for (std::size_t i = 0; i < families.size() && i + 1 < content.fonts.size(); ++i)
        addChoice(menu, content.fonts[i + 1], [target, family = families[i].toStdString()] {
            MenuActions::setFont(target.lock(), family);
        });
    if (!content.hasStyle || !style) return;
    menu.addSeparator();
    addChoice(menu, content.bold, [target, bold = style->bold] {
        MenuActions::setTextStyle(target.lock(), TextStyleChanges::boldToggled(bold));
    });
    addChoice(menu, content.italic, [target, italic = style->italic] {
        MenuActions::setTextStyle(target.lock(), TextStyleChanges::italicToggled(italic));
    });
    QMenu* sizes = menu.addMenu(QString::fromStdString(content.sizeTitle));
    for (std::size_t i = 0; i < content.sizes.size(); ++i)
        addChoice(*sizes, content.sizes[i], [target, points = MenuModel::textSizes()[i]] {
            MenuActions::setTextStyle(target.lock(), TextStyleChanges::size(points));
        });
    addChoice(menu, MenuChoice{content.reset, false},
              [target] { MenuActions::setTextStyle(target.lock(), TextStyleChanges::reset()); });
}

void DocumentMenus::fillNotationMenu(QMenu& menu) {
    menu.clear();
    const std::shared_ptr<ScoreStore> current = store();
    const std::vector<MenuChoice> choices =
        MenuModel::notationChoices(current.get(), Translations::language());
    const std::weak_ptr<ScoreStore> target = current;
    for (std::size_t i = 0; i < choices.size(); ++i)
        addChoice(menu, choices[i], [target, percent = MenuModel::notationSizes()[i]] {
            MenuActions::setNotationSize(target.lock(), percent);
        });
}

}  // namespace skerrowin
