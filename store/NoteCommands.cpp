// The commands on one note and on the input tools: delete, pitch, nudge,
// stepping the selection, the digit and letter keys, values, dots and
// embellishments. The G-D-E figure is in GDEFigure.cpp, the note-choice
// menu in NoteChoiceMenu.cpp.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "model/UnitMath.h"
#include "store/EntryKeys.h"
#include "store/InputState.h"
#include "store/NoteRules.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

// The reference points into the score passed in, so a caller hands over its own changed copy and
// writes through it before moving that copy back into the store.
Note& noteAt(Score& score, const NotePlace& place) {
    return score.measures[static_cast<std::size_t>(place.m)].notes[static_cast<std::size_t>(place.i)];
}

}  // namespace

// Deletes one kind of thing per call, in this order: the selected free text, else the selected
// note, else the notes of the selected measures. The measures themselves stay, only emptied.
void ScoreStore::deleteSelected() {
    // While the free text is being edited this branch is skipped, and the command falls through to
    // the note and measure cases.
    if (const std::optional<std::int64_t> free = freeIndex(input.selectedFree());
        free && !input.editingFree()) {
        snapshot();
        Score changed = score();
        changed.freeTexts.erase(changed.freeTexts.begin() + *free);
        score = std::move(changed);
        input.selectedFree = std::nullopt;
        return;
    }
    if (const std::optional<NotePlace> place = locate(input.selection())) {
        snapshot();
        Score changed = score();
        std::vector<Note>& notes = changed.measures[static_cast<std::size_t>(place->m)].notes;
        notes.erase(notes.begin() + place->i);
        score = std::move(changed);
        input.selection = std::nullopt;
        return;
    }
    std::vector<std::int64_t> withNotes = selectedIndices();
    // Measures that are already empty are dropped first, so that a delete with nothing to remove
    // returns before the snapshot.
    std::erase_if(withNotes, [this](std::int64_t m) {
        return score().measures[static_cast<std::size_t>(m)].notes.empty();
    });
    if (withNotes.empty()) return;
    snapshot();
    Score changed = score();
    for (std::int64_t m : withNotes) changed.measures[static_cast<std::size_t>(m)].notes.clear();
    score = std::move(changed);
}

void ScoreStore::movePitch(std::int64_t step) {
    const std::optional<NotePlace> place = locate(input.selection());
    if (!place) return;
    snapshot();
    Score changed = score();
    Note& note = noteAt(changed, *place);
    // The saturating sum keeps an extreme step from overflowing before the clamp. Raw pitch 7 with
    // step 3 gives 10 and is held at 8.
    const std::int64_t raw = std::clamp<std::int64_t>(saturatingAdd(rawValue(note.pitch), step), 0, 8);
    // Dereferenced without a check because the clamp has already limited raw to 0 through 8.
    note.pitch = *pitchFromRaw(raw);
    score = std::move(changed);
}

void ScoreStore::nudgeSelected(double step) {
    const std::optional<NotePlace> place = locate(input.selection());
    if (!place) return;
    // A note without an offset counts as 0. The sum is worked out and tested before the snapshot,
    // so a rejected nudge leaves no trace.
    const double dx = score()
                          .measures[static_cast<std::size_t>(place->m)]
                          .notes[static_cast<std::size_t>(place->i)]
                          .dx.value_or(0) +
                      step;
    // A document cannot store a number that is not finite.
    if (!std::isfinite(dx)) return;
    snapshot();
    Score changed = score();
    // An offset of exactly zero is stored as absent: 0.5 nudged by -0.5 gives 0 and clears the
    // field.
    noteAt(changed, *place).dx = dx == 0 ? std::nullopt : std::optional<double>(dx);
    score = std::move(changed);
}

// Flattens the note ids of all measures into one list in score order, so a step crosses barlines.
// Only the input state changes, hence no snapshot.
void ScoreStore::moveSelection(std::int64_t step) {
    std::vector<Uuid> ids;
    for (const Measure& measure : score().measures)
        for (const Note& note : measure.notes) ids.push_back(note.id);
    if (ids.empty()) return;
    const auto last = static_cast<std::int64_t>(ids.size()) - 1;
    const auto found = input.selection() ? std::find(ids.begin(), ids.end(), *input.selection()) : ids.end();
    // With no selection, or one whose note is not in the score, a positive step starts at the
    // first note and a zero or negative step at the last.
    if (found == ids.end()) {
        input.selection = step <= 0 ? ids.back() : ids.front();
        return;
    }
    // Stops at the ends instead of wrapping: with five notes, index 3 and step 4 give 7, held at
    // 4.
    const std::int64_t k = std::clamp<std::int64_t>(saturatingAdd(found - ids.begin(), step), 0, last);
    input.selection = ids[static_cast<std::size_t>(k)];
}

void ScoreStore::pressValueKey(std::int64_t digit) {
    if (!hasScore()) return;
    const std::optional<ValueKey> key = EntryKeys::valueKey(digit);
    if (!key) return;
    switch (key->action) {
        case ValueKeyAction::value:
            setValue(key->value);
            return;
        case ValueKeyAction::dot:
            // The toggle starts from the dot of the input tools, not from that of the selected
            // note.
            if (input.inputValue() != Value::thirtysecond) setDotted(!input.inputDotted());
            return;
        case ValueKeyAction::freeGrace:
            // A second press switches the tool back to no embellishment.
            setOrnament(input.inputOrnament() == Ornament::freeGrace ? Ornament::none : Ornament::freeGrace);
            return;
        case ValueKeyAction::tie:
            toggleTie();
            return;
        case ValueKeyAction::triplet:
            tripletAction();
            return;
    }
}

// Returns whether the key was taken. Digits count as taken even when pressValueKey finds no action
// for them.
bool ScoreStore::pressKey(char key) {
    if (key >= '0' && key <= '9') {
        pressValueKey(key - '0');
        return true;
    }
    // Lower-casing makes both cases of a letter match. The cast to unsigned char is needed because
    // tolower is undefined for negative char values other than EOF.
    const std::optional<Ornament> ornament =
        Ornaments::forKey(static_cast<char>(std::tolower(static_cast<unsigned char>(key))));
    if (!ornament) return false;
    setOrnament(*ornament);
    return true;
}

void ScoreStore::setValue(Value value) {
    input.inputValue = value;
    if (value == Value::thirtysecond) input.inputDotted = false;
    // When this returns true only the input tools have changed, and the score is left alone.
    if (dropChoiceSelection()) return;
    mutateSelectedFitting([value](Note& note) {
        note.value = value;
        if (value == Value::thirtysecond) note.dotted = false;
    });
    // Reached after a refusal for lack of room too, so the selection ends either way.
    input.selection = std::nullopt;
    input.selectedMeasures = {};
}

void ScoreStore::setDotted(bool dotted) {
    // Only switching the dot on is blocked here; switching it off always goes through.
    if (dotted && input.inputValue() == Value::thirtysecond) return;
    input.inputDotted = dotted;
    if (dropChoiceSelection()) return;
    // A thirty-second never takes a dot.
    mutateSelectedFitting(
        [dotted](Note& note) { note.dotted = dotted && note.value != Value::thirtysecond; });
    input.selection = std::nullopt;
    input.selectedMeasures = {};
}

// Applies the change to a copy of the measure's notes, so a refusal leaves the score as it was.
void ScoreStore::mutateSelectedFitting(const std::function<void(Note&)>& change) {
    const std::optional<NotePlace> place = locate(input.selection());
    if (!place) return;
    std::vector<Note> trial = score().measures[static_cast<std::size_t>(place->m)].notes;
    change(trial[static_cast<std::size_t>(place->i)]);
    // Also a shortened note is refused while the measure stays overfull.
    if (!replaceNotesIfRoom(place->m, std::move(trial))) refuse("Non c'è spazio nella battuta");
}

// The room check comes before the snapshot, so false means that nothing was recorded or changed.
// It also rejects an m out of range, which makes the indexing below valid.
bool ScoreStore::replaceNotesIfRoom(std::int64_t m, std::vector<Note> trial) {
    if (!NoteRules::fits(score(), m, trial)) return false;
    snapshot();
    Score changed = score();
    changed.measures[static_cast<std::size_t>(m)].notes = std::move(trial);
    score = std::move(changed);
    return true;
}

// The embellishment for the next note, and for the selected note where the
// rules allow it after its previous pitch. While the note-choice menu is open
// without a selected note, a choice only sets the input tools.
void ScoreStore::setOrnament(Ornament ornament) {
    // Set when the birl form of a selected note is being changed. It bypasses dropChoiceSelection
    // below, so that the change reaches the note.
    bool selectedBirl = false;
    if (ornament == Ornament::freeGrace) {
        if (locate(input.selection())) {
            refuse("La Gracenote libera si scrive senza nota selezionata");
            return;
        }
    } else if (ornament == Ornament::gde) {
        // A selected note or a marked run of three goes to applyGDE. Otherwise the figure is only
        // set as the tool, and the next click on the staff enters it.
        if (input.selection() || input.rectNotes().size() == 3) {
            applyGDE();
            return;
        }
        dropChoiceSelection();
        input.inputOrnament = Ornament::gde;
        input.inputGracePitch = std::nullopt;
        return;
    } else if (Ornaments::isBirl(ornament) && menuNote() && Ornaments::isBirl(menuNote()->ornament)) {
        // The birl form of a note is changed with the note selected.
        if (!input.selection()) {
            refuse("Seleziona la nota per cambiare il Birl");
            return;
        }
        selectedBirl = true;
    }
    if (!selectedBirl && dropChoiceSelection()) {
        input.inputOrnament = ornament;
        input.inputGracePitch = std::nullopt;
        return;
    }
    // The tools are set before the rules are asked, so an embellishment refused for the selected
    // note still stands for the next one entered.
    input.inputOrnament = ornament;
    input.inputGracePitch = std::nullopt;
    const std::optional<Uuid> target = input.selection();
    bool keepMenu = selectedBirl;
    if (const std::optional<NotePlace> place = locate(target)) {
        const Pitch pitch = score()
                                .measures[static_cast<std::size_t>(place->m)]
                                .notes[static_cast<std::size_t>(place->i)]
                                .pitch;
        const std::optional<Pitch> previous = pitchBefore(place->m, place->i);
        const NoteRules::FittedOrnament fitted = NoteRules::fitted(ornament, pitch, previous);
        if (!fitted.allowed) {
            refuse("Abbellimento non possibile su questa nota");
            return;
        }
        // From here the fitted embellishment alone decides whether the menu stays, replacing the
        // starting value.
        keepMenu = NoteRules::offersChoice(fitted.adjusted, pitch, previous);
        snapshot();
        Score changed = score();
        Note& note = noteAt(changed, *place);
        note.ornament = fitted.adjusted;
        // These details belonged to the former embellishment and must not carry over to the new
        // one.
        note.gracePitch.reset();
        note.skipFirstGrace.reset();
        note.moreGraces.reset();
        score = std::move(changed);
    }
    // The target was copied beforehand because both calls deselect, and the menu still needs to
    // know its note.
    if (keepMenu)
        deselectKeepingMenu(target);
    else
        deselectAll();
}

}  // namespace skerrowin
