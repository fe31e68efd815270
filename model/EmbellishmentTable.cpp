#include "model/EmbellishmentTable.h"

#include <cassert>
#include <tuple>

namespace skerrowin::Ornaments {

namespace {

using enum Grace;
using P = Pitch;

// --- Gracenote choices.

constexpr GraceChoice always(GraceTemplate t) { return {t, t, {}, {}}; }

// One previous pitch changes the sequence; no previous note counts as any other.
constexpr GraceChoice unlessAfter(Pitch previous, GraceTemplate whenAfter, GraceTemplate otherwise) {
    return {otherwise, otherwise, {previous, std::nullopt}, {whenAfter, {}}};
}

// A strike row: after high A the lead gracenote is left out.
constexpr GraceChoice strikeRow(GraceTemplate afterHighA, GraceTemplate otherwise,
                                GraceTemplate withoutPrevious) {
    return {otherwise, withoutPrevious, {P::highA, std::nullopt}, {afterHighA, {}}};
}

// The strikes by the note's pitch. On E, F and high G the strike needs a lead
// from above and is empty without one; there the pitch rule does not apply.
constexpr ChoicesByPitch fullStrikes{{
    strikeRow({}, {}, {}),                                                                 // low G
    strikeRow({note, strikeBelow}, {lead, note, strikeBelow}, {lead, note, strikeBelow}),  // low A
    strikeRow({note, strikeBelow}, {lead, note, strikeBelow}, {lead, note, strikeBelow}),  // B
    strikeRow({note, strikeBelow}, {lead, note, strikeBelow}, {lead, note, strikeBelow}),  // C
    strikeRow({note, strikeBelow}, {lead, note, strikeBelow}, {lead, note, strikeBelow}),  // D
    strikeRow({E, LA}, {}, {}),                                                            // E
    strikeRow({F, E}, {}, {}),                                                             // F
    strikeRow({HG, F}, {HA, HG, F}, {}),                                                   // high G
    strikeRow({}, {}, {}),                                                                 // high A
}};

constexpr ChoicesByPitch doubleStrikes{{
    strikeRow({}, {}, {}),                                                     // low G
    strikeRow({LA, E, LA, LG}, {lead, LA, E, LA, LG}, {lead, LA, E, LA, LG}),  // low A
    strikeRow({B, E, B, LG}, {lead, B, E, B, LG}, {lead, B, E, B, LG}),        // B
    strikeRow({C, E, C, LG}, {lead, C, E, C, LG}, {lead, C, E, C, LG}),        // C
    strikeRow({D, E, D, C}, {lead, D, E, D, C}, {lead, D, E, D, C}),           // D
    strikeRow({E, F, E, LA}, {lead, E, F, E, LA}, {lead, E, F, E, LA}),        // E
    strikeRow({F, HG, F, E}, {lead, F, HG, F, E}, {lead, F, HG, F, E}),        // F
    strikeRow({HG, HA, HG, F}, {HA, HG, HA, HG, F}, {HA, HG, HA, HG, F}),      // high G
    strikeRow({}, {}, {}),                                                     // high A
}};

// The doublings by the note's pitch. After high G a doubling below high G
// loses its first gracenote: that is the half doubling. The high-A variant
// leads with high A instead of high G.
struct DoublingRow {
    GraceTemplate plain;
    GraceTemplate afterHighG;
    GraceTemplate afterHighA;
    GraceTemplate highA;
};

constexpr std::array<DoublingRow, 9> doublingRows{{
    {{HG, LG, D}, {LG, D}, {LG, D}, {HA, LG, D}},  // low G
    {{HG, LA, D}, {LA, D}, {LA, D}, {HA, LA, D}},  // low A
    {{HG, B, D}, {B, D}, {B, D}, {HA, B, D}},      // B
    {{HG, C, D}, {C, D}, {C, D}, {HA, C, D}},      // C
    {{HG, D, E}, {D, E}, {D, E}, {HA, D, E}},      // D
    {{HG, E, F}, {E, F}, {E, F}, {HA, E, F}},      // E
    {{HG, F, HG}, {F, HG}, {F, HG}, {HA, F, HG}},  // F
    {{HG, F}, {HG, F}, {F}, {}},                   // high G
    {{HA, HG}, {HA, HG}, {HG}, {}},                // high A
}};

template <typename Pick>
constexpr ChoicesByPitch eachDoubling(Pick pick) {
    ChoicesByPitch result{};
    for (std::size_t p = 0; p < result.size(); ++p) result[p] = pick(doublingRows[p]);
    return result;
}

constexpr ChoicesByPitch doublings = eachDoubling([](const DoublingRow& r) {
    return GraceChoice{r.plain, r.plain, {P::highG, P::highA}, {r.afterHighG, r.afterHighA}};
});
constexpr ChoicesByPitch halfDoublings =
    eachDoubling([](const DoublingRow& r) { return always(r.afterHighG); });
constexpr ChoicesByPitch highADoublings = eachDoubling([](const DoublingRow& r) { return always(r.highA); });

// --- The table.

using O = Ornament;
using S = GraceSpacing;
using Beat = BeatRule;

constexpr Rule anywhere{every, every, true, false, false};
constexpr PlayTreatment plain{};
constexpr PlayTreatment holds{true, false};
constexpr PlayTreatment squeezed{false, true};
constexpr char noKey = '\0';

// One row per ornament, in declaration order: ornament, raw name, display
// name, menu position, key; then where it may stand (pitches, previous
// pitches, first note of a section, same pitch before, lead from above), its
// gracenotes, their spacing, the beat rule and the playback treatment.
// clang-format off
constexpr std::array<Embellishment, ornamentCount> table{{
    {O::none, "none", "Nessuno", 0, 'n',
     anywhere, always({}), S::apart, Beat::allBefore, plain},
    {O::graceG, "graceG", "G Gracenote", 2, 'w',
     {span(P::lowG, P::f), allBut(P::highA), true, false, false}, always({HG}), S::apart, Beat::zero, plain},
    {O::graceD, "graceD", "D Gracenote", 3, 'e',
     {span(P::lowG, P::c), allBut(P::d), true, false, false}, always({D}), S::apart, Beat::zero, plain},
    {O::graceE, "graceE", "E Gracenote", 4, 'r',
     {span(P::lowG, P::d), span(P::lowG, P::d), true, false, false}, always({E}), S::apart, Beat::zero,
     plain},
    {O::graceHiA, "graceHiA", "HiA Gracenote", 5, 't',
     {allBut(P::highA), every, true, false, false}, always({HA}), S::apart, Beat::zero, plain},
    {O::strike, "strike", "Simple Strike", 6, 'a',
     {every, nothing, false, true, false}, always({strikeBelow}), S::apart, Beat::zero, plain},
    {O::fullStrike, "fullStrike", "Strike", 7, 's',
     {span(P::lowA, P::d), every, true, false, true}, fullStrikes, S::apart, Beat::zero, plain},
    {O::doubleStrike, "doubleStrike", "Double Strike", 8, 'd',
     {span(P::lowA, P::highG), every, true, false, false}, doubleStrikes, S::apart, Beat::zero, plain},
    {O::freeGrace, "freeGrace", "Gracenote libera", -1, noKey,
     anywhere, always({HG}), S::apart, Beat::zero, plain},
    {O::doubling, "doubling", "Doubling", 9, 'f',
     anywhere, doublings, S::doubling, Beat::doubling, holds},
    {O::halfDoubling, "halfDoubling", "Half Doubling", -1, noKey,
     {span(P::lowG, P::f), bit(P::highG) | bit(P::highA), false, false, false}, halfDoublings, S::byStep,
     Beat::zero, plain},
    {O::highADoubling, "highADoubling", "HiA Doubling", -1, noKey,
     {span(P::lowG, P::f), bit(P::highG), false, false, false}, highADoublings, S::byStep, Beat::zero, plain},
    {O::throwD, "throwD", "Open throw on D", 10, 'g',
     {bit(P::d), every, true, false, false}, unlessAfter(P::lowG, {D, C}, {LG, D, C}), S::byStep,
     Beat::lastOnBeat, holds},
    {O::closeThrowD, "closeThrowD", "Close throw on D", 11, 'z',
     {bit(P::d), every, true, false, false}, always({LG, D, LG, C}), S::byStep, Beat::lastOnBeat, holds},
    {O::grip, "grip", "Grip", 12, 'x',
     anywhere, unlessAfter(P::d, {LG, B, LG}, {LG, D, LG}), S::byStep, Beat::allBefore, squeezed},
    {O::taorluath, "taorluath", "Taorluath", 13, 'c',
     anywhere, unlessAfter(P::d, {LG, B, LG, E}, {LG, D, LG, E}), S::byStep, Beat::lastOnBeat, plain},
    {O::darado, "darado", "Darado", 14, 'v',
     {bit(P::b), bit(P::lowG) | bit(P::c), false, false, false},
     unlessAfter(P::c, {LG, D, LG, C, LG}, {D, LG, C, LG}), S::byStep, Beat::firstD, plain},
    {O::birl, "birl", "Birl", 15, 'b',
     {bit(P::lowA), bit(P::lowA), false, false, false}, always({LG, LA, LG}), S::byStep, Beat::zero, plain},
    {O::birl4, "birl4", "Birl a 4", -1, noKey,
     {bit(P::lowA), allBut(P::lowA), true, false, false}, always({LA, LG, LA, LG}), S::byStep, Beat::one,
     plain},
    {O::birl5, "birl5", "Birl a 5", -1, noKey,
     {bit(P::lowA), allBut(P::highA), true, false, false}, always({lead, LA, LG, LA, LG}), S::byStep,
     Beat::zero, plain},
    {O::gde, "gde", "G D E", 1, 'q',
     anywhere, always({}), S::apart, Beat::allBefore, plain},
}};
// clang-format on

constexpr bool rowsInDeclarationOrder() {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (static_cast<std::size_t>(table[i].ornament) != i) return false;
    return true;
}
static_assert(rowsInDeclarationOrder());

// The menu positions 0 ... 15 are taken once each, every menu row has a key
// and no key is taken twice.
constexpr std::size_t menuSize = std::tuple_size_v<decltype(menuOrder)>;
constexpr std::size_t keyCount = std::tuple_size_v<decltype(keys)>;
static_assert(keyCount + 1 == menuSize, "every menu entry but none has a letter");

constexpr bool menuIsComplete() {
    std::array<int, menuSize> taken{};
    for (const Embellishment& r : table) {
        if (r.menuPosition < 0) {
            if (r.key != noKey) return false;
            continue;
        }
        if (static_cast<std::size_t>(r.menuPosition) >= taken.size() || r.key == noKey) return false;
        ++taken[static_cast<std::size_t>(r.menuPosition)];
        for (const Embellishment& other : table)
            if (&other != &r && other.key == r.key) return false;
    }
    for (int count : taken)
        if (count != 1) return false;
    return true;
}
static_assert(menuIsComplete());

constexpr std::array<Ornament, menuSize> menuFromTable() {
    std::array<Ornament, menuSize> menu{};
    for (const Embellishment& r : table)
        if (r.menuPosition >= 0) menu[static_cast<std::size_t>(r.menuPosition)] = r.ornament;
    return menu;
}

constexpr std::array<char, keyCount> keysFromTable() {
    std::array<char, keyCount> letters{};
    const auto menu = menuFromTable();
    for (std::size_t i = 1; i < menu.size(); ++i)
        letters[i - 1] = table[static_cast<std::size_t>(menu[i])].key;
    return letters;
}

}  // namespace

const std::array<Ornament, menuSize> menuOrder = menuFromTable();
const std::array<char, keyCount> keys = keysFromTable();

const Embellishment& row(Ornament o) {
    const auto index = static_cast<std::size_t>(o);
    assert(index < table.size());
    return index < table.size() ? table[index] : table[0];
}

}  // namespace skerrowin::Ornaments
