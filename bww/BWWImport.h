#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/StoreServices.h"

namespace skerrowin {

class ScoreStore;

// What the BWW import command asks of the user, behind one interface so that
// the command runs without windows in the tests; the application's is
// platform/WidgetBWWImportDialogs. Every call is modal: it returns once the
// user has answered.
class BWWImportDialogs {
public:
    virtual ~BWWImportDialogs() = default;

    // An open panel for one existing file whose name ends in ".bww". The
    // chosen path, or nothing when the user cancels.
    virtual std::optional<QString> chooseBWWFile() = 0;

    // A modal alert with a message and an informative text (may be empty),
    // both shown as plain text, and one default button.
    virtual void showAlert(const QString& message, const QString& informative) = 0;
};

// Shows stores that each hold one imported tune as open documents (tabs of a
// document window), in their order, taking them over. The application model
// provides it, and opens them as one batch.
using OpenImportedDocuments = std::function<void(std::vector<std::unique_ptr<ScoreStore>>)>;

namespace BWWImporter {

// The informative text of the alert after an import that skipped items:
// "Non sono stati importati: " in `language`, then each item as its text,
// " ×" and its count, in ascending byte order of the texts, joined by ", ".
std::string notImportedText(const std::map<std::string, std::int64_t>& ignored, std::string_view language);

// The import command of the File menu and the new-tune window: the user
// chooses a BWW file, which is read, decoded and parsed; every tune found is
// adopted by a new store (made with `services`), and the stores are handed
// to `open` together, in file order, as unsaved documents. An alert then lists the items not imported;
// a file without tunes gives an alert instead and opens nothing. True when at
// least one tune was opened; false when the user cancelled, the file could
// not be read or it held no tune. Texts and reasons in the interface language.
bool chooseAndImport(BWWImportDialogs& dialogs, const OpenImportedDocuments& open,
                     const StoreServices& services = {});
// The same with the texts and reasons in `language` ("it" or "en").
bool chooseAndImport(BWWImportDialogs& dialogs, const OpenImportedDocuments& open,
                     const StoreServices& services, std::string_view language);

}  // namespace BWWImporter

}  // namespace skerrowin
