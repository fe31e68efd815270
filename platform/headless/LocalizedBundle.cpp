#include "platform/headless/LocalizedBundle.h"

#include <QCoreApplication>

#include "model/Translations.h"

namespace skerrowin::platform {

QString LocalizedBundle::translate(const char*, const char* sourceText, const char*, int) const {
    // Qt may ask for a text while the language is being settled (the error
    // of a settings read); that text stays as it is.
    if (sourceText == nullptr || Translations::settlingLanguage() || Translations::language() != "en")
        return {};
    const auto& table = Translations::en();
    const auto found = table.find(sourceText);
    if (found == table.end()) return {};
    return QString::fromStdString(found->second);
}

void LocalizedBundle::install(QCoreApplication& application) {
    QCoreApplication::installTranslator(new LocalizedBundle(&application));
}

}  // namespace skerrowin::platform
