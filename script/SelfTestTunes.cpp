/*
 * Builds small tunes, puts them in a headless store and finds where to click on them. A test makes
 * a Score, hands it to storeWith(), then takes positions from a layout and passes them to click()
 * with that same layout.
 */
#include "script/SelfTestTunes.h"

#include "engraving/Exporter.h"
#include "script/HeadlessStore.h"
#include "script/ModeFiles.h"
#include "store/ScoreStore.h"

namespace skerrowin::SelfTestTunes {

Score fromTemplate(TuneTemplate tune) {
    return TuneTemplates::makeScore(tune, false, TimeSignature{4, 4}, 16);
}

Score withMeasures(std::vector<std::vector<Note>> measures) {
    Score score;
    // A new Score may bring measures of its own; only the given ones should stay.
    score.measures.clear();
    for (std::vector<Note>& notes : measures) score.measures.emplace_back(std::move(notes));
    return score;
}

std::unique_ptr<ScoreStore> storeWith(Score score) {
    auto store = std::make_unique<ScoreStore>(headlessServices());
    store->adoptScore(std::move(score));
    return store;
}

const LayoutMeasure& firstMeasure(const ScoreLayout& layout) {
    // front() needs a non-empty list. The reference points into `layout`, which must stay alive
    // while it is used.
    return layout.systems.front().measures.front();
}

const LayoutNote& firstNote(const ScoreLayout& layout) { return firstMeasure(layout).notes.front(); }

double pitchHeight(const ScoreLayout& layout, Pitch pitch) {
    return Staff::pitchY(layout.systems.front().top, pitch);
}

void click(ScoreStore& store, const ScoreLayout& layout, QPointF point) {
    store.handleTap(point, layout, false);
}

void writePdf(const Score& score, const std::string& path) {
    ModeFiles::write(path, Exporter::pdfData(score));
}

}  // namespace skerrowin::SelfTestTunes
