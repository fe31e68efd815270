#pragma once

#include "store/StoreServices.h"

namespace skerrowin {

// The services of a store that a command-line mode drives: a clock that
// nobody advances, a counted beep, a save panel that cancels, a clipboard of
// the store's own and no sound.
StoreServices headlessServices();

}  // namespace skerrowin
