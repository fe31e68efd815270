#pragma once

#include "app/AppModel.h"
#include "app/Commands.h"
#include "ui/shell/WindowRegistry.h"

namespace skerrowin::SingleWindows {

// What the registry puts into the single windows: the new-tune, help,
// what's-new and about windows of this folder, and the playback window and
// keyboard palette, which follow the active store. The new-tune, help and
// what's-new windows also take the keys of the commands that need no
// document; in the new-tune window the open key does what its Open button
// does. `app` must outlive every window.
WindowRegistry::Contents contents(AppModel& app, CommandServices services);

}  // namespace skerrowin::SingleWindows
