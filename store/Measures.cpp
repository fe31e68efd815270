// Adding, inserting and deleting whole measures, their barlines and the time
// signature.
#include <algorithm>

#include "store/EditDialogValues.h"
#include "store/EmptyMeasures.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin {

using EmptyMeasures::at;
using EmptyMeasures::idsOf;

void ScoreStore::insertMeasures() {
    const std::vector<std::int64_t> indices = selectedIndices();
    if (!hasScore() || indices.empty()) return;
    // Taken before the score is replaced, and after the early returns, so a call that changes
    // nothing takes no snapshot.
    snapshot();
    // The selection counts as one span here: with indices 2 and 4 selected, the new measures go in
    // at 5 (after) or at 2 (before), never between the two.
    const std::int64_t place = dialogs.insertAfter() ? indices.back() + 1 : indices.front();
    // The dialog offers 1 to 64; a script may ask for any number.
    const std::int64_t count = std::clamp<std::int64_t>(dialogs.insertCount(), 1, maxInsertedMeasures);
    // The ending is looked up while the score is still unchanged, since `place` is an index into
    // the old measures.
    const std::vector<Measure> made = EmptyMeasures::make(count, endingInherited(place));
    Score changed = score();
    changed.measures.insert(changed.measures.begin() + place, made.begin(), made.end());
    score = std::move(changed);
    input.selection = std::nullopt;
    input.selectedMeasures = idsOf(made);
}

void ScoreStore::addMeasure() {
    if (!hasScore()) return;
    const std::vector<std::int64_t> indices = selectedIndices();
    snapshot();
    // Without a selected measure that is still in the score, the new one goes at the very end.
    const auto place =
        indices.empty() ? static_cast<std::int64_t>(score().measures.size()) : indices.back() + 1;
    const std::vector<Measure> made = EmptyMeasures::make(1, endingInherited(place));
    Score changed = score();
    changed.measures.insert(changed.measures.begin() + place, made.front());
    score = std::move(changed);
    input.selection = std::nullopt;
    input.selectedMeasures = idsOf(made);
}

void ScoreStore::addStaffLine() {
    if (!hasScore()) return;
    snapshot();
    const std::vector<Measure> made = EmptyMeasures::make(EmptyMeasures::systemSize);
    Score changed = score();
    // The break on the former last measure makes the added measures start a new line. A score
    // without measures has nothing to break after.
    if (!changed.measures.empty()) changed.measures.back().breakAfter = true;
    changed.measures.insert(changed.measures.end(), made.begin(), made.end());
    score = std::move(changed);
    input.selection = std::nullopt;
    input.selectedMeasures = idsOf(made);
}

void ScoreStore::requestAddMeasure() {
    if (!hasScore()) return;
    if (input.selectedMeasures().empty()) {
        addMeasure();
        return;
    }
    // Presets the dialog to one measure after the selection; insertMeasures reads the count and
    // the side back from these fields.
    dialogs.insertCount = 1;
    dialogs.insertAfter = true;
    dialogs.showInsert = true;
}

void ScoreStore::requestAddLine() {
    if (!hasScore()) return;
    if (selectedIndices().empty()) {
        refuse("Seleziona prima una o più battute");
        return;
    }
    dialogs.addLineChoice = 1;
    dialogs.showAddLine = true;
}

void ScoreStore::eraseSelectedMeasures() {
    const std::vector<std::int64_t> indices = selectedIndices();
    if (indices.empty()) return;
    // At least one measure has to remain. The test precedes the snapshot, so a refusal leaves
    // score and selection as they were.
    if (indices.size() >= score().measures.size()) {
        refuse("Non si possono eliminare tutte le battute");
        return;
    }
    snapshot();
    Score changed = score();
    // From the last selected measure down, so the lower indices stay valid.
    for (auto b = indices.rbegin(); b != indices.rend(); ++b) {
        const std::int64_t index = *b;
        // Read from the changed score, so it includes what a later deleted measure has just passed
        // back. With measures 4, 5 and 6 in one ending and 5 and 6 deleted, a repeat end on 6
        // moves to 5 and then to 4.
        const Measure gone = at(changed, index);
        const std::int64_t n = gone.ending;
        if (n != 0) {
            // A measure with its own label starts a new bracket even if the measure before has the
            // same ending number, so it does not count as inside.
            const bool inside = index > 0 && at(changed, index - 1).ending == n && !gone.endingText;
            const bool hasNext = static_cast<std::size_t>(index) + 1 < changed.measures.size();
            // A bracket's first measure hands its label on to the next one.
            if (!inside && hasNext && at(changed, index + 1).ending == n &&
                !at(changed, index + 1).endingText) {
                // Deletion from the back makes this work across several measures: if 4, 5 and 6
                // share an ending labelled on 4, and 4 and 5 are deleted, 5 goes first, 6 moves up
                // next to 4 and then receives the label and its lift.
                at(changed, index + 1).endingText = gone.endingText;
                at(changed, index + 1).endingLift = gone.endingLift;
            }
            // Inside a bracket the repeat end moves back to the measure before.
            if (gone.repeatEnd && inside) at(changed, index - 1).repeatEnd = true;
        }
        // Erased only now, because the steps above address both neighbours relative to `index`.
        changed.measures.erase(changed.measures.begin() + index);
    }
    score = std::move(changed);
    input.selection = std::nullopt;
    input.selectedMeasures = {};
}

void ScoreStore::setBarline(Barline barline) {
    if (input.selectedMeasures().empty()) {
        refuse("Seleziona prima una o più battute");
        return;
    }
    const std::vector<std::int64_t> indices = selectedIndices();
    // Selected ids may name measures that are gone; then nothing changes and no message appears.
    if (indices.empty()) return;
    snapshot();
    Score changed = score();
    for (std::int64_t index : indices) at(changed, index).barline = barline;
    score = std::move(changed);
}

// Changes just the two numbers of the signature. The notes are not moved or removed here, even
// where a measure no longer matches the new length.
void ScoreStore::setTime(std::int64_t numerator, std::int64_t denominator) {
    snapshot();
    Score changed = score();
    changed.timeNumerator = numerator;
    changed.timeDenominator = denominator;
    score = std::move(changed);
}

}  // namespace skerrowin
