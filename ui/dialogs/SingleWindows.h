#pragma once

#include "app/AppModel.h"
#include "app/WindowRegistry.h"
#include "ui/dialogs/DialogServices.h"

namespace skerrowin::SingleWindows {

// What the registry puts into the single windows this folder provides: the
// new-tune, help, what's-new and about windows. The playback and keys
// windows are left as they are made. `app` must outlive every window.
WindowRegistry::Contents contents(AppModel& app, DialogServices services);

}  // namespace skerrowin::SingleWindows
