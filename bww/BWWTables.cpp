/*
 * Turns the spellings in BWW tokens into pitches, note values and embellishment rows by scanning
 * small constant tables from the top, with no state between calls. The embellishment lookup calls
 * the suffix lookup to judge what follows a row's prefix, so a change to the pitch suffixes also
 * changes which embellishment tokens are known. A miss comes back as an empty optional or a null
 * pointer, and the caller then refuses the token or tries another reading.
 */
#include "bww/BWWTables.h"

#include <array>
#include <utility>

namespace skerrowin::BWWTables {

namespace {

using P = Pitch;
using O = Ornament;
using E = TokenEffect;

// The name of each pitch in note tokens and in the suffixes of dot, tie and
// embellishment tokens.
struct PitchName {
    std::string_view note;
    std::string_view suffix;
    Pitch pitch;
};

// The array size must equal the number of rows. A size too large would leave rows with empty
// names, and an empty suffix would then count as a pitch: a bare db would match its row, and a
// lone apostrophe would be read as a dot.
constexpr std::array<PitchName, 9> pitchNames{{
    {"LG", "lg", P::lowG},
    {"LA", "la", P::lowA},
    {"B", "b", P::b},
    {"C", "c", P::c},
    {"D", "d", P::d},
    {"E", "e", P::e},
    {"F", "f", P::f},
    {"HG", "hg", P::highG},
    {"HA", "ha", P::highA},
}};

// The keys are exact, not a range: 3 or 64 has no row, so readNote does not take LA_64 as a note.
constexpr std::array<std::pair<std::int64_t, Value>, 6> durations{{
    {1, Value::whole},
    {2, Value::half},
    {4, Value::quarter},
    {8, Value::eighth},
    {16, Value::sixteenth},
    {32, Value::thirtysecond},
}};

// Read top to bottom; the first match decides. Longer prefixes stand before
// the shorter ones they begin or end with: hdb and tdb before db, str before
// st, gst2 before gst, lhst and lst before hst and st.
constexpr std::array<EmbellishmentToken, 39> embellishments{{
    {"gg", false, E::whenAllowedElseFree, O::graceG, P::highG, false},
    {"dg", false, E::whenAllowedElseFree, O::graceD, P::d, false},
    {"eg", false, E::whenAllowedElseFree, O::graceE, P::e, false},
    {"tg", false, E::whenAllowedElseFree, O::graceHiA, P::highA, false},
    {"ag", false, E::always, O::freeGrace, P::lowA, false},
    {"fg", false, E::always, O::freeGrace, P::f, false},
    {"cg", false, E::always, O::freeGrace, P::c, false},
    {"bg", false, E::always, O::freeGrace, P::b, false},
    {"lg", false, E::always, O::freeGrace, P::lowG, false},
    {"grp", false, E::always, O::grip, std::nullopt, false},
    {"grpb", false, E::always, O::grip, std::nullopt, false},
    {"lem", false, E::always, O::grip, std::nullopt, false},
    {"lemb", false, E::always, O::grip, std::nullopt, false},
    {"bub", false, E::always, O::grip, std::nullopt, false},
    {"rodin", false, E::always, O::grip, std::nullopt, false},
    {"tar", false, E::always, O::taorluath, std::nullopt, false},
    {"tarb", false, E::always, O::taorluath, std::nullopt, false},
    {"tad", false, E::always, O::taorluath, std::nullopt, false},
    {"bubly", false, E::whenAllowed, O::darado, std::nullopt, false},
    {"darodo", false, E::whenAllowed, O::darado, std::nullopt, false},
    {"hub", false, E::whenAllowed, O::darado, std::nullopt, false},
    // Throws and birls are allowed on their one pitch only (D, low A).
    {"thr", false, E::whenAllowed, O::throwD, std::nullopt, false},
    {"hvthrd", false, E::whenAllowed, O::closeThrowD, std::nullopt, false},
    {"gbr", false, E::whenAllowed, O::birl, std::nullopt, false},
    {"abr", false, E::whenAllowed, O::birl, std::nullopt, false},
    {"brl", false, E::whenAllowed, O::birl, std::nullopt, false},
    {"thrd", false, E::whenAllowed, O::throwD, std::nullopt, false},
    {"lst2d", false, E::whenAllowed, O::doubleStrike, P::lowG, false},
    {"hdb", true, E::belowHighGElseDoubling, O::halfDoubling, std::nullopt, false},
    {"tdb", true, E::belowHighGElseDoubling, O::highADoubling, std::nullopt, false},
    {"db", true, E::always, O::doubling, std::nullopt, false},
    {"str", true, E::strikeNamingGrace, O::strike, std::nullopt, false},
    {"gst2", true, E::whenAllowed, O::doubleStrike, std::nullopt, false},
    {"gst", true, E::whenAllowed, O::fullStrike, std::nullopt, false},
    {"lhst", true, E::always, O::strike, P::lowG, true},
    {"lst", true, E::always, O::strike, P::lowG, true},
    {"hst", true, E::always, O::strike, std::nullopt, false},
    {"st", true, E::always, O::strike, std::nullopt, false},
    {"lgst", true, E::whenAllowed, O::fullStrike, P::lowG, true},
}};

}  // namespace

// The match is exact and case-sensitive. A beam letter is not part of a key, so readNote cuts LAr
// down to LA before it relies on the result.
std::optional<Pitch> notePitch(std::string_view name) {
    for (const PitchName& entry : pitchNames)
        if (entry.note == name) return entry.pitch;
    return std::nullopt;
}

std::optional<Pitch> suffixPitch(std::string_view name) {
    for (const PitchName& entry : pitchNames)
        if (entry.suffix == name) return entry.pitch;
    return std::nullopt;
}

std::optional<Value> noteValue(std::int64_t number) {
    for (const auto& [key, value] : durations)
        if (key == number) return value;
    return std::nullopt;
}

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it. A prefix that fits is not enough to stop the search: grpb begins with grp, but
// the leftover b rejects that row and the scan goes on to the grpb row.
const EmbellishmentToken* findEmbellishment(std::string_view token) {
    for (const EmbellishmentToken& row : embellishments) {
        if (!token.starts_with(row.prefix)) continue;
        const std::string_view rest = token.substr(row.prefix.size());
        // The rest must be one whole suffix or nothing at all. For hdbla the rest after hdb is la,
        // a pitch, so the row matches; for a bare hdb the rest is empty, which is no suffix, and
        // no row is found.
        if (row.pitchSuffix ? suffixPitch(rest).has_value() : rest.empty()) return &row;
    }
    return nullptr;
}

}  // namespace skerrowin::BWWTables
