/*
 * Looks a menu title up in a fixed table of Italian and English pairs and gives back the text of
 * the wanted language. The application name is swapped for "%@" before the lookup and put back
 * afterwards, so one pair serves whatever name is passed. The Italian column is searched to its
 * end before the English one, so the order of the pairs matters only where a text occurs twice.
 */
#include "app/StandardMenus.h"

#include <algorithm>

namespace skerrowin::StandardMenus {

const std::vector<std::pair<std::string_view, std::string_view>>& pairs() {
    // "Mostra tutte" must stay above "Mostra tutto": the English "Show All" goes back to whichever
    // stands first.
    static const std::vector<std::pair<std::string_view, std::string_view>> table{
        {"File", "File"},
        {"Modifica", "Edit"},
        {"Vista", "View"},
        {"Finestra", "Window"},
        {"Aiuto", "Help"},
        {"Informazioni su %@", "About %@"},
        {"Servizi", "Services"},
        {"Nascondi %@", "Hide %@"},
        {"Nascondi altre", "Hide Others"},
        {"Mostra tutte", "Show All"},
        {"Mostra tutto", "Show All"},
        {"Esci da %@", "Quit %@"},
        {"Impostazioni…", "Settings…"},
        {"Strumenti di scrittura", "Writing Tools"},
        {"Mostra gli strumenti di scrittura", "Show Writing Tools"},
        {"Correggi", "Proofread"},
        {"Riscrivi", "Rewrite"},
        {"Stile amichevole", "Friendly"},
        {"Stile professionale", "Professional"},
        {"Stile conciso", "Concise"},
        {"Riassumi", "Summarize"},
        {"Crea punti chiave", "Key Points"},
        {"Trasforma in elenco", "List"},
        {"Trasforma in tabella", "Table"},
        {"Scrivi…", "Compose…"},
        {"Inserimento automatico", "AutoFill"},
        {"Contatti…", "Contacts…"},
        {"Password…", "Passwords…"},
        {"Carta di credito…", "Credit Cards…"},
        {"Avvia Dettatura…", "Start Dictation…"},
        {"Emoji e simboli", "Emoji & Symbols"},
        {"Contrai", "Minimize"},
        {"Ridimensiona", "Zoom"},
        {"Porta tutto in primo piano", "Bring All to Front"},
    };
    return table;
}

namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

std::optional<QString> retitled(const QString& title, const QString& name, std::string_view language) {
    QString key = title;
    // An empty name is left out because replacing an empty string would insert "%@" at every
    // position, and no pair would match.
    if (!name.isEmpty()) key.replace(name, QStringLiteral("%@"));
    // Italian first, so that of two pairs sharing an English text ("Show
    // All") the first one wins for an English title.
    const auto& table = pairs();
    auto found =
        std::find_if(table.begin(), table.end(), [&](const auto& pair) { return text(pair.first) == key; });
    if (found == table.end())
        found = std::find_if(table.begin(), table.end(),
                             [&](const auto& pair) { return text(pair.second) == key; });
    if (found == table.end()) return std::nullopt;
    // Every language but exactly "en" gets the Italian text. With the name "Skerrowin" and "en",
    // "Esci da Skerrowin" is looked up as "Esci da %@", finds "Quit %@" and returns "Quit
    // Skerrowin".
    QString result = text(language == "en" ? found->second : found->first);
    result.replace(QStringLiteral("%@"), name);
    return result;
}

}  // namespace skerrowin::StandardMenus
