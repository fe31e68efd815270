#pragma once

class QWindow;

namespace skerrowin::platform {

// On X11: tells the window manager and the taskbar that `window` is a tool
// window of `owner` (WM_TRANSIENT_FOR; without an owner the client leader,
// as Qt writes it) and keeps it off the taskbar when `offTaskbar`
// (_NET_WM_STATE_SKIP_TASKBAR), or puts it back. An unmapped window gets the
// state it will be mapped with (Qt writes WM_TRANSIENT_FOR itself when it
// maps a window, from its transient parent); a mapped one is changed as the
// EWMH asks, through the window manager when one runs. Nothing on other
// platforms (offscreen, Wayland).
void markToolWindow(QWindow& window, const QWindow* owner, bool offTaskbar);

}  // namespace skerrowin::platform
