/*
 * Turns Italian interface texts into QStrings through the translation table, and fills a count
 * into the translated format in one left-to-right scan.
 */
#include "ui/dialogs/DialogTexts.h"

#include "model/Translations.h"

namespace skerrowin::DialogTexts {

QString translated(std::string_view italian) {
    return QString::fromStdString(Translations::translate(italian));
}

QString countLabel(std::string_view italianFormat, std::int64_t count) {
    const QString format = translated(italianFormat);
    const QString number = QString::number(count);
    QString label;
    for (qsizetype k = 0; k < format.size(); ++k) {
        // With count 5, "%lld%%" gives "5%": k skips three characters here and the loop's own step
        // the fourth. Near the end mid returns a shorter text, so a lone "%" there is copied as it
        // is.
        if (format.mid(k, 4) == QLatin1String("%lld")) {
            label += number;
            k += 3;
        } else if (format.mid(k, 2) == QLatin1String("%%")) {
            label += QLatin1Char('%');
            k += 1;
        } else {
            label += format[k];
        }
    }
    return label;
}

}  // namespace skerrowin::DialogTexts
