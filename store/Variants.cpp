// The in-measure variant: a measure whose last notes differ on the first and
// the second time. Its first-time version is marked here; the second-time
// notes are entered on the layout's placeholder (NoteInsertion.cpp).
#include <algorithm>

#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

bool hasVariant(const Measure& measure) {
    return std::any_of(measure.notes.begin(), measure.notes.end(),
                       [](const Note& note) { return note.variant.has_value(); });
}

}  // namespace

std::optional<NotePlace> ScoreStore::tailStart() const {
    std::vector<Uuid> candidates = input.rectNotes();
    if (candidates.empty() && input.selection()) candidates.push_back(*input.selection());
    std::optional<NotePlace> start;
    for (const Uuid& id : candidates) {
        const std::optional<NotePlace> place = locate(id);
        if (!place) continue;
        if (start && start->m != place->m) return std::nullopt;
        if (!start || place->i < start->i) start = place;
    }
    return start;
}

bool ScoreStore::canMakeTail() const {
    const std::optional<NotePlace> start = tailStart();
    return start && !hasVariant(score().measures[static_cast<std::size_t>(start->m)]);
}

void ScoreStore::makeTail() {
    if (!canMakeTail()) {
        refuse("Coda non possibile qui");
        return;
    }
    const NotePlace start = *tailStart();
    snapshot();
    Score changed = score();
    Measure& measure = changed.measures[static_cast<std::size_t>(start.m)];
    for (auto note = measure.notes.begin() + start.i; note != measure.notes.end(); ++note) note->variant = 1;
    const Uuid measureID = measure.id;
    score = std::move(changed);
    input.selection = std::nullopt;
    input.rectNotes = {};
    input.selectedMeasures = {measureID};
}

}  // namespace skerrowin
