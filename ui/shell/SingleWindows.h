#pragma once

#include "app/AppModel.h"
#include "ui/dialogs/DialogServices.h"
#include "ui/shell/WindowRegistry.h"

namespace skerrowin::SingleWindows {

// What the registry puts into the single windows: the new-tune, help,
// what's-new and about windows of this folder, and the playback window and
// keyboard palette, which follow the active store. The floating ones move
// onto the active document window's screen once shown. `app` must outlive
// every window.
WindowRegistry::Contents contents(AppModel& app, DialogServices services);

}  // namespace skerrowin::SingleWindows
