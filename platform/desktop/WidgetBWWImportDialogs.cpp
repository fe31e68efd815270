#include "platform/desktop/WidgetBWWImportDialogs.h"

#include "model/Translations.h"
#include "platform/desktop/WidgetDialogs.h"

namespace skerrowin::platform {

std::optional<QString> WidgetBWWImportDialogs::chooseBWWFile() {
    // File systems here tell letter case apart, and BWW files come from
    // systems that do not: both spellings of the extension are offered.
    return WidgetDialogs::chooseOpenPath(parent_,
                                         QString::fromStdString(Translations::translate("Importa BWW…")),
                                         QStringLiteral("BWW (*.bww *.BWW)"));
}

void WidgetBWWImportDialogs::showAlert(const QString& message, const QString& informative) {
    WidgetDialogs::showWarning(parent_, message, informative);
}

}  // namespace skerrowin::platform
