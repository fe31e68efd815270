/*
 * Passes each key and value on to Settings unchanged, keeping no copy.
 */
#include "platform/shell/UserShellSettings.h"

#include "platform/Settings.h"

namespace skerrowin::platform {

void UserShellSettings::setValue(const QString& key, const QString& value) { Settings::setValue(key, value); }

}  // namespace skerrowin::platform
