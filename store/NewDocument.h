#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/Score.h"
#include "model/TuneTemplate.h"

namespace skerrowin {

// One tune read from a BWW file, as the store adopts it: the score and the
// file's "TuneTempo," number (quarter notes per minute), absent when the file
// gave none.
struct BWWTune {
    Score score;
    std::optional<double> tempo;
};

// What the new-tune window hands to ScoreStore::startNewScore, with the
// window's initial values. `time` and `measures` count only for the custom
// template.
struct NewTuneSetup {
    // The window offers 1 to this many measures; larger counts are limited
    // to it, smaller ones raised to 1, when the tune is built.
    static constexpr std::int64_t maxMeasures = 100'000;

    TuneTemplate tune = TuneTemplate::retreat;
    bool landscape = false;
    TimeSignature time{4, 4};
    std::int64_t measures = 16;
    // As typed; white space around them is removed when the tune is built.
    std::string title;
    std::string composer;
    std::string footerLeft;
    std::string footerRight;

    // The custom template's count as the tune is built: `measures` limited
    // to 1 ... maxMeasures.
    std::int64_t measureCount() const { return std::clamp<std::int64_t>(measures, 1, maxMeasures); }
};

// The text without the spaces and tabs at either end; line breaks stay.
std::string trimSpacesAndTabs(std::string_view text);

}  // namespace skerrowin
