/*
 * Holds the wording and the enabling rules of the repeat dialogs as plain functions of their
 * arguments, with no state and no widgets. The texts are returned in Italian, and the dialogs
 * translate or display them.
 */
#include "ui/dialogs/RepeatOffers.h"

#include <algorithm>

namespace skerrowin::RepeatOffers {

std::string kindLabel(std::int64_t kind) {
    switch (kind) {
        case endRepeat:
            return "Fine ritornello";
        case firstTime:
            return "Prima volta";
        case secondTime:
            return "Seconda volta";
        case bothEndings:
            return "Prima e seconda volta";
        case variant:
            return "Variante nella battuta (1ª / 2ª volta)";
        default:
            // An unknown kind gives an empty label instead of an error.
            return {};
    }
}

std::optional<std::string> kindNote(std::int64_t kind) {
    if (kind == variant)
        return "Dalla prima nota selezionata alla fine della battuta: queste note sono la versione della 1ª "
               "volta. "
               "Accanto compare lo spazio vuoto per la versione della 2ª volta, grande come la 1ª: clicca lì "
               "per "
               "scrivere le note nuove; ognuna deve riempire la battuta.";
    if (kind == bothEndings)
        return "Le battute selezionate sono divise a metà: la prima metà è la 1ª volta (con il segno di "
               "ritornello "
               "sull'ultima), la seconda metà la 2ª volta.";
    return std::nullopt;
}

// Only a single ending has a text and a length to enter; bothEndings takes its halves from the
// selection.
bool endingFieldsEnabled(std::int64_t kind) { return kind == firstTime || kind == secondTime; }

bool openCountEnabled(bool signOnly) { return !signOnly; }

// Zero measures give 1, so a range that starts at 1 never ends below its start.
std::int64_t openCountMaximum(std::size_t measureCount) {
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(measureCount));
}

}  // namespace skerrowin::RepeatOffers
