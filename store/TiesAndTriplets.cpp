// Ties and triplets marked on the rubber-band notes, and the switch of
// triplet entry by click.
#include <algorithm>

#include "store/InputState.h"
#include "store/NoteRules.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

const Note& noteAt(const Score& score, const NotePlace& place) {
    return score.measures[static_cast<std::size_t>(place.m)].notes[static_cast<std::size_t>(place.i)];
}

// The first measure after m that holds notes.
std::optional<std::int64_t> nextWithNotes(const Score& score, std::int64_t m) {
    for (auto k = static_cast<std::size_t>(m) + 1; k < score.measures.size(); ++k)
        if (!score.measures[k].notes.empty()) return static_cast<std::int64_t>(k);
    return std::nullopt;
}

bool takesTriplet(Value value) {
    return value == Value::quarter || value == Value::eighth || value == Value::sixteenth ||
           value == Value::thirtysecond;
}

}  // namespace

std::vector<NotePlace> ScoreStore::rubberBandPlaces() const {
    std::vector<NotePlace> places;
    for (const Uuid& id : input.rectNotes())
        if (const std::optional<NotePlace> place = locate(id)) places.push_back(*place);
    return places;
}

// Two notes of the same pitch, the second right after the first: in the same
// measure, or first in the next measure that holds notes.
std::optional<std::pair<NotePlace, NotePlace>> ScoreStore::tiePair() const {
    if (input.rectNotes().size() != 2 || input.selection()) return std::nullopt;
    std::vector<NotePlace> places = rubberBandPlaces();
    if (places.size() != 2) return std::nullopt;
    std::stable_sort(places.begin(), places.end(), [](const NotePlace& a, const NotePlace& b) {
        return a.m != b.m ? a.m < b.m : a.i < b.i;
    });
    const NotePlace& first = places[0];
    const NotePlace& second = places[1];
    const auto count =
        static_cast<std::int64_t>(score().measures[static_cast<std::size_t>(first.m)].notes.size());
    if (first.i + 1 < count) {
        if (second.m != first.m || second.i != first.i + 1) return std::nullopt;
    } else if (nextWithNotes(score(), first.m) != second.m || second.i != 0) {
        return std::nullopt;
    }
    if (noteAt(score(), first).pitch != noteAt(score(), second).pitch) return std::nullopt;
    return std::pair{first, second};
}

ControlState ScoreStore::tieState() const {
    const auto pair = tiePair();
    if (!pair) return {};
    return {true, noteAt(score(), pair->first).isTied()};
}

void ScoreStore::toggleTie() {
    const auto pair = tiePair();
    if (!pair) {
        refuse("Legatura non possibile: servono due note della stessa altezza");
        return;
    }
    snapshot();
    Score changed = score();
    Note& first = changed.measures[static_cast<std::size_t>(pair->first.m)]
                      .notes[static_cast<std::size_t>(pair->first.i)];
    first.tied = first.isTied() ? std::nullopt : std::optional<bool>(true);
    score = std::move(changed);
    input.rectNotes = {};
    input.selectedMeasures = {};
}

// Three different neighbouring notes of one measure.
std::optional<TripletTargets> ScoreStore::tripletTargets() const {
    if (input.rectNotes().size() != 3 || input.selection()) return std::nullopt;
    std::vector<NotePlace> places = rubberBandPlaces();
    if (places.size() != 3) return std::nullopt;
    std::stable_sort(places.begin(), places.end(),
                     [](const NotePlace& a, const NotePlace& b) { return a.i < b.i; });
    const std::int64_t m = places[0].m;
    if (places[1].m != m || places[2].m != m) return std::nullopt;
    // Strictly ascending: the same note named twice is not three notes.
    if (places[1].i != places[0].i + 1 || places[2].i != places[1].i + 1) return std::nullopt;
    return TripletTargets{m, {places[0].i, places[1].i, places[2].i}};
}

ControlState ScoreStore::tripletState() const {
    const std::optional<TripletTargets> targets = tripletTargets();
    if (!targets) return {};
    const std::vector<Note>& notes = score().measures[static_cast<std::size_t>(targets->m)].notes;
    const Note& a = notes[static_cast<std::size_t>(targets->indices[0])];
    const Note& b = notes[static_cast<std::size_t>(targets->indices[1])];
    const Note& c = notes[static_cast<std::size_t>(targets->indices[2])];
    if (a.triplet && b.triplet == a.triplet && c.triplet == a.triplet &&
        Measure::validTriplets(notes).contains(*a.triplet))
        return {true, true};
    const bool alike =
        b.value == a.value && c.value == a.value && b.dotted == a.dotted && c.dotted == a.dotted;
    if (!a.triplet && !b.triplet && !c.triplet && alike && takesTriplet(a.value)) return {true, false};
    return {};
}

// Grouping shortens the notes and always fits; ungrouping may overflow the
// measure and is then refused.
void ScoreStore::toggleTriplet() {
    const ControlState state = tripletState();
    const std::optional<TripletTargets> targets = tripletTargets();
    if (!state.enabled || !targets) {
        refuse("Terzina non possibile con questa selezione");
        return;
    }
    const std::optional<Uuid> group = state.on ? std::nullopt : std::optional<Uuid>(Uuid::make());
    std::vector<Note> trial = score().measures[static_cast<std::size_t>(targets->m)].notes;
    for (std::int64_t i : targets->indices) trial[static_cast<std::size_t>(i)].triplet = group;
    if (!replaceNotesIfRoom(targets->m, std::move(trial))) {
        // As if the ungrouping had been made and undone: its snapshot would
        // have closed the note-choice menu, and the undo left no selection.
        // Testing first keeps a full undo stack from losing its oldest step.
        input.menuNoteID = std::nullopt;
        input.selection = std::nullopt;
        input.selectedMeasures = {};
        refuse("Non c'è spazio per sciogliere la terzina");
        return;
    }
    input.rectNotes = {};
    input.selectedMeasures = {};
}

void ScoreStore::tripletAction() {
    if (tripletState().enabled) {
        toggleTriplet();
        return;
    }
    // Switching entry off mid-group: the notes entered so far stop being a
    // triplet, without an undo step of their own.
    if (input.inputTriplet() && pendingTriplet_) {
        Score changed = score();
        NoteRules::clearTriplet(changed, pendingTriplet_->id);
        score = std::move(changed);
    }
    pendingTriplet_.reset();
    input.inputTriplet = !input.inputTriplet();
}

}  // namespace skerrowin
