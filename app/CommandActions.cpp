/*
 * Runs the document commands as free functions that keep no state of their own and take everything
 * from the CommandContext passed in. Opening and importing hand their result to the application
 * model, which decides on windows and tabs. The other commands work on the context's store, and
 * return early when it is null. Panels and dialogs are made afresh for a call from the context's
 * parent, while the two spacing commands only fill in the store's dialog values.
 */
#include "app/CommandActions.h"

#include <iterator>
#include <vector>

#include "app/AppModel.h"
#include "engraving/Exporter.h"
#include "store/EditDialogValues.h"
#include "store/ScoreStore.h"

namespace skerrowin::CommandActions {

bool openFile(const CommandContext& context) {
    AppModel& app = context.app;
    const std::optional<QString> path = app.services().panels->chooseDocument(context.parent);
    // A panel that gave no path ends here with false, before the path is read.
    return path && app.openFiles({*path});
}

void closeFile(const CommandContext& context) {
    // Held for the whole command: discarding may drop the window's hold on it.
    const std::shared_ptr<ScoreStore> store = context.store;
    if (!store || !store->hasScore()) return;
    // askSave() does not look at the dirty flag, so it is tested first: an unchanged tune closes
    // without a prompt. A cancelled or failed save keeps the tune.
    if (store->isDirty() && !context.app.askSave(*store)) return;
    store->discardScore();
}

bool importBWW(const CommandContext& context) {
    if (!context.services.bwwDialogs) return false;
    AppModel& app = context.app;
    const std::unique_ptr<BWWImportDialogs> dialogs = context.services.bwwDialogs(context.parent);
    return BWWImporter::chooseAndImport(
        *dialogs,
        [&app](std::vector<std::unique_ptr<ScoreStore>> stores) {
            // The importer gives up sole ownership and openAll() needs shared pointers, so the
            // stores are moved across, in order, and shown as one batch.
            app.openAll(std::vector<std::shared_ptr<ScoreStore>>(std::make_move_iterator(stores.begin()),
                                                                 std::make_move_iterator(stores.end())));
        },
        app.services().store);
}

void save(const CommandContext& context) {
    ScoreStore* store = context.store.get();
    if (store == nullptr || !store->hasScore()) return;
    if (!store->writeToCurrentFile()) store->runSavePanel();
}

void saveAs(const CommandContext& context) {
    if (context.store && context.store->hasScore()) context.store->runSavePanel();
}

void exportPDF(const CommandContext& context) {
    if (!context.store || !context.services.exportDialogs) return;
    // The dialogs exist only as a temporary, which lasts until savePDF() has returned.
    Exporter::savePDF(context.store->score(), *context.services.exportDialogs(context.parent));
}

void print(const CommandContext& context) {
    const CommandServices& services = context.services;
    if (!context.store || !services.exportDialogs || !services.printMargins) return;
    Exporter::print(context.store->score(), *services.exportDialogs(context.parent), *services.printMargins);
}

void staffSpacing(const CommandContext& context) {
    if (!context.store) return;
    ScoreStore& store = *context.store;
    // The score's present gap goes in before the flag that shows the dialog.
    store.dialogs.spacingValue = store.score().systemGap;
    store.dialogs.showSpacing = true;
}

void topMargin(const CommandContext& context) {
    if (!context.store) return;
    ScoreStore& store = *context.store;
    store.dialogs.topMarginValue = store.score().topOffset;
    store.dialogs.showTopMargin = true;
}

}  // namespace skerrowin::CommandActions
