#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "model/Measure.h"
#include "model/TextStyle.h"

namespace skerrowin {

// A tune: the document. Plain value tree, compared field by field.
struct Score {
    std::string title;
    std::string composer;
    std::string tuneType = "Marcia";
    bool footerEnabled = true;
    std::string footerLeft;
    std::string footerRight;
    std::int64_t timeNumerator = 2;
    std::int64_t timeDenominator = 4;
    std::vector<Measure> measures;
    bool landscape = false;
    // Measures per system; 0 means automatic.
    std::int64_t measuresPerLine = 0;
    // Extra distances in layout units.
    double systemGap = 0;
    double topOffset = 0;
    // The notation size in points per layout unit; the standard size, shown
    // as 100 %, is standardZoom.
    static constexpr double standardZoom = 0.75;
    double zoom = standardZoom;
    // Keyed by page-text key: "title", "tuneType", "composer", "footerLeft", "footerRight".
    std::map<std::string, std::string> textFonts;
    std::map<std::string, TextStyle> textStyles;
    std::vector<FreeText> freeTexts;
    std::map<std::string, TextOffset> textOffsets;

    // The default tune: one empty measure in 2/4, title "Senza titolo" translated.
    Score();

    // The built-in demo tune of the command-line demos, new ids on every call:
    // five 2/4 measures with a repeat and first- and second-time endings.
    static Score demo();

    // Units (32nds) the measure may hold: its pickup, else numerator * 32 /
    // denominator in truncating division, clamped to the int64 range instead
    // of overflowing. A denominator of 0 or below, or an index out of range, gives 0.
    std::int64_t capacity(std::int64_t measureIndex) const;

    // Recomputes every note's prevPitch; true when something changed.
    bool refreshContext();

    // The whole tune unrolled through repeats and endings (copies of the notes).
    // Stops after 10 000 measures handled or 200 000 notes (extra free
    // gracenotes counted), so any document gives a bounded list.
    std::vector<Note> playbackNotes() const;

    // (pass, part, measure indices) of endings shared between parts.
    struct SharedEnding {
        std::int64_t pass = 0;
        std::int64_t part = 0;
        std::vector<std::int64_t> indices;
        bool operator==(const SharedEnding&) const = default;
    };
    std::vector<SharedEnding> sharedEndings() const;

    bool operator==(const Score&) const = default;
};

}  // namespace skerrowin
