// What the pointer does on the page beyond a click: dragging a note up and
// down, and the rubber band that marks notes and selects measures.
#include <algorithm>

#include "engraving/ScoreLayout.h"
#include "store/InputState.h"
#include "store/LayoutCheck.h"
#include "store/NoteRules.h"
#include "store/ScoreStore.h"

namespace skerrowin {

bool ScoreStore::beginNoteDrag(QPointF point, const ScoreLayout& layout) {
    if (!layoutDescribes(layout, score())) return false;
    const std::optional<LayoutNote> hit = layout.hitNote(point);
    if (!hit) return false;
    const std::optional<NotePlace> place = locate(hit->note.id);
    if (!place) return false;
    select(hit->note.id);
    const Note note =
        score().measures[static_cast<std::size_t>(place->m)].notes[static_cast<std::size_t>(place->i)];
    input.inputValue = note.value;
    input.inputDotted = note.dotted;
    input.inputOrnament = note.ornament;
    input.inputGracePitch = note.gracePitch;
    input.noteDragID = note.id;
    noteDragPitch0_ = rawValue(note.pitch);
    const std::optional<InsertionPoint> grab = layout.insertionPoint(point);
    noteDragGrab_ = grab ? rawValue(grab->pitch) : rawValue(note.pitch);
    noteDragSnapped_ = false;
    return true;
}

// The pitch follows the pointer's vertical movement in staff steps from where
// the note was grabbed, wherever the pointer is across. A step that the
// measure's room or the embellishment refuses is skipped silently: the drag
// goes on and takes the next allowed pitch.
void ScoreStore::dragNote(QPointF point, const ScoreLayout& layout) {
    if (!input.noteDragID()) return;
    const std::optional<NotePlace> place = locate(input.noteDragID());
    if (!place) return;
    const std::optional<InsertionPoint> under = layout.insertionPoint(point, *input.noteDragID());
    if (!under) return;
    const std::int64_t raw = std::clamp<std::int64_t>(
        rawValue(under->pitch) + noteDragPitch0_ - noteDragGrab_, 0, rawValue(Pitch::highA));
    const Pitch pitch = *pitchFromRaw(raw);
    const std::vector<Note>& notes = score().measures[static_cast<std::size_t>(place->m)].notes;
    const Note& dragged = notes[static_cast<std::size_t>(place->i)];
    if (pitch == dragged.pitch) return;
    // The dragged note counts its plain length, even inside a triplet.
    std::vector<Note> others = notes;
    others.erase(others.begin() + place->i);
    if (NoteRules::neededUnits(others) + dragged.units() > score().capacity(place->m)) return;
    // The note keeps its place, so the pitch before it is the one the
    // context rule gives there.
    if (!Ornaments::allows(dragged.ornament, pitch, pitchBefore(place->m, place->i))) return;
    placeDraggedNote(*place, pitch);
}

void ScoreStore::placeDraggedNote(const NotePlace& place, Pitch pitch) {
    if (!noteDragSnapped_) {
        snapshot();
        noteDragSnapped_ = true;
    }
    Score changed = score();
    changed.measures[static_cast<std::size_t>(place.m)].notes[static_cast<std::size_t>(place.i)].pitch =
        pitch;
    score = std::move(changed);
}

void ScoreStore::selectMeasures(QRectF rect, const ScoreLayout& layout, bool extend) {
    input.selection = std::nullopt;
    input.rectNotes = layout.noteIDs(rect);
    std::set<Uuid> measures = extend ? input.selectedMeasures() : std::set<Uuid>{};
    const std::vector<Measure>& scoreMeasures = score().measures;
    for (std::int64_t index : layout.measureIndices(rect))
        if (index >= 0 && static_cast<std::uint64_t>(index) < scoreMeasures.size())
            measures.insert(scoreMeasures[static_cast<std::size_t>(index)].id);
    input.selectedMeasures = std::move(measures);
}

}  // namespace skerrowin
