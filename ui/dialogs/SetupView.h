#pragma once

#include <QWidget>

#include "app/AppModel.h"
#include "app/Commands.h"
#include "app/DeferredSteps.h"

namespace skerrowin {

class SetupForm;
class SetupSidebar;
class SetupThumbnail;

// The new-tune window's content: sidebar, form and preview side by side.
// Create hands its tune to the application model (which shows it in a
// document window); Open and Import are the menu's commands. Each then
// closes the new-tune window, found by its identity in the registry, never
// by title: a document whose tune is titled "Nuovo brano" stays open. Return
// creates, Escape cancels. `app` must outlive the view.
class SetupView final : public QWidget {
public:
    SetupView(AppModel& app, CommandServices services, QWidget* parent = nullptr);

    // The buttons' actions.
    // A new tune from the form, unless the form holds a count or time that
    // is refused: then nothing is made, the refused field takes the keyboard
    // and the window stays.
    void create();
    // A document chosen in the open panel; one that cannot be read changes
    // nothing and the window stays.
    void openFile();
    // The tunes of a BWW file; the window stays when none was imported.
    void importBWW();
    void cancel();

    SetupForm& form() { return *form_; }
    SetupSidebar& sidebar() { return *sidebar_; }
    SetupThumbnail& thumbnail() { return *thumbnail_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Closes the new-tune window once the current work is done.
    void closeSetup();
    // What the open and import commands act with: no store, this window's
    // panels.
    CommandContext commandContext();

    AppModel& app_;
    CommandServices services_;
    SetupSidebar* sidebar_ = nullptr;
    SetupForm* form_ = nullptr;
    SetupThumbnail* thumbnail_ = nullptr;
    DeferredSteps deferred_;
    // Set once the window is to close: a second Return pressed before it
    // has gone makes no second tune.
    bool closing_ = false;
};

}  // namespace skerrowin
