#include "model/Ornament.h"

namespace skerrowin {

namespace {
constexpr std::array<std::string_view, ornamentCount> ornamentNames{
    "none",         "graceG",    "graceD",   "graceE",       "graceHiA",      "strike", "fullStrike",
    "doubleStrike", "freeGrace", "doubling", "halfDoubling", "highADoubling", "throwD", "closeThrowD",
    "grip",         "taorluath", "darado",   "birl",         "birl4",         "birl5",  "gde",
};
// Display names in declaration order. Most are the instrument's own English
// terms and have no entry in the translation table.
constexpr std::array<std::string_view, ornamentCount> italianTitles{
    "Nessuno",         "G Gracenote",      "D Gracenote",
    "E Gracenote",     "HiA Gracenote",    "Simple Strike",
    "Strike",          "Double Strike",    "Gracenote libera",
    "Doubling",        "Half Doubling",    "HiA Doubling",
    "Open throw on D", "Close throw on D", "Grip",
    "Taorluath",       "Darado",           "Birl",
    "Birl a 4",        "Birl a 5",         "G D E",
};

constexpr char noneKey = 'n';

}  // namespace

const std::array<Ornament, ornamentCount> allOrnaments = [] {
    std::array<Ornament, ornamentCount> all{};
    for (int i = 0; i < ornamentCount; ++i) all[static_cast<std::size_t>(i)] = static_cast<Ornament>(i);
    return all;
}();

std::string_view rawValue(Ornament o) {
    const auto index = static_cast<std::size_t>(o);
    return index < ornamentNames.size() ? ornamentNames[index] : std::string_view{};
}

std::optional<Ornament> ornamentFromRaw(std::string_view raw) {
    for (std::size_t i = 0; i < ornamentNames.size(); ++i)
        if (ornamentNames[i] == raw) return static_cast<Ornament>(i);
    return std::nullopt;
}

namespace Ornaments {

const std::array<Ornament, 16> menuOrder{
    Ornament::none,         Ornament::gde,       Ornament::graceG, Ornament::graceD,
    Ornament::graceE,       Ornament::graceHiA,  Ornament::strike, Ornament::fullStrike,
    Ornament::doubleStrike, Ornament::doubling,  Ornament::throwD, Ornament::closeThrowD,
    Ornament::grip,         Ornament::taorluath, Ornament::darado, Ornament::birl,
};

const std::array<char, 15> keys{'q', 'w', 'e', 'r', 't', 'a', 's', 'd', 'f', 'g', 'z', 'x', 'c', 'v', 'b'};

std::string_view italianTitle(Ornament o) {
    const auto index = static_cast<std::size_t>(o);
    return index < italianTitles.size() ? italianTitles[index] : std::string_view{};
}

std::optional<char> key(Ornament o) {
    if (o == Ornament::none) return noneKey;
    for (std::size_t i = 1; i < menuOrder.size(); ++i)
        if (menuOrder[i] == o) return keys[i - 1];
    return std::nullopt;
}

std::optional<Ornament> forKey(char c) {
    if (c == noneKey) return Ornament::none;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == c) return menuOrder[i + 1];
    return std::nullopt;
}

}  // namespace Ornaments

}  // namespace skerrowin
