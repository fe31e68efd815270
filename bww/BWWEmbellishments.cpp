/*
 * Looks a token up in the embellishment table and lets the effect of its row decide what the note
 * gets: the row's ornament, a substitute or a refusal. The note's pitch must be set beforehand,
 * since permission, gracenote and refusal text depend on it. The note is changed only on paths
 * that return nothing.
 */
#include "bww/BWWEmbellishments.h"

#include "bww/BWWTables.h"
#include "model/Translations.h"

namespace skerrowin::BWWEmbellishments {

namespace {

using BWWTables::EmbellishmentToken;
using BWWTables::TokenEffect;

std::string refusal(std::string_view token, Pitch pitch, std::string_view language) {
    return std::string(token) + Translations::translate(" su ", language) +
           Translations::translate(italianLabel(pitch), language);
}

// The grace pitch that goes with the row's ornament on this note.
std::optional<Pitch> graceOf(const EmbellishmentToken& row, Pitch pitch) {
    // On other notes the ornament still stands, only without a grace pitch.
    if (row.graceOnDOnly && pitch != Pitch::d) return std::nullopt;
    return row.grace;
}

// strc on D strikes from C, strlg on D from low G; other suffixes and other
// notes keep the strike's own gracenote.
std::optional<Pitch> namedStrikeGrace(std::string_view suffix, Pitch pitch) {
    if (pitch != Pitch::d) return std::nullopt;
    const auto named = BWWTables::suffixPitch(suffix);
    if (named == Pitch::c || named == Pitch::lowG) return named;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> apply(std::string_view token, Note& note, std::string_view language) {
    const EmbellishmentToken* row = BWWTables::findEmbellishment(token);
    if (!row) return std::string(token);
    // Only the two whenAllowed effects read this; the others set their ornament regardless.
    const bool allowed = Ornaments::allows(row->ornament, note.pitch);
    switch (row->effect) {
        case TokenEffect::always:
            note.ornament = row->ornament;
            note.gracePitch = graceOf(*row, note.pitch);
            return std::nullopt;
        case TokenEffect::whenAllowed:
            if (!allowed) return refusal(token, note.pitch, language);
            note.ornament = row->ornament;
            note.gracePitch = graceOf(*row, note.pitch);
            return std::nullopt;
        case TokenEffect::whenAllowedElseFree:
            note.ornament = allowed ? row->ornament : Ornament::freeGrace;
            // The free grace takes the row's pitch directly, bypassing the D-only rule; an allowed
            // ornament leaves gracePitch untouched.
            if (!allowed) note.gracePitch = row->grace;
            return std::nullopt;
        // High G itself already gets the doubling, because the comparison is strict.
        case TokenEffect::belowHighGElseDoubling:
            note.ornament =
                rawValue(note.pitch) < rawValue(Pitch::highG) ? row->ornament : Ornament::doubling;
            return std::nullopt;
        case TokenEffect::strikeNamingGrace:
            note.ornament = row->ornament;
            // The rest of the token after the prefix names the gracenote: strc gives C on D, but
            // none on E.
            note.gracePitch = namedStrikeGrace(token.substr(row->prefix.size()), note.pitch);
            return std::nullopt;
    }
    return std::string(token);
}

}  // namespace skerrowin::BWWEmbellishments
