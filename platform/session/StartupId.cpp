/*
 * Moves a start's two ids between the process environment and the string-keyed map that travels
 * with D-Bus calls. Writing and reading the map share the same two key functions, so what
 * platformData packs, startupIdOf gets back, an empty id as a missing key.
 */
#include "platform/session/StartupId.h"

#include <QMetaType>

namespace skerrowin::platform {

namespace {

QString desktopStartupIdKey() { return QStringLiteral("desktop-startup-id"); }
QString activationTokenKey() { return QStringLiteral("activation-token"); }

// The type is checked because toString would also turn a number into text; a missing key yields an
// invalid variant, which fails the same check.
QString text(const QVariantMap& data, const QString& key) {
    const QVariant value = data.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

}  // namespace

StartupId startupIdFromEnvironment() {
    return {qEnvironmentVariable("DESKTOP_STARTUP_ID"), qEnvironmentVariable("XDG_ACTIVATION_TOKEN")};
}

void restoreToEnvironment(const StartupId& startup) {
    const auto restore = [](const char* variable, const QString& value) {
        // Unset rather than set empty, so the next program inherits no stale id.
        if (value.isEmpty())
            qunsetenv(variable);
        else
            qputenv(variable, value.toLocal8Bit());
    };
    restore("DESKTOP_STARTUP_ID", startup.desktopStartupId);
    restore("XDG_ACTIVATION_TOKEN", startup.activationToken);
}

QVariantMap platformData(const StartupId& startup) {
    QVariantMap data;
    if (!startup.desktopStartupId.isEmpty()) data.insert(desktopStartupIdKey(), startup.desktopStartupId);
    if (!startup.activationToken.isEmpty()) data.insert(activationTokenKey(), startup.activationToken);
    return data;
}

StartupId startupIdOf(const QVariantMap& platformData) {
    return {text(platformData, desktopStartupIdKey()), text(platformData, activationTokenKey())};
}

}  // namespace skerrowin::platform
