#include "ui/shell/QuitShortcut.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace skerrowin {

void addQuitShortcut(QWidget& window, std::function<void()> quit) {
    auto* action = new QAction(&window);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window, [quit = std::move(quit)] { quit(); });
    window.addAction(action);
}

}  // namespace skerrowin
