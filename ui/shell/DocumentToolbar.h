#pragma once

#include <QToolBar>
#include <QToolButton>
#include <map>
#include <memory>
#include <optional>

#include "app/Commands.h"
#include "store/Observation.h"

namespace skerrowin {

class ScoreStore;

// The document window's toolbar: the commands of the toolbar list with their
// images, tooltips and enabled states read from the store of the tab shown
// and from the open windows, refreshed whenever the store publishes a
// change or a window shows or hides. A button runs its command on that
// store, with modal panels over the toolbar's window. No button takes the
// keyboard. `app` must outlive it.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Button {
        QToolButton* widget;
        CommandIcon icon;
    };

    CommandContext context() const;

    AppModel& app_;
    CommandServices services_;
    std::shared_ptr<ScoreStore> store_;
    Subscription subscription_;
    std::map<Command, Button> buttons_;
    // The windows' shows and hides come in bursts: one refresh after them.
    CoalescedCall refreshLater_{[this] { refresh(); }};
};

}  // namespace skerrowin
