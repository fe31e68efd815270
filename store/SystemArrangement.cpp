// Which measures share a system: line breaks, measures per system, arranging
// the selection and inserting a whole system.
#include "engraving/Pagination.h"
#include "engraving/ScoreLayout.h"
#include "store/EmptyMeasures.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

// The tune as its pages show it: laid out at the page's layout width (a
// zoom that is not a positive number counts as the default), without the
// spare free-gracenote room.
ScoreLayout pageLayout(const Score& score) {
    return ScoreLayout::make(score, PageFrame::of(score).layoutWidth());
}

// Turns the line breaks that counting by measuresPerLine produced into
// explicit marks: every system's last measure gets one, and the count goes
// back to automatic, which keeps the marks as far as the widths allow.
void freezeLineBreaks(Score& score, const ScoreLayout& layout) {
    for (const LayoutSystem& system : layout.systems) {
        if (system.measures.empty()) continue;
        const std::int64_t last = system.measures.back().index;
        if (last >= 0 && static_cast<std::size_t>(last) < score.measures.size())
            score.measures[static_cast<std::size_t>(last)].breakAfter = true;
    }
    score.measuresPerLine = 0;
}

// First and last measure index of the system showing measure `index`.
std::optional<std::pair<std::int64_t, std::int64_t>> systemHolding(const ScoreLayout& layout,
                                                                   std::int64_t index) {
    for (const LayoutSystem& system : layout.systems)
        for (const LayoutMeasure& placed : system.measures)
            if (placed.index == index)
                return std::pair{system.measures.front().index, system.measures.back().index};
    return std::nullopt;
}

}  // namespace

using EmptyMeasures::at;

void ScoreStore::insertStaffLine(std::int64_t choice) {
    if (!hasScore()) return;
    const std::vector<std::int64_t> indices = selectedIndices();
    if (indices.empty()) {
        refuse("Seleziona prima una battuta");
        return;
    }
    if (choice == 2) {
        addStaffLine();
        return;
    }
    const ScoreLayout layout = pageLayout(score());
    const auto span = systemHolding(layout, indices.front());
    if (!span) return;

    snapshot();
    Score changed = score();
    if (changed.measuresPerLine >= 1) freezeLineBreaks(changed, layout);
    const std::int64_t place = choice == 0 ? span->first : span->second + 1;
    if (place > 0) at(changed, place - 1).breakAfter = true;
    std::vector<Measure> made = EmptyMeasures::make(EmptyMeasures::systemSize);
    made.back().breakAfter = true;
    changed.measures.insert(changed.measures.begin() + place, made.begin(), made.end());
    score = std::move(changed);
    input.selection = std::nullopt;
    input.selectedMeasures = EmptyMeasures::idsOf(made);
}

void ScoreStore::arrangeSelection(std::int64_t perLine) {
    const std::vector<std::int64_t> indices = selectedIndices();
    if (indices.empty() || perLine <= 0) return;
    // The pickups just before the selection start the new line with it.
    std::vector<std::int64_t> items = indices;
    std::int64_t first = indices.front();
    const std::int64_t last = indices.back();
    while (first > 0 && score().measures[static_cast<std::size_t>(first - 1)].pickup) {
        --first;
        items.insert(items.begin(), first);
    }

    snapshot();
    Score changed = score();
    if (changed.measuresPerLine > 0) freezeLineBreaks(changed, pageLayout(changed));
    if (first > 0) at(changed, first - 1).breakAfter = true;
    for (std::int64_t m = first; m <= last; ++m) at(changed, m).breakAfter = false;
    // Pickups are not counted; unselected measures in between are not walked.
    std::int64_t counted = 0;
    for (std::int64_t item : items) {
        if (!at(changed, item).pickup) ++counted;
        if (counted == perLine || item == last) {
            at(changed, item).breakAfter = true;
            counted = 0;
        }
    }
    score = std::move(changed);
}

void ScoreStore::setMeasuresPerLine(std::int64_t perLine) {
    snapshot();
    Score changed = score();
    changed.measuresPerLine = perLine;
    for (Measure& measure : changed.measures) measure.breakAfter = false;
    score = std::move(changed);
}

void ScoreStore::setBreakAfter(bool on) {
    const std::vector<std::int64_t> indices = selectedIndices();
    if (indices.empty()) return;
    snapshot();
    Score changed = score();
    at(changed, indices.back()).breakAfter = on;
    score = std::move(changed);
}

}  // namespace skerrowin
