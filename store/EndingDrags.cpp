// The height of first- and second-time brackets and of in-measure tail
// brackets: finding a handle under the pointer, dragging it, and the arrow
// keys. Where handles stand is the layout's (LayoutSystem::brackets); a
// layout may be older than the score, so every measure index it gives is
// checked before use.
#include <algorithm>
#include <cmath>

#include "engraving/BracketLayout.h"
#include "engraving/ScoreLayout.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

const Measure* measureAt(const Score& score, std::int64_t index) {
    if (index < 0 || static_cast<std::uint64_t>(index) >= score.measures.size()) return nullptr;
    return &score.measures[static_cast<std::size_t>(index)];
}

// The first measure with that id (a const or a changeable score).
template <typename S>
auto* measureWithID(S& score, const Uuid& id) {
    const auto found = std::find_if(score.measures.begin(), score.measures.end(),
                                    [&](const Measure& m) { return m.id == id; });
    return found == score.measures.end() ? nullptr : &*found;
}

}  // namespace

std::optional<EndingHit> ScoreStore::endingHitInfo(QPointF point, const ScoreLayout& layout) const {
    const std::optional<LayoutBracket> hit = layout.bracketHandle(point);
    if (!hit) return std::nullopt;
    const Measure* measure = measureAt(score(), hit->measure);
    if (measure == nullptr) return std::nullopt;
    return EndingHit{measure->id, hit->kind == LayoutBracket::Kind::tail};
}

void ScoreStore::selectEnding(const EndingHit& hit) {
    input.selectedEnding = hit.id;
    input.selectedEndingIsTail = hit.tail;
    input.selection = std::nullopt;
    input.selectedMeasures = {};
}

void ScoreStore::beginEndingDrag(const EndingHit& hit) {
    snapshot();
    selectEnding(hit);
}

void ScoreStore::dragEnding(QPointF point, const ScoreLayout& layout) {
    if (!input.selectedEnding()) return;
    for (const LayoutSystem& system : layout.systems)
        for (const LayoutMeasure& laid : system.measures) {
            const Measure* measure = measureAt(score(), laid.index);
            if (measure == nullptr || measure->id != *input.selectedEnding()) continue;
            // The handle follows the pointer's height above the unlifted bracket.
            setLift(*input.selectedEnding(), system.bracketBase() - point.y());
            return;
        }
}

bool ScoreStore::liftSelectedEnding(double dy) {
    if (!input.selectedEnding()) return false;
    const Measure* measure = measureWithID(score(), *input.selectedEnding());
    if (measure == nullptr) return false;
    const double lift =
        BracketLayout::liftOf(input.selectedEndingIsTail() ? measure->tailLift : measure->endingLift);
    snapshot();
    setLift(*input.selectedEnding(), lift + dy);
    return true;
}

void ScoreStore::setLift(const Uuid& measureID, double lift) {
    Score changed = score();
    Measure* measure = measureWithID(changed, measureID);
    if (measure == nullptr) return;
    const double limited = std::isnan(lift) ? 0 : std::clamp(lift, 0.0, maxLift);
    (input.selectedEndingIsTail() ? measure->tailLift : measure->endingLift) =
        limited == 0 ? std::nullopt : std::optional<double>(limited);
    score = std::move(changed);
}

}  // namespace skerrowin
