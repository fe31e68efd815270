#pragma once

class QWindow;

namespace skerrowin::platform {

// Tells the desktop that `window` is a tool window of `owner` (null: it
// stands alone) and keeps it off the taskbar when `offTaskbar`, or puts it
// back. Does the whole job where the platform is X11 with a live connection:
// a window about to be mapped is mapped transient for its owner (Qt writes
// WM_TRANSIENT_FOR from the transient parent, which is taken back once the
// window is mapped: kept, it would let every modal dialog of the owner
// block the window) and with _NET_WM_STATE_SKIP_TASKBAR; a mapped window is
// changed as the EWMH asks, through the window manager when one runs, by
// its properties when none does. Everywhere else it does nothing: offscreen
// and minimal have no desktop; on Wayland a transient parent becomes the
// toplevel's parent with the same blocking, and no protocol keeps a window
// off a taskbar.
void markToolWindow(QWindow& window, const QWindow* owner, bool offTaskbar);

}  // namespace skerrowin::platform
