#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace skerrowin {

// The nine chanter pitches. The raw value is the staff step (low G lowest) and
// compares pitches: "below", "above" and "between" always mean raw values.
enum class Pitch : std::int8_t { lowG = 0, lowA, b, c, d, e, f, highG, highA };

inline constexpr std::array<Pitch, 9> allPitches{
    Pitch::lowG, Pitch::lowA, Pitch::b, Pitch::c, Pitch::d, Pitch::e, Pitch::f, Pitch::highG, Pitch::highA};

constexpr int rawValue(Pitch p) { return static_cast<int>(p); }
// Accepts 0...8; anything else gives no pitch.
constexpr std::optional<Pitch> pitchFromRaw(std::int64_t raw) {
    if (raw < 0 || raw > 8) return std::nullopt;
    return static_cast<Pitch>(raw);
}
std::string_view caseName(Pitch p);
// The pitch's Italian name ("Sol basso" ... "La alto"), a key of the
// translation table: the selected note's pitch in the embellishment row, the
// texts of refused embellishments.
std::string_view italianLabel(Pitch p);

// The six note values; the raw value is the length in 32nds of a whole note.
// Declaration order is the palette order and the order of the keys 1 to 6.
enum class Value : std::int8_t {
    whole = 32,
    half = 16,
    quarter = 8,
    eighth = 4,
    sixteenth = 2,
    thirtysecond = 1,
};

inline constexpr std::array<Value, 6> allValues{Value::whole,  Value::half,      Value::quarter,
                                                Value::eighth, Value::sixteenth, Value::thirtysecond};

constexpr int rawValue(Value v) { return static_cast<int>(v); }
// Accepts exactly 32, 16, 8, 4, 2 and 1.
constexpr std::optional<Value> valueFromRaw(std::int64_t raw) {
    for (Value v : allValues)
        if (rawValue(v) == raw) return v;
    return std::nullopt;
}
std::string_view caseName(Value v);

}  // namespace skerrowin
