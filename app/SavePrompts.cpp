// The save prompt, the quit confirmation and the language change.
#include "app/AppModel.h"
#include "app/DocTabs.h"
#include "app/Titles.h"
#include "model/Translations.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

using Titles::translated;

// The values are positions in the button list of savePrompt, and askSave compares the chosen
// position with them. The enumerators and the buttons must keep the same order.
enum SaveButton { save, dontSave, cancel };

Alert savePrompt(const QString& name) {
    Alert alert;
    alert.message = Titles::withName(translated("Vuoi salvare le modifiche a “%@”?"), name);
    alert.informative = translated("Se non salvi, le modifiche andranno perse.");
    alert.buttons = {translated("Salva…"), translated("Non salvare"), translated("Annulla")};
    alert.defaultButton = save;
    alert.destructiveButton = dontSave;
    alert.cancelButton = cancel;
    return alert;
}

Alert restartPrompt() {
    Alert alert;
    alert.message = translated("Per cambiare lingua è necessario riavviare Skerrowin.");
    alert.informative = translated("Vuoi riavviare ora?");
    alert.buttons = {translated("Riavvia"), translated("Annulla")};
    alert.defaultButton = 0;
    alert.cancelButton = 1;
    return alert;
}

}  // namespace

bool AppModel::askSave(ScoreStore& store) {
    const Alert alert = savePrompt(Titles::documentName(store.score().title));
    DocumentWindowLink* window = windowOf(store);
    // A store that no window shows gives the alert no parent. An empty answer equals neither
    // button below, so it counts as a cancel.
    const std::optional<int> answer =
        services_.alerts->choose(window != nullptr ? window->widget() : nullptr, alert);
    if (answer == save) {
        // The save panel runs only when writing to the current file fails. Even after a successful
        // save the caller may go on only if the store is no longer dirty.
        if (store.writeToCurrentFile() || store.runSavePanel()) return !store.isDirty();
        return false;
    }
    return answer == dontSave;
}

bool AppModel::confirmQuit() {
    // The language change sets this after its own prompts, so the quit that follows doesn't ask
    // again.
    if (quitConfirmed) return true;
    for (const std::shared_ptr<ScoreStore>& store : liveStores()) {
        if (!store->isDirty()) continue;
        for (const auto& entry : hosts_) {
            const std::shared_ptr<DocTabs> tabs = entry.lock();
            if (!tabs || !tabs->contains(*store)) continue;
            // The tune's tab is selected before its window comes forward, so the user sees the
            // tune the prompt is about. Hosts that have expired are skipped.
            tabs->setCurrent(*store);
            break;
        }
        bringToFront(*store);
        if (!askSave(*store)) return false;
    }
    return true;
}

bool AppModel::beginQuit() {
    quitting_ = true;
    // Files taken before the quit began may still wait (behind the prompts,
    // say): the quit stops for them rather than end with them unopened.
    if (confirmQuit() && pendingFiles.empty()) return true;
    quitting_ = false;
    flushPendingFiles();
    return false;
}

void AppModel::requestQuit() {
    if (beginQuit()) services_.host->quit();
}

void AppModel::requestLanguageChange(const std::string& code) {
    if (code == Translations::language() || (code != "it" && code != "en")) return;
    if (services_.alerts->choose(windows().alertParent(Scene::setup), restartPrompt()) != 0) return;
    if (!beginQuit()) return;
    // The setting is written only once the quit is agreed, so a cancelled save prompt leaves the
    // language unchanged.
    services_.settings->setValue(QStringLiteral("language"), QString::fromStdString(code));
    services_.relauncher->relaunch();
    quitConfirmed = true;
    services_.host->quit();
}

}  // namespace skerrowin
