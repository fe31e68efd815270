#pragma once

#include <memory>
#include <vector>

#include "engraving/ScoreLayout.h"
#include "model/Score.h"
#include "model/TuneTemplate.h"

namespace skerrowin {
class ScoreStore;
}

// What the editing self-tests share: their tunes, their store and where they
// click. The tunes they lay out always have a first system, measure and note.
namespace skerrowin::SelfTestTunes {

// A template's tune as the self-tests make it: portrait, 4/4, 16 measures
// (retreat keeps its own 3/4 and repeats; march44 takes them).
Score fromTemplate(TuneTemplate tune);

// The default tune with its measures replaced by measures holding `measures`.
Score withMeasures(std::vector<std::vector<Note>> measures);

// A store with headless services that holds `score` as a new, unsaved
// document (ScoreStore::adoptScore, which refreshes its context).
std::unique_ptr<ScoreStore> storeWith(Score score);

const LayoutMeasure& firstMeasure(const ScoreLayout& layout);
const LayoutNote& firstNote(const ScoreLayout& layout);
// The height of `pitch` in the first system.
double pitchHeight(const ScoreLayout& layout, Pitch pitch);

// A click at `point` on `layout`, without Shift.
void click(ScoreStore& store, const ScoreLayout& layout, QPointF point);

// Writes the tune as a PDF file at `path`, dropping a failed write.
void writePdf(const Score& score, const std::string& path);

}  // namespace skerrowin::SelfTestTunes
