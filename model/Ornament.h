#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Pitch.h"

namespace skerrowin {

// The 21 embellishments; the raw value is the case name.
enum class Ornament : std::int8_t {
    none,
    graceG,
    graceD,
    graceE,
    graceHiA,
    strike,
    fullStrike,
    doubleStrike,
    freeGrace,
    doubling,
    halfDoubling,
    highADoubling,
    throwD,
    closeThrowD,
    grip,
    taorluath,
    darado,
    birl,
    birl4,
    birl5,
    gde,
};

inline constexpr int ornamentCount = 21;
extern const std::array<Ornament, ornamentCount> allOrnaments;

std::string_view rawValue(Ornament o);
// Exactly the 21 case names, case-sensitive.
std::optional<Ornament> ornamentFromRaw(std::string_view raw);

// Rules, display names, menu order and keys of the embellishments, answered
// from their table (model/EmbellishmentTable.h).
namespace Ornaments {

// The pitch rule: may the ornament stand on this pitch at all.
bool allows(Ornament o, Pitch pitch);
// The full rule, with the pitch of the melody note before (absent: none).
bool allows(Ornament o, Pitch pitch, std::optional<Pitch> after);
// The birl form that fits after the previous pitch; other ornaments unchanged.
Ornament birlAdjusted(Ornament o, std::optional<Pitch> after);
bool isBirl(Ornament o);
bool hasStrikeGrace(Ornament o);
// Whether the double-strike choice (leave out the first gracenote) is offered
// for this ornament about to be entered on pitch after the previous pitch.
bool offersFirstGraceChoice(Ornament o, Pitch pitch, std::optional<Pitch> after);

// The gracenotes of the ornament on pitch after the previous pitch, first
// first. Applies the pitch rule (empty when refused) but not the rule on the
// previous note: callers decide that with allows(o, pitch, after).
std::vector<Pitch> graces(Ornament o, Pitch pitch, std::optional<Pitch> after);

// Italian display name; shown through Translations::translate.
std::string_view italianTitle(Ornament o);
// The 16 ornaments of the embellishment menu, none first.
extern const std::array<Ornament, 16> menuOrder;
// The 15 letters of menuOrder from its second entry on.
extern const std::array<char, 15> keys;
// "n" for none, the menu letter otherwise; absent for ornaments not in the menu.
std::optional<char> key(Ornament o);
std::optional<Ornament> forKey(char c);

}  // namespace Ornaments

}  // namespace skerrowin
