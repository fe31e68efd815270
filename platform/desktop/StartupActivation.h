#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace skerrowin::platform {

// Lets `window`, which the program has just brought forward for another
// start of it, take the focus with that start's proof of the user's action
// (platform/session's StartupId), so that the desktop does not refuse it as
// a window stealing the focus. On X11 (the xcb platform with a connection):
// the startup notification id becomes the window's _NET_STARTUP_ID, and the
// window manager is asked, as by an application, to activate the window at
// the id's time. On Wayland: the window is activated again with the
// activation token, which Qt's Wayland platform hands the compositor.
// Nothing elsewhere (offscreen, minimal), nor for an empty id.
void activateForStartup(QWidget& window, const QString& desktopStartupId, const QString& activationToken);

// Ends the launch feedback (a launcher's busy cursor) of another start of the
// program, whose work this program took over: on X11 the startup
// notification's "remove" message for `desktopStartupId`, which that start
// would have sent once its own window showed. Nothing elsewhere (a Wayland
// compositor ends it with the token's activation), nor for an empty id.
void completeLaunch(const QString& desktopStartupId);

// The startup notification message that ends the launch of
// `desktopStartupId`: "remove: ID=" and the id, quoted where it holds a
// space, a quote or a backslash (each of those two then escaped).
QByteArray removeMessage(const QString& desktopStartupId);

// The X server time at which the user asked for the start: the decimal
// number that follows the last "_TIME" of a startup notification id and ends
// it; nothing when there is none or it does not fit 32 bits.
std::optional<std::uint32_t> startupTime(const QString& desktopStartupId);

}  // namespace skerrowin::platform
