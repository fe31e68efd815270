/*
 * Carries out the menu commands on the application model and the focused store. perform() first
 * asks MenuModel whether the command is enabled, then tries the commands that need no store, and
 * only then goes on to the store commands, which pass what they don't handle to the page commands.
 * A command that none of the three switches handles ends without effect. The font, style and
 * notation-size setters stay outside this chain and need only a store that is not null.
 */
#include "app/MenuActions.h"

#include "app/AppModel.h"
#include "engraving/Exporter.h"
#include "store/EditDialogValues.h"
#include "store/ScoreStore.h"

namespace skerrowin::MenuActions {

using C = MenuCommand;

namespace {

void openFile(AppModel& app, QWidget* parent) {
    const std::optional<QString> path = app.services().panels->chooseDocument(parent);
    if (!path) return;
    std::shared_ptr<ScoreStore> store = app.makeStore();
    // A file that cannot be read opens nothing and says nothing.
    if (store->load(*path)) app.open(std::move(store));
}

void importBWW(AppModel& app, const MenuServices& services, QWidget* parent) {
    if (!services.bwwDialogs) return;
    // The dialogs stay owned here until the import call returns, because the importer is given
    // only a reference to them.
    const std::unique_ptr<BWWImportDialogs> dialogs = services.bwwDialogs(parent);
    BWWImporter::chooseAndImport(
        *dialogs, [&app](std::unique_ptr<ScoreStore> store) { app.open(std::move(store)); },
        app.services().store);
}

void closeFile(AppModel& app, ScoreStore& store) {
    if (!store.hasScore()) return;
    // askSave answers true when the tune was saved or the user chose not to save it, and false on
    // a cancelled prompt or a save that left it dirty. On false the tune stays open, so the
    // discard below never follows a refusal.
    if (store.isDirty() && !app.askSave(store)) return;
    // The window showing the store removes the tab or closes on its own.
    store.discardScore();
}

void save(ScoreStore& store) {
    // Save is enabled for any focused store, even one that holds no tune, so the tune is checked
    // for here.
    if (!store.hasScore()) return;
    // A tune without a file, or a failed write, goes through the save panel.
    if (!store.writeToCurrentFile()) store.runSavePanel();
}

void exportPDF(const ScoreStore& store, const MenuServices& services, QWidget* parent) {
    if (!services.exportDialogs) return;
    // The dialogs are a temporary that lives to the end of this full expression, so the reference
    // stays valid for the whole call.
    Exporter::savePDF(store.score(), *services.exportDialogs(parent));
}

void print(const ScoreStore& store, const MenuServices& services, QWidget* parent) {
    if (!services.exportDialogs || !services.printMargins) return;
    Exporter::print(store.score(), *services.exportDialogs(parent), *services.printMargins);
}

// Opens the window when it is not shown, closes it when it is.
void toggleWindow(AppModel& app, Scene scene) {
    // The state is asked of the windows at the moment of the command, not taken from a menu label
    // that may be older.
    if (app.windows().isShown(scene))
        app.windows().dismiss(scene);
    else
        app.windows().show(scene);
}

// The commands that need no store.
bool performWindowCommand(MenuCommand command, AppModel& app, const MenuServices& services, QWidget* parent) {
    switch (command) {
        case C::newTune:
            app.windows().show(Scene::setup);
            return true;
        case C::openFile:
            openFile(app, parent);
            return true;
        case C::importBWW:
            importBWW(app, services, parent);
            return true;
        case C::quit:
            app.requestQuit();
            return true;
        case C::toolsPanel:
            // The panel commands flip the model's flag. MenuModel::checked shows the same flag as
            // the item's check mark.
            app.setPaletteVisible(!app.paletteVisible());
            return true;
        case C::valuesPanel:
            app.setValuesVisible(!app.valuesVisible());
            return true;
        case C::barlinesPanel:
            app.setBarlinesVisible(!app.barlinesVisible());
            return true;
        case C::keysWindow:
            toggleWindow(app, Scene::keys);
            return true;
        case C::setupWindow:
            toggleWindow(app, Scene::setup);
            return true;
        case C::playbackWindow:
            toggleWindow(app, Scene::playback);
            return true;
        case C::guide:
            app.windows().show(Scene::help);
            return true;
        case C::about:
            app.windows().show(Scene::about);
            return true;
        default:
            // False means "not a window command" and lets perform() go on to the store. A case
            // added above must return true, or its command would be passed on as well.
            return false;
    }
}

// The commands of the page settings and dialogs of the Tools menu.
void performPageCommand(MenuCommand command, ScoreStore& store) {
    switch (command) {
        case C::addMeasure:
            store.requestAddMeasure();
            break;
        case C::addSystem:
            store.requestAddLine();
            break;
        case C::addPickup:
            store.dialogs.showPickup = true;
            break;
        case C::measuresPerSystem:
            store.dialogs.showArrange = true;
            break;
        case C::staffSpacing:
            // The dialog's value is filled with the present gap before the flag that shows the
            // dialog is raised, so whoever reacts to the flag finds the current number. The top
            // margin below keeps the same order.
            store.dialogs.spacingValue = store.score().systemGap;
            store.dialogs.showSpacing = true;
            break;
        case C::topMargin:
            store.dialogs.topMarginValue = store.score().topOffset;
            store.dialogs.showTopMargin = true;
            break;
        case C::orientation:
            // One item serves both directions: a portrait page becomes landscape and a landscape
            // page portrait. MenuModel::label names the result beforehand.
            store.setLandscape(!store.score().landscape);
            break;
        default:
            break;
    }
}

void performStoreCommand(MenuCommand command, AppModel& app, ScoreStore& store, const MenuServices& services,
                         QWidget* parent) {
    switch (command) {
        case C::closeFile:
            return closeFile(app, store);
        case C::save:
            return save(store);
        case C::saveAs:
            // This goes to the panel even when the tune already has a file, whereas save() tries
            // that file first.
            if (store.hasScore()) store.runSavePanel();
            return;
        // Some commands appear in two menus under separate values, such as this one and its twin
        // in Tools. Both values have to lead to the same call here.
        case C::exportPDF:
        case C::toolsExportPDF:
            return exportPDF(store, services, parent);
        case C::printMargins:
            store.dialogs.showPrintMargins = true;
            return;
        case C::print:
            return print(store, services, parent);
        case C::undo:
        case C::toolsUndo:
            return store.undo();
        case C::cut:
            return store.cutMeasures();
        case C::copy:
        case C::copyMeasures:
            return store.copyMeasures();
        case C::paste:
        case C::pasteMeasures:
            return store.pasteMeasures();
        default:
            return performPageCommand(command, store);
    }
}

}  // namespace

void perform(MenuCommand command, AppModel& app, const std::shared_ptr<ScoreStore>& store,
             const MenuServices& services, QWidget* parent) {
    // The context is built anew for this call, so the answer reflects the present selection and
    // windows. The store may be null: enabled() then refuses the commands that act on a store and
    // still lets the window commands through.
    if (!MenuModel::enabled(command, MenuContext::of(app, store.get()))) return;
    if (performWindowCommand(command, app, services, parent)) return;
    // Held for the whole command: closing may drop the window's hold on it.
    if (const std::shared_ptr<ScoreStore> held = store)
        performStoreCommand(command, app, *held, services, parent);
}

void setFont(const std::shared_ptr<ScoreStore>& store, const std::optional<std::string>& family) {
    if (store) store->setTextFont(family);
}

void setTextStyle(const std::shared_ptr<ScoreStore>& store, const TextStyleChange& change) {
    if (store) store->setTextStyle(change);
}

void setNotationSize(const std::shared_ptr<ScoreStore>& store, int percent) {
    if (store) store->setZoom(MenuModel::zoomOf(percent));
}

}  // namespace skerrowin::MenuActions
