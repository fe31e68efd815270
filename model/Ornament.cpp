/*
 * Converts ornaments to and from names and keys through their table rows, testing an incoming
 * ornament first because row answers for an undeclared one with the row of none.
 */
#include "model/Ornament.h"

#include "model/EmbellishmentTable.h"

namespace skerrowin {

const std::array<Ornament, ornamentCount> allOrnaments = [] {
    std::array<Ornament, ornamentCount> all{};
    // Relies on the enumerators running from 0 to 20 without gaps.
    for (int i = 0; i < ornamentCount; ++i) all[static_cast<std::size_t>(i)] = static_cast<Ornament>(i);
    return all;
}();

namespace {
bool isDeclared(Ornament o) { return static_cast<std::size_t>(o) < static_cast<std::size_t>(ornamentCount); }
}  // namespace

std::string_view rawValue(Ornament o) { return isDeclared(o) ? Ornaments::row(o).name : std::string_view{}; }

std::optional<Ornament> ornamentFromRaw(std::string_view raw) {
    for (Ornament o : allOrnaments)
        if (Ornaments::row(o).name == raw) return o;
    return std::nullopt;
}

namespace Ornaments {

std::string_view italianTitle(Ornament o) { return isDeclared(o) ? row(o).italianTitle : std::string_view{}; }

std::optional<char> key(Ornament o) {
    if (!isDeclared(o) || row(o).menuPosition < 0) return std::nullopt;
    return row(o).key;
}

std::optional<Ornament> forKey(char c) {
    // Searching the menu alone keeps the '\0' key of rows outside it from matching.
    for (Ornament o : menuOrder)
        if (row(o).key == c) return o;
    return std::nullopt;
}

}  // namespace Ornaments

}  // namespace skerrowin
