#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWindow;

// What the desktop knows of how the program's windows stack and where the
// keyboard is, as the levels of ui/shell's WindowLevels ask for it. On X11
// with a live connection; elsewhere (offscreen, minimal, Wayland) nothing is
// known: no window manager, no order, no changes, no keyboard.
namespace skerrowin::platform::X11Stacking {

// Whether a window manager that follows the EWMH runs: it keeps the
// windows' levels and moves the focus.
bool windowManagerRuns();
// The program's top-level windows as the window manager stacks them
// (_NET_CLIENT_LIST_STACKING), the topmost first; empty without one.
std::vector<QWindow*> topFirst();
// Calls `changed` on the next turn of the event loop (once for any number
// of changes meanwhile) whenever the window manager restacks windows or
// moves the keyboard, until the object returned is deleted; null where
// nothing can be watched.
std::unique_ptr<QObject> watch(std::function<void()> changed);
// Whether the X server's input focus is on no window now (none, the root or
// wherever the pointer is) or on one of the window manager's own, after
// every request the program made before; nothing where that is not known.
std::optional<bool> keyboardLost();

}  // namespace skerrowin::platform::X11Stacking
