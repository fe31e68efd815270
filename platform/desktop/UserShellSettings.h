#pragma once

#include "app/ShellServices.h"

namespace skerrowin::platform {

// The shell's settings in the user settings file (Settings), synced at once.
class UserShellSettings final : public ShellSettings {
public:
    void setValue(const QString& key, const QString& value) override;
};

}  // namespace skerrowin::platform
