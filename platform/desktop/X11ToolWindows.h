#pragma once

class QWindow;

namespace skerrowin::platform {

// On X11: tells the window manager and the taskbar that `window` is a tool
// window of its transient parent (WM_TRANSIENT_FOR, which Qt writes itself
// only when it maps a window) and keeps it off the taskbar when `offTaskbar`
// (_NET_WM_STATE_SKIP_TASKBAR), or puts it back. An unmapped window gets the
// properties it will be mapped with; a mapped one is changed as the EWMH
// asks, through the window manager when one runs. Nothing on other platforms
// (offscreen, Wayland).
void markToolWindow(QWindow& window, bool offTaskbar);

}  // namespace skerrowin::platform
