#pragma once

#include <ostream>
#include <string>

#include "playback/ClickSound.h"

// The click sounds by name, for test names and failure messages.
namespace skerrowin {

inline std::string caseName(ClickSound sound) {
    constexpr const char* names[] = {"click", "wood", "cowbell", "drum", "snap"};
    const int raw = ClickSounds::rawValue(sound);
    return raw >= 0 && raw < ClickSounds::count ? names[raw] : "sound" + std::to_string(raw);
}

inline void PrintTo(ClickSound sound, std::ostream* os) { *os << caseName(sound); }

}  // namespace skerrowin
