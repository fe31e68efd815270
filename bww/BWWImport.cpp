// The BWW import command: choose a file, read it, open one document per tune
// and say what was left out.

#include "bww/BWWImport.h"

#include "bww/BWWImporter.h"
#include "engraving/UserFiles.h"
#include "model/Translations.h"
#include "store/ScoreStore.h"

namespace skerrowin::BWWImporter {

namespace {

QString translated(std::string_view italian, std::string_view language) {
    return QString::fromStdString(Translations::translate(italian, language));
}

}  // namespace

std::string notImportedText(const std::map<std::string, std::int64_t>& ignored, std::string_view language) {
    std::string text = Translations::translate("Non sono stati importati: ", language);
    bool first = true;
    // The map keeps its texts in ascending byte order, which for UTF-8 is the
    // order of their characters.
    for (const auto& [item, count] : ignored) {
        if (!first) text += ", ";
        first = false;
        text += item + " \u00D7" + std::to_string(count);
    }
    return text;
}

bool chooseAndImport(BWWImportDialogs& dialogs, const OpenImportedDocuments& open,
                     const StoreServices& services) {
    return chooseAndImport(dialogs, open, services, Translations::language());
}

bool chooseAndImport(BWWImportDialogs& dialogs, const OpenImportedDocuments& open,
                     const StoreServices& services, std::string_view language) {
    const std::optional<QString> path = dialogs.chooseBWWFile();
    if (!path || path->isEmpty()) return false;
    const std::optional<QByteArray> bytes = UserFiles::readWhole(*path);
    if (!bytes) return false;
    BWWResult result = parse(decode(UserFiles::view(*bytes)), language);
    if (result.tunes.empty()) {
        dialogs.showAlert(translated("Nessun brano trovato in questo file", language), QString());
        return false;
    }
    // Each tune moved into its store, so that it is held once; a collection
    // of many tunes opens as one batch.
    std::vector<std::unique_ptr<ScoreStore>> stores;
    stores.reserve(result.tunes.size());
    for (BWWTune& tune : result.tunes) {
        stores.push_back(std::make_unique<ScoreStore>(services));
        stores.back()->loadImported(std::move(tune));
    }
    result.tunes.clear();
    open(std::move(stores));
    // After the documents are open, so that they stand behind the alert.
    if (!result.ignored.empty())
        dialogs.showAlert(translated("Importazione completata, con elementi non riconosciuti", language),
                          QString::fromStdString(notImportedText(result.ignored, language)));
    return true;
}

}  // namespace skerrowin::BWWImporter
