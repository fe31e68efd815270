// Finishing a tune: its score with title and header texts, pickups, the page
// orientation and the birl check, as a short list of steps.

#include <algorithm>

#include "bww/BWWReader.h"
#include "engraving/ScoreLayout.h"
#include "model/Translations.h"
#include "model/UnitMath.h"

namespace skerrowin {

namespace {

constexpr std::int64_t measuresPerLine = 4;

std::int64_t longestVersion(const Measure& measure) {
    const std::vector<std::int64_t> units = Measure::versionUnits(measure.notes);
    return units.empty() ? 0 : *std::max_element(units.begin(), units.end());
}

// Laid out in portrait, does some line but the last hold fewer than four
// full (non-pickup) measures?
bool needsLandscape(const Score& score) {
    const double width = (score.landscape ? 802.0 : 555.0) / score.zoom;
    const ScoreLayout layout = ScoreLayout::make(score, width);
    for (std::size_t s = 0; s + 1 < layout.systems.size(); ++s) {
        const auto& placed = layout.systems[s].measures;
        const auto full = std::count_if(placed.begin(), placed.end(), [&](const LayoutMeasure& m) {
            return m.index >= 0 && static_cast<std::size_t>(m.index) < score.measures.size() &&
                   !score.measures[static_cast<std::size_t>(m.index)].pickup;
        });
        if (full < measuresPerLine) return true;
    }
    return false;
}

}  // namespace

void BWWReader::finishTune() {
    // After it: the last measure is closed and no ending goes on.
    if (!notes_.empty()) finishMeasure(false, std::nullopt);
    setEnding(0, std::nullopt);
    if (numerator_ > 0 && !measures_.empty()) {
        Score score = makeScore();
        // After it: short opening measures are pickups, repeat signs after them.
        markPickups(score);
        // After it: every note knows the pitch before it.
        score.refreshContext();
        score.landscape = needsLandscape(score);
        // After it: every birl fits the note before it, or is gone and counted.
        checkBirls(score);
        result_.tunes.push_back(BWWTune{std::move(score), tempo_});
        ++tuneCount_;
    }
    // Also when the tune is dropped, so that nothing of it reaches the next one.
    measures_.clear();
    partStarts_.clear();
    tuneHeaders_.reset();
}

Score BWWReader::makeScore() {
    Score score;
    const HeaderTexts& texts = tuneHeaders_ ? *tuneHeaders_ : headers_;
    score.title = texts.title.empty() ? Translations::translate("Senza titolo", language_) : texts.title;
    if (tuneCount_ == 0) {
        score.tuneType = texts.tuneType;
        score.composer = texts.composer;
    } else {
        // A later tune of the file, split off by a change of time: "Title (6/8)".
        score.title += " (" + std::to_string(numerator_) + "/" + std::to_string(denominator_) + ")";
        score.tuneType.clear();
        score.composer.clear();
    }
    score.timeNumerator = numerator_;
    score.timeDenominator = denominator_;
    score.measuresPerLine = measuresPerLine;
    score.measures = std::move(measures_);
    return score;
}

void BWWReader::markPickups(Score& score) const {
    const std::int64_t capacity = timeUnits(score.timeNumerator, score.timeDenominator);
    auto& measures = score.measures;
    // The last measure is never a pickup, so a one-measure tune has none.
    for (std::size_t i = 0; i + 1 < measures.size(); ++i) {
        Measure& measure = measures[i];
        if (i != 0 && !measure.repeatStart && !partStarts_.contains(i)) continue;
        const std::int64_t units = longestVersion(measure);
        if (units >= capacity) continue;
        measure.pickup = units;
        if (measure.repeatStart) {
            measure.repeatStart = false;
            measures[i + 1].repeatStart = true;
        }
    }
}

void BWWReader::checkBirls(Score& score) {
    for (Measure& measure : score.measures)
        for (Note& note : measure.notes) {
            if (!Ornaments::isBirl(note.ornament)) continue;
            const Ornament adjusted = Ornaments::birlAdjusted(note.ornament, note.prevPitch);
            if (Ornaments::allows(adjusted, note.pitch, note.prevPitch)) {
                note.ornament = adjusted;
            } else {
                note.ornament = Ornament::none;
                // Counted as it stands: the text has no translation.
                ignore("birl non ammesso");
            }
        }
}

}  // namespace skerrowin
