#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class QWindow;

// What the desktop knows of how the program's windows stack, as the levels
// of ui/shell's WindowLevels ask for it. On X11 with a live connection;
// elsewhere (offscreen, minimal, Wayland) nothing is known: no window
// manager, no order, no changes.
namespace skerrowin::platform::X11Stacking {

// Whether a window manager that follows the EWMH runs: it keeps the
// windows' levels and moves the focus.
bool windowManagerRuns();
// The program's top-level windows as the window manager stacks them
// (_NET_CLIENT_LIST_STACKING), the topmost first; empty without one.
std::vector<QWindow*> topFirst();
// Calls `changed` on the next turn of the event loop (once for any number
// of changes meanwhile) whenever the window manager restacks windows, until
// the object returned is deleted; null where nothing can be watched.
std::unique_ptr<QObject> watch(std::function<void()> changed);

}  // namespace skerrowin::platform::X11Stacking
