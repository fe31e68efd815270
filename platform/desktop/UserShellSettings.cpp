/*
 * Forwards each key and value unchanged to Settings, keeping no state here.
 */
#include "platform/desktop/UserShellSettings.h"

#include "platform/headless/Settings.h"

namespace skerrowin::platform {

void UserShellSettings::setValue(const QString& key, const QString& value) { Settings::setValue(key, value); }

}  // namespace skerrowin::platform
