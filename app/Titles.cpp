/*
 * Turns a tune's free text into what the shell displays, with a fallback for untitled tunes and
 * care for the marks that Qt or a format would interpret.
 */
#include "app/Titles.h"

#include "model/Translations.h"

namespace skerrowin {

QString Titles::translated(std::string_view italian) {
    return QString::fromStdString(Translations::translate(italian));
}

QString Titles::documentName(const std::string& title) {
    if (title.empty() || title == "Senza titolo" || title == "Untitled") return translated("Documento");
    return QString::fromStdString(title);
}

QString Titles::windowTitle(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return shown;
}

QString Titles::withName(const QString& format, const QString& name) {
    const QString placeholder = QStringLiteral("%@");
    QString result;
    qsizetype from = 0;
    // The search goes on in `format`, never in the result, so "Salvare %@?" with the name "A%@"
    // gives "Salvare A%@?".
    for (qsizetype at = format.indexOf(placeholder); at >= 0; at = format.indexOf(placeholder, from)) {
        result += format.mid(from, at - from) + name;
        from = at + placeholder.size();
    }
    return result + format.mid(from);
}

}  // namespace skerrowin
