/*
 * Passes reads and writes of print margins straight to Settings, with the key unchanged and
 * nothing cached in between.
 */
#include "platform/headless/UserPrintMarginSettings.h"

#include "platform/headless/Settings.h"

namespace skerrowin::platform {

QVariant UserPrintMarginSettings::value(const QString& key) const { return Settings::value(key); }

void UserPrintMarginSettings::setValue(const QString& key, const QVariant& value) {
    Settings::setValue(key, value);
}

}  // namespace skerrowin::platform
