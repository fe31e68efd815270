#pragma once

#include <QToolBar>
#include <QToolButton>
#include <map>
#include <memory>
#include <optional>

#include "app/Commands.h"
#include "ui/shell/CommandTarget.h"

namespace skerrowin {

class ScoreStore;

// The document window's toolbar: the commands of the toolbar list with their
// images, tooltips and enabled states read from the store of the tab shown
// and from the application model, refreshed on the turn of the event loop
// after that store, its clipboard or the model published a change
// (Commands::observe), and at once when the store is replaced. A button
// runs its command on that store, with modal panels over the toolbar's
// window. No button takes the keyboard. Each image shows at its own size
// (CommandWidgets::toolbarIconSize): the drawn measures at 34 × 24, the
// symbols by the text size of their command. `app` must outlive it.
class DocumentToolbar final : public QToolBar {
public:
    DocumentToolbar(AppModel& app, CommandServices services, QWidget* parent = nullptr);
    ~DocumentToolbar() override;

    void setStore(std::shared_ptr<ScoreStore> store);
    // The button of a command of the toolbar list; null for any other.
    QToolButton* button(Command command) const;
    // The image a button shows now, as last refreshed.
    CommandIcon shownIcon(Command command) const;
    void refresh();

private:
    struct Button {
        QToolButton* widget;
        CommandIcon icon;
    };

    CommandContext context() const;

    CommandTarget target_;
    std::map<Command, Button> buttons_;
};

}  // namespace skerrowin
