/*
 * Resolves the ids held in the input state to positions in the current score, answers questions
 * about neighbouring measures and notes, and changes the selection. Ids are looked up afresh on
 * every call, so an id whose note or text has gone gives an empty result instead of a stale index.
 * Note lookups go through locate and free texts through freeIndex, both linear searches. Selection
 * changes write only the input state; finishFreeEdit can also change the score.
 */
#include <algorithm>

#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

// The element at `index` when it exists.
template <typename T>
const T* at(const std::vector<T>& list, std::int64_t index) {
    // The sign is tested before the cast, because -1 would turn into a huge unsigned number.
    // Callers can therefore pass index - 1 or one past the end and get null.
    if (index < 0 || static_cast<std::uint64_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

}  // namespace

// Walks the measures in score order, so the result ascends and its front and back are the first
// and last selected measures, as insertStaffLine and arrangeSelection need. Selected ids that
// match no measure are dropped.
std::vector<std::int64_t> ScoreStore::selectedIndices() const {
    std::vector<std::int64_t> indices;
    const std::vector<Measure>& measures = score().measures;
    for (std::size_t m = 0; m < measures.size(); ++m)
        if (input.selectedMeasures().contains(measures[m].id))
            indices.push_back(static_cast<std::int64_t>(m));
    return indices;
}

std::optional<Note> ScoreStore::selectedNote() const {
    const std::optional<NotePlace> place = locate(input.selection());
    if (!place) return std::nullopt;
    return score().measures[static_cast<std::size_t>(place->m)].notes[static_cast<std::size_t>(place->i)];
}

std::optional<Note> ScoreStore::menuNote() const {
    // A set selection decides alone: if its note cannot be found the result is empty, and the menu
    // note is not tried.
    if (input.selection()) return selectedNote();
    const std::optional<NotePlace> place = locate(input.menuNoteID());
    if (!place) return std::nullopt;
    return score().measures[static_cast<std::size_t>(place->m)].notes[static_cast<std::size_t>(place->i)];
}

Barline ScoreStore::barline(std::int64_t m) const {
    const Measure* measure = at(score().measures, m);
    if (!measure) return Barline::single;
    if (measure->barline) return *measure->barline;
    // A stored barline has already won here. With four measures and none stored, m = 3 gives final
    // and m = 2 gives single.
    const bool last = static_cast<std::size_t>(m) + 1 == score().measures.size();
    return last ? Barline::final : Barline::single;
}

std::optional<NotePlace> ScoreStore::locate(const std::optional<Uuid>& noteID) const {
    if (!noteID) return std::nullopt;
    const std::vector<Measure>& measures = score().measures;
    for (std::size_t m = 0; m < measures.size(); ++m) {
        const std::vector<Note>& notes = measures[m].notes;
        for (std::size_t i = 0; i < notes.size(); ++i)
            if (notes[i].id == *noteID)
                return NotePlace{static_cast<std::int64_t>(m), static_cast<std::int64_t>(i)};
    }
    return std::nullopt;
}

std::optional<Pitch> ScoreStore::pitchBefore(std::int64_t m, std::int64_t i) const {
    const Measure* measure = at(score().measures, m);
    // i may equal the number of notes, meaning the place after the last one: with three notes, i =
    // 3 gives the pitch of notes[2].
    if (!measure || i < 0 || static_cast<std::uint64_t>(i) > measure->notes.size()) return std::nullopt;
    if (i > 0) return measure->notes[static_cast<std::size_t>(i - 1)].pitch;
    // The nearest earlier measure with a repeat end or notes decides; the
    // context starts afresh after a repeat end.
    for (std::int64_t k = m - 1; k >= 0; --k) {
        const Measure& earlier = score().measures[static_cast<std::size_t>(k)];
        // Tested before the notes, so a measure that has both a repeat end and notes gives no
        // pitch.
        if (earlier.repeatEnd) return std::nullopt;
        if (!earlier.notes.empty()) return earlier.notes.back().pitch;
    }
    return std::nullopt;
}

// The ending that the measures on both sides of the boundary before `index` share, or 0. If
// measures 4 and 5 both have ending 1 and measure 5 has no label, index 5 gives 1. Either end of
// the tune gives 0, as one neighbour is absent.
std::int64_t ScoreStore::endingInherited(std::int64_t index) const {
    const Measure* before = at(score().measures, index - 1);
    const Measure* after = at(score().measures, index);
    if (index <= 0 || !before || !after) return 0;
    // Continuing the bracket: the measure at `index` is not the labelled
    // start of a new one.
    if (before->ending != 0 && after->ending == before->ending && !after->endingText) return before->ending;
    return 0;
}

std::optional<std::int64_t> ScoreStore::freeIndex(const std::optional<Uuid>& freeID) const {
    if (!freeID) return std::nullopt;
    const std::vector<FreeText>& texts = score().freeTexts;
    const auto found =
        std::find_if(texts.begin(), texts.end(), [&](const FreeText& t) { return t.id == *freeID; });
    if (found == texts.end()) return std::nullopt;
    return static_cast<std::int64_t>(found - texts.begin());
}

void ScoreStore::select(const std::optional<Uuid>& noteID) {
    // The id is stored even when locate finds no such note; the measure selection is then emptied.
    input.selection = noteID;
    input.menuNoteID = std::nullopt;
    const std::optional<NotePlace> place = locate(noteID);
    if (place)
        input.selectedMeasures = {score().measures[static_cast<std::size_t>(place->m)].id};
    else
        input.selectedMeasures = {};
}

// Tells the caller whether there was a menu note to drop; the selection stays as it was.
bool ScoreStore::dropChoiceSelection() {
    if (!input.menuNoteID()) return false;
    input.menuNoteID = std::nullopt;
    return true;
}

void ScoreStore::deselectKeepingMenu(const std::optional<Uuid>& noteID) {
    input.selection = std::nullopt;
    input.selectedMeasures = {};
    input.menuNoteID = noteID;
}

void ScoreStore::deselectAll() {
    input.selection = std::nullopt;
    input.selectedMeasures = {};
    input.menuNoteID = std::nullopt;
}

void ScoreStore::finishFreeEdit() {
    const std::optional<std::int64_t> index = freeIndex(input.editingFree());
    // A free text left empty is removed without a snapshot here. Its selection goes with it, while
    // a text that has content stays selected.
    if (index && score().freeTexts[static_cast<std::size_t>(*index)].text.empty()) {
        Score changed = score();
        changed.freeTexts.erase(changed.freeTexts.begin() + *index);
        score = std::move(changed);
        input.selectedFree = std::nullopt;
    }
    input.editingFree = std::nullopt;
}

}  // namespace skerrowin
