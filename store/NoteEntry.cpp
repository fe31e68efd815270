// What a click on the page does: the dispatch by tool and Shift, the Shift
// extension of the note range or the measure selection, the eraser, and the
// note tool's selection of a note. Entering a note is in NoteInsertion.cpp.
#include <algorithm>
#include <cmath>

#include "engraving/ScoreLayout.h"
#include "store/InputState.h"
#include "store/LayoutCheck.h"
#include "store/ScoreStore.h"

namespace skerrowin {

void ScoreStore::handleTap(QPointF point, const ScoreLayout& layout, bool extend) {
    if (!std::isfinite(point.x()) || !std::isfinite(point.y())) return;
    if (!layoutDescribes(layout, score())) return;
    input.menuNoteID = std::nullopt;
    std::optional<Uuid> anchor = input.selection();
    if (!anchor && extend && !input.rectNotes().empty()) anchor = input.rectNotes().front();
    input.rectNotes = {};
    if (extend && input.tool() != Tool::eraser) {
        extendSelection(point, layout, anchor);
        return;
    }
    if (input.tool() == Tool::eraser) {
        eraseAt(point, layout);
        return;
    }
    if (input.tool() != Tool::select) {
        tapWithNoteTool(point, layout);
        return;
    }
    input.selection = std::nullopt;
    const std::optional<std::int64_t> m = layout.measureIndex(point);
    if (m)
        input.selectedMeasures = {score().measures[static_cast<std::size_t>(*m)].id};
    else
        input.selectedMeasures = {};
}

// Shift on a note other than the anchor marks the run between them (the two
// notes alone across measures); anywhere else it extends the measure selection.
void ScoreStore::extendSelection(QPointF point, const ScoreLayout& layout,
                                 const std::optional<Uuid>& anchor) {
    const std::optional<LayoutNote> hit = layout.hitNote(point);
    if (anchor && hit && hit->note.id != *anchor) {
        std::vector<Uuid> range{*anchor, hit->note.id};
        const std::optional<NotePlace> from = locate(anchor);
        const std::optional<NotePlace> to = locate(hit->note.id);
        if (from && to && from->m == to->m) {
            const std::vector<Note>& notes = score().measures[static_cast<std::size_t>(from->m)].notes;
            range.clear();
            for (std::int64_t i = std::min(from->i, to->i); i <= std::max(from->i, to->i); ++i)
                range.push_back(notes[static_cast<std::size_t>(i)].id);
        }
        input.rectNotes = std::move(range);
        input.selection = std::nullopt;
        input.selectedMeasures = {};
        return;
    }
    if (const std::optional<std::int64_t> clicked = layout.measureIndex(point)) extendMeasures(*clicked);
}

// A Shift click on measure `clicked`: deselects it when selected, else
// selects the whole range from the selection to it.
void ScoreStore::extendMeasures(std::int64_t clicked) {
    if (const std::optional<NotePlace> selected = locate(input.selection()))
        input.selectedMeasures = {score().measures[static_cast<std::size_t>(selected->m)].id};
    input.selection = std::nullopt;
    const Uuid clickedID = score().measures[static_cast<std::size_t>(clicked)].id;
    std::set<Uuid> measures = input.selectedMeasures();
    const std::vector<std::int64_t> indices = selectedIndices();
    if (measures.contains(clickedID)) {
        measures.erase(clickedID);
    } else if (!indices.empty()) {
        measures.clear();
        const std::int64_t first = std::min(indices.front(), clicked);
        const std::int64_t last = std::max(indices.back(), clicked);
        for (std::int64_t m = first; m <= last; ++m)
            measures.insert(score().measures[static_cast<std::size_t>(m)].id);
    } else {
        measures.insert(clickedID);
    }
    input.selectedMeasures = std::move(measures);
}

void ScoreStore::eraseAt(QPointF point, const ScoreLayout& layout) {
    if (const std::optional<LayoutNote> hit = layout.hitNote(point))
        erase(hit->note.id);
    else if (const std::optional<LayoutNote> graces = layout.hitFreeGrace(point))
        eraseFreeGraces(graces->note.id);
}

void ScoreStore::erase(const Uuid& noteID) {
    const std::optional<NotePlace> place = locate(noteID);
    if (!place) return;
    snapshot();
    Score changed = score();
    std::vector<Note>& notes = changed.measures[static_cast<std::size_t>(place->m)].notes;
    notes.erase(notes.begin() + place->i);
    score = std::move(changed);
    if (input.selection() == noteID) input.selection = std::nullopt;
}

void ScoreStore::eraseFreeGraces(const Uuid& noteID) {
    const std::optional<NotePlace> place = locate(noteID);
    if (!place) return;
    snapshot();
    Score changed = score();
    Note& note =
        changed.measures[static_cast<std::size_t>(place->m)].notes[static_cast<std::size_t>(place->i)];
    note.ornament = Ornament::none;
    note.gracePitch.reset();
    note.moreGraces.reset();
    score = std::move(changed);
}

// A click on a note selects it and loads its value, dot and embellishment
// into the input tools; a click on the staff enters a note; elsewhere it
// clears the selection.
void ScoreStore::tapWithNoteTool(QPointF point, const ScoreLayout& layout) {
    if (const std::optional<LayoutNote> hit = layout.hitNote(point)) {
        const std::optional<NotePlace> place = locate(hit->note.id);
        select(hit->note.id);
        if (!place) return;
        const Note& note =
            score().measures[static_cast<std::size_t>(place->m)].notes[static_cast<std::size_t>(place->i)];
        input.inputValue = note.value;
        input.inputDotted = note.dotted;
        input.inputOrnament = note.ornament;
        input.inputGracePitch = note.gracePitch;
        return;
    }
    if (const std::optional<InsertionPoint> insertion = layout.insertionPoint(point)) {
        enter(*insertion, layout.tail2Placeholder(point));
        return;
    }
    select(std::nullopt);
}

}  // namespace skerrowin
