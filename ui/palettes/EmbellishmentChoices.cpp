/*
 * Turns the ornament table and the store's input and selection into translated text for the
 * embellishment row. Nothing is kept between calls, so a caller asks again after the store or the
 * language changes.
 */
#include "ui/palettes/EmbellishmentChoices.h"

#include <cctype>

#include "model/Pitch.h"
#include "model/Translations.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin::EmbellishmentChoices {

std::vector<Entry> entries(std::string_view language) {
    std::vector<Entry> list;
    for (Ornament o : Ornaments::menuOrder) {
        std::string text = Translations::translate(Ornaments::italianTitle(o), language);
        if (const std::optional<char> key = Ornaments::key(o)) {
            text += "   [";
            // The cast to unsigned char is needed because std::toupper is undefined for a negative
            // char.
            text += static_cast<char>(std::toupper(static_cast<unsigned char>(*key)));
            text += "]";
        }
        list.push_back({o, std::move(text)});
    }
    return list;
}

Ornament shown(const ScoreStore& store) {
    const Ornament input = store.input.inputOrnament();
    return Ornaments::isBirl(input) ? Ornament::birl : input;
}

std::optional<std::string> name(const ScoreStore& store, std::string_view language) {
    // Tested before shown() is used, so that no embellishment gives no text instead of the
    // translated title of none.
    if (store.input.inputOrnament() == Ornament::none) return std::nullopt;
    return Translations::translate(Ornaments::italianTitle(shown(store)), language);
}

std::optional<std::string> pitch(const ScoreStore& store, std::string_view language) {
    const std::optional<Note> note = store.selectedNote();
    if (!note) return std::nullopt;
    return Translations::translate(italianLabel(note->pitch), language);
}

}  // namespace skerrowin::EmbellishmentChoices
