/*
 * Creates new service objects on each call, so stores built from separate calls share none of the
 * four set here; anything else in StoreServices keeps its default.
 */
#include "script/HeadlessStore.h"

#include <memory>

#include "store/HeadlessPrompts.h"
#include "store/ManualScheduler.h"

namespace skerrowin {

StoreServices headlessServices() {
    StoreServices services;
    services.scheduler = std::make_shared<ManualScheduler>();
    services.beep = std::make_shared<CountingBeep>();
    services.dialogs = std::make_shared<HeadlessDocumentDialogs>();
    services.clipboard = std::make_shared<InMemoryClipboard>();
    return services;
}

}  // namespace skerrowin
