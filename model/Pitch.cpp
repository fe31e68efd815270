/*
 * Gives pitches and note values their names, with an empty view for a value outside the
 * enumeration.
 */
#include "model/Pitch.h"

namespace skerrowin {

std::string_view caseName(Pitch p) {
    static constexpr std::array<std::string_view, 9> names{"lowG", "lowA", "b",     "c",    "d",
                                                           "e",    "f",    "highG", "highA"};
    // The raw value is the index, so the names must follow the order of Pitch. A raw value of -1
    // wraps to a huge index and fails the bound test just as 9 does.
    const auto index = static_cast<std::size_t>(rawValue(p));
    return index < names.size() ? names[index] : std::string_view{};
}

std::string_view italianLabel(Pitch p) {
    static constexpr std::array<std::string_view, 9> labels{
        "Sol basso", "La basso", "Si", "Do", "Re", "Mi", "Fa", "Sol alto", "La alto"};
    const auto index = static_cast<std::size_t>(rawValue(p));
    return index < labels.size() ? labels[index] : std::string_view{};
}

std::string_view caseName(Value v) {
    // Raw values here are lengths from 32 down to 1, not positions, so they cannot index a name
    // table directly.
    switch (v) {
        case Value::whole:
            return "whole";
        case Value::half:
            return "half";
        case Value::quarter:
            return "quarter";
        case Value::eighth:
            return "eighth";
        case Value::sixteenth:
            return "sixteenth";
        case Value::thirtysecond:
            return "thirtysecond";
    }
    return {};
}

}  // namespace skerrowin
