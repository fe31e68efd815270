// Repeats, ending brackets and in-measure variants of an edit script. The
// repeat dialogs are filled in and confirmed by the rows, and closed again.
#include <array>

#include "script/EditOperations.h"

namespace skerrowin::EditOperations {

namespace {

// The measure of index m, when there is one.
const Measure* measureAt(const ScriptStep& step, std::int64_t m) {
    const std::vector<Measure>& measures = step.store.score().measures;
    if (m < 0 || static_cast<std::uint64_t>(m) >= measures.size()) return nullptr;
    return &measures[static_cast<std::size_t>(m)];
}

// Selects the bracket of measure m as a click on its handle would, without
// an undo step.
void selectEnding(const ScriptStep& step) {
    const Measure* measure = measureAt(step, step.integer("m"));
    const bool tail = step.flag("tail");
    if (measure == nullptr) return;
    step.store.selectedEnding = measure->id;
    step.store.selectedEndingIsTail = tail;
    step.store.selection = std::nullopt;
    step.store.selectedMeasures = {};
}

constexpr std::array rows{
    Row{"selectEnding", selectEnding},
};

}  // namespace

std::span<const Row> repeatRows() { return rows; }

}  // namespace skerrowin::EditOperations
