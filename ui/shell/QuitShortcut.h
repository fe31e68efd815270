#pragma once

#include <functional>

class QWidget;

namespace skerrowin {

// Gives `window` the quit command on its keys (the command table's, Ctrl+Q),
// active while the window is the active one: the windows without a menu
// bar. The document windows' File menu lists the same command.
void addQuitShortcut(QWidget& window, std::function<void()> quit);

}  // namespace skerrowin
