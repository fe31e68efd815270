/*
 * Binds the quit command's shortcut in a window to the caller's callback.
 */
#include "ui/shell/QuitShortcut.h"

#include <QAction>
#include <QWidget>

#include "ui/shell/CommandWidgets.h"

namespace skerrowin {

void addQuitShortcut(QWidget& window, std::function<void()> quit) {
    QAction* action = CommandWidgets::addShortcut(window, Command::quit);
    // With the window as context, the connection ends when it is destroyed.
    QObject::connect(action, &QAction::triggered, &window, [quit = std::move(quit)] { quit(); });
}

}  // namespace skerrowin
