#pragma once

#include <functional>
#include <memory>

#include "playback/AudioOutput.h"
#include "store/Clipboard.h"
#include "store/Scheduler.h"
#include "store/StorePrompts.h"

namespace skerrowin {

// What a ScoreStore needs of the platform, given at construction. Several
// stores (the tabs of a window) may share one of each. A missing service is
// replaced by its headless form: a ManualScheduler that nobody advances (the
// status message then stays), a CountingBeep, a HeadlessDocumentDialogs that
// cancels every save panel, the clipboard of this process
// (InMemoryClipboard::processClipboard) and silence.
struct StoreServices {
    std::shared_ptr<Scheduler> scheduler;
    std::shared_ptr<SystemBeep> beep;
    std::shared_ptr<DocumentDialogs> dialogs;
    std::shared_ptr<Clipboard> clipboard;
    // Makes the output of the store's player, once, when the store is made;
    // a null result means silence.
    std::function<std::unique_ptr<AudioOutput>()> audioOutput;
};

}  // namespace skerrowin
