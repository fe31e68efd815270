#include "ui/shell/DocumentToolbar.h"

#include <QMenu>
#include <QStyleOptionToolButton>

#include "model/Translations.h"
#include "store/ScoreStore.h"
#include "ui/shell/CommandWidgets.h"

namespace skerrowin {

namespace {

// A button that draws its icon at its own icon size: a QToolButton in a
// QToolBar draws at the toolbar's, whatever its own.
class OwnIconSizeButton final : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void initStyleOption(QStyleOptionToolButton* option) const override {
        QToolButton::initStyleOption(option);
        option->iconSize = iconSize();
    }
};

}  // namespace

DocumentToolbar::DocumentToolbar(AppModel& app, CommandServices services, QWidget* parent)
    : QToolBar(parent),
      // Without a store the toolbar is disabled and nothing needs following.
      target_(app, std::move(services), CommandTarget::Follow::onlyWithStore, [this] { refresh(); }) {
    setObjectName(QStringLiteral("toolbar"));
    setMovable(false);
    setFloatable(false);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(CommandWidgets::toolbarSymbolSide, CommandWidgets::toolbarSymbolSide));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const CommandEntry& entry : Commands::toolbar()) {
        const Command command = entry.command;
        if (entry.separatorBefore) addSeparator();
        // The images differ in size (the drawn measures, the larger keyboard
        // and folders, the smaller window icons); each button only as large
        // as its own, so that all twenty fit the narrowest window. refresh()
        // sets it with the image.
        QToolButton* button = new OwnIconSizeButton(this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
        button->setText(QString::fromStdString(Commands::title(command, Translations::language())));
        if (Commands::isSubmenu(command)) {
            auto* menu = new QMenu(button);
            connect(menu, &QMenu::aboutToShow, this,
                    [this, command, menu] { CommandWidgets::fillChoices(*menu, command, target_.store()); });
            button->setMenu(menu);
            button->setPopupMode(QToolButton::InstantPopup);
        } else {
            connect(button, &QToolButton::clicked, this, [this, command] {
                // The toolbar always has its window's store.
                if (target_.store()) Commands::perform(command, context());
            });
        }
        addWidget(button);
        buttons_[command] = {button, {}};
    }
    refresh();
}

DocumentToolbar::~DocumentToolbar() = default;

void DocumentToolbar::setStore(std::shared_ptr<ScoreStore> store) { target_.setStore(std::move(store)); }

QToolButton* DocumentToolbar::button(Command command) const {
    const auto found = buttons_.find(command);
    return found != buttons_.end() ? found->second.widget : nullptr;
}

CommandIcon DocumentToolbar::shownIcon(Command command) const {
    const auto found = buttons_.find(command);
    return found != buttons_.end() ? found->second.icon : CommandIcon{};
}

CommandContext DocumentToolbar::context() const { return target_.context(window()); }

void DocumentToolbar::refresh() {
    const bool hasStore = target_.store() != nullptr;
    setEnabled(hasStore);
    const CommandContext current = context();
    const std::string& language = Translations::language();
    for (auto& [command, shown] : buttons_) {
        // The images also before the first store, so that the toolbar has
        // its size from the start.
        CommandIcon icon = Commands::icon(command, current);
        if (icon != shown.icon || shown.widget->icon().isNull()) {
            shown.widget->setIconSize(CommandWidgets::toolbarIconSize(icon));
            shown.widget->setIcon(CommandWidgets::toolbarIcon(icon));
            shown.icon = std::move(icon);
        }
        if (!hasStore) continue;
        shown.widget->setEnabled(Commands::toolbarEnabled(command, current));
        shown.widget->setToolTip(QString::fromStdString(Commands::tooltip(command, current, language)));
    }
}

}  // namespace skerrowin
