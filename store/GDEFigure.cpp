// The G-D-E figure made from notes already written: a selected eighth
// becomes three, or three rubber-band notes take the G, D and E gracenotes.
#include "store/InputState.h"
#include "store/NoteRules.h"
#include "store/ScoreStore.h"

namespace skerrowin {

void ScoreStore::applyGDE() {
    if (input.selection())
        applyGDEToSelected();
    else
        applyGDEToRubberBand();
}

// The note takes the G gracenote and two eighths with D and E follow it. The
// room is tested on the measure as it would be, so a triplet that the new
// notes split (and that then counts in full) is measured as such.
void ScoreStore::applyGDEToSelected() {
    const std::optional<NotePlace> place = locate(input.selection());
    if (!place) {
        refuse("Seleziona prima una nota");
        return;
    }
    std::vector<Note> trial = score().measures[static_cast<std::size_t>(place->m)].notes;
    const auto at = static_cast<std::size_t>(place->i);
    Note& note = trial[at];
    const bool takesFigure = note.value == Value::eighth && !note.dotted && NoteRules::takesGDE(note.pitch);
    const std::array<Note, 3> figure = NoteRules::gdeFigure(note.pitch, note.variant);
    note.ornament = Ornament::graceG;
    note.gracePitch.reset();
    note.moreGraces.reset();
    // A tie to the following note stays with the figure's last note, so it
    // still joins the note it joined rather than the new D eighth.
    const bool tied = note.isTied();
    if (tied) note.tied.reset();
    trial.insert(trial.begin() + place->i + 1, {figure[1], figure[2]});
    if (tied) trial[at + 2].tied = true;
    if (!takesFigure || !replaceNotesIfRoom(place->m, std::move(trial)))
        refuse("G D E: serve una croma da Sol basso a Do, con spazio nella battuta");
}

// Three notes anywhere, in rubber-band order; values and room are not tested.
void ScoreStore::applyGDEToRubberBand() {
    const std::vector<NotePlace> places = rubberBandPlaces();
    const bool takesFigure =
        places.size() == 3 && input.rectNotes().size() == 3 &&
        std::all_of(places.begin(), places.end(), [this](const NotePlace& p) {
            return NoteRules::takesGDE(
                score().measures[static_cast<std::size_t>(p.m)].notes[static_cast<std::size_t>(p.i)].pitch);
        });
    if (!takesFigure) {
        refuse("G D E: servono tre note da Sol basso a Do");
        return;
    }
    snapshot();
    Score changed = score();
    constexpr std::array<Ornament, 3> graces{Ornament::graceG, Ornament::graceD, Ornament::graceE};
    for (std::size_t k = 0; k < 3; ++k) {
        Note& note = changed.measures[static_cast<std::size_t>(places[k].m)]
                         .notes[static_cast<std::size_t>(places[k].i)];
        note.ornament = graces[k];
        note.gracePitch.reset();
        note.moreGraces.reset();
    }
    score = std::move(changed);
}

}  // namespace skerrowin
