#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/Ornament.h"
#include "model/Pitch.h"

// The constant tables of the BWW reader, as data.
namespace skerrowin::BWWTables {

// "LG", "LA", "B", "C", "D", "E", "F", "HG", "HA": the pitch of a note token.
std::optional<Pitch> notePitch(std::string_view name);
// "lg", "la", "b", ... "ha": the pitch suffix of dot, tie and embellishment tokens.
std::optional<Pitch> suffixPitch(std::string_view name);
// 1, 2, 4, 8, 16, 32: the value of a BWW duration number.
std::optional<Value> noteValue(std::int64_t number);

// How an embellishment token becomes a note's ornament.
enum class TokenEffect : std::int8_t {
    always,                  // the ornament on any note
    whenAllowed,             // the ornament where its pitch rule allows it, else refused
    whenAllowedElseFree,     // the ornament where allowed, else a free gracenote of `grace`
    belowHighGElseDoubling,  // the ornament below high G, else a doubling
    strikeNamingGrace,       // a strike; on D the suffix c or lg names its gracenote
};

// One row of the embellishment table. A row with `pitchSuffix` matches its
// prefix followed by exactly one key of suffixPitch(); a row without it
// matches its prefix alone.
struct EmbellishmentToken {
    std::string_view prefix;
    bool pitchSuffix;
    TokenEffect effect;
    Ornament ornament;
    std::optional<Pitch> grace;  // the gracenote pitch set with the ornament
    bool graceOnDOnly;           // `grace` applies only to a note on D
};

// The first row that matches the token, in table order; none for a token no
// row knows.
const EmbellishmentToken* findEmbellishment(std::string_view token);

}  // namespace skerrowin::BWWTables
