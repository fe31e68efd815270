#pragma once

#include <QString>
#include <QVariantMap>

namespace skerrowin::platform {

// The desktop's proof that the user asked for a start, which lets the
// program that comes forward for it take the focus: the X11 startup
// notification id (DESKTOP_STARTUP_ID, "<unique>_TIME<server time>") and the
// Wayland activation token (XDG_ACTIVATION_TOKEN). Either may be empty.
struct StartupId {
    QString desktopStartupId;
    QString activationToken;

    friend bool operator==(const StartupId&, const StartupId&) = default;
};

// The ids this process was started with. Read before Qt's GUI application
// exists: its X11 platform takes DESKTOP_STARTUP_ID out of the environment.
StartupId startupIdFromEnvironment();
// Puts the ids back into the environment, for the program this process
// replaces itself with: Qt's platform has taken them out.
void restoreToEnvironment(const StartupId& startup);

// The platform data of org.freedesktop.Application's calls: the id under
// "desktop-startup-id", the token under "activation-token", each only when
// it is not empty.
QVariantMap platformData(const StartupId& startup);
// The ids that platform data carries; a key missing or holding anything but
// a string gives an empty one.
StartupId startupIdOf(const QVariantMap& platformData);

}  // namespace skerrowin::platform
