#pragma once

#include <functional>

class QWidget;

namespace skerrowin {

// Gives `window` the quit command on Ctrl+Q, active while the window is the
// active one. The menus list the same command in their File menu.
void addQuitShortcut(QWidget& window, std::function<void()> quit);

}  // namespace skerrowin
