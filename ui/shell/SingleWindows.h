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
// does. The new-tune, playback and keys windows' contents keep the model's
// flags of their windows (setupOpen, playbackOpen, keysOpen). `app` must
// outlive every window.
WindowRegistry::Contents contents(AppModel& app, CommandServices services);

// The window of `app`'s active store, which the single windows open
// against. `app` must outlive the registry's use of it.
WindowRegistry::ActiveWindow activeWindow(AppModel& app);

}  // namespace skerrowin::SingleWindows
