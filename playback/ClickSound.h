#pragma once

#include <cstdint>
#include <optional>

namespace skerrowin {

// The metronome sounds; the raw value is the case index.
enum class ClickSound : std::int8_t { click = 0, wood, cowbell, drum, snap };

namespace ClickSounds {

inline constexpr int count = 5;

constexpr int rawValue(ClickSound s) { return static_cast<int>(s); }
// Accepts 0 to 4; anything else gives no sound.
constexpr std::optional<ClickSound> fromRaw(std::int64_t raw) {
    if (raw < 0 || raw >= count) return std::nullopt;
    return static_cast<ClickSound>(raw);
}

// Seconds the sound lasts.
constexpr double length(ClickSound sound) {
    switch (sound) {
        case ClickSound::click:
            return 0.025;
        case ClickSound::wood:
            return 0.06;
        case ClickSound::cowbell:
            return 0.35;
        case ClickSound::drum:
            return 0.2;
        case ClickSound::snap:
            return 0.04;
    }
    return 0;
}

// The click's value t seconds after it began; 0 before 0 s, from the sound's
// length on, and for a time that is not a number.
double sample(ClickSound sound, double t);

}  // namespace ClickSounds

}  // namespace skerrowin
