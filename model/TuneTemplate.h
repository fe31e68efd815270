#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/Score.h"

namespace skerrowin {

struct TimeSignature {
    std::int64_t num = 4;
    std::int64_t den = 4;

    // The signatures offered for a custom tune: 2/4, 3/4, 4/4, 2/2, 6/8, 9/8, 12/8.
    static const std::array<TimeSignature, 7>& all();

    bool operator==(const TimeSignature&) const = default;
    auto operator<=>(const TimeSignature&) const = default;
};

enum class TuneTemplate : std::int8_t {
    march2,
    march,
    retreat,
    march44,
    march68,
    march98,
    strath2,
    strath4,
    reel2,
    reel4,
    hornpipe2,
    hornpipe4,
    jig2,
    jig4,
    custom,
};

namespace TuneTemplates {

extern const std::array<TuneTemplate, 15> all;

struct Spec {
    std::string_view tuneType;
    TimeSignature time;
    std::int64_t parts = 0;
    bool repeats = false;
};

std::string_view rawValue(TuneTemplate t);
std::optional<TuneTemplate> fromRaw(std::string_view raw);
const Spec& spec(TuneTemplate t);
// Italian display name; shown through Translations::translate.
std::string_view italianTitle(TuneTemplate t);
// A new tune from the template; time and measureCount are used only by custom.
Score makeScore(TuneTemplate t, bool landscape, TimeSignature time, std::int64_t measureCount);

}  // namespace TuneTemplates

}  // namespace skerrowin
