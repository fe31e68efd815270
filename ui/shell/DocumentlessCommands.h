#pragma once

#include <functional>
#include <map>

#include "app/Commands.h"

class QWidget;

namespace skerrowin::DocumentlessCommands {

// The commands a window carries out in its own way, in place of the table's.
using Own = std::map<Command, std::function<void()>>;

// Gives a window without a document (the new-tune, help and what's-new
// windows) the keys of the commands that need none (new tune, open, the
// guide, quit), taking them over from the window's own actions on the same
// keys. `own` replaces a command's action in this window. `app` must outlive
// the window.
void install(QWidget& window, AppModel& app, CommandServices services, Own own = {});

}  // namespace skerrowin::DocumentlessCommands
