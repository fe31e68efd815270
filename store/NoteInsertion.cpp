// Entering notes by click: the place, then a free gracenote, the G-D-E
// figure or a single note with its embellishment, its triplet and its
// version, each after the room check of the measure it goes into.
#include <algorithm>

#include "engraving/ScoreLayout.h"
#include "store/InputState.h"
#include "store/NoteRules.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

constexpr const char* noRoom = "Non c'è spazio nella battuta";

const Measure* measureAt(const Score& score, std::int64_t m) {
    if (m < 0 || static_cast<std::uint64_t>(m) >= score.measures.size()) return nullptr;
    return &score.measures[static_cast<std::size_t>(m)];
}

// The version a note inserted at `position` belongs to: that of the note
// before it, once the measure has versions at all.
std::optional<std::int64_t> variantBefore(const Measure& measure, std::int64_t position) {
    if (position < 1 || !measure.hasVersions()) return std::nullopt;
    return measure.notes[static_cast<std::size_t>(position - 1)].variant;
}

std::vector<Note> inserted(std::vector<Note> notes, std::int64_t position, const std::vector<Note>& added) {
    notes.insert(notes.begin() + position, added.begin(), added.end());
    return notes;
}

// The note index whose previous pitch a new note follows: its place, or for
// a second-time note the start of the first-time version.
std::int64_t contextIndex(const Measure& measure, std::int64_t position, bool secondTime) {
    if (!secondTime) return position;
    const auto first = std::find_if(measure.notes.begin(), measure.notes.end(),
                                    [](const Note& n) { return n.variant.has_value(); });
    return first - measure.notes.begin();
}

// The notes with `note` inserted at `position` and `reserved` copies of it
// (fresh ids) right after it: the rest of a triplet being entered.
std::vector<Note> withReserve(const std::vector<Note>& notes, std::int64_t position, const Note& note,
                              std::int64_t reserved) {
    std::vector<Note> added{note};
    for (std::int64_t k = 0; k < reserved; ++k) {
        added.push_back(note);
        added.back().id = Uuid::make();
    }
    return inserted(notes, position, added);
}

}  // namespace

// Where the notes of one click go: measure m at `position` (at most its note
// count), with the pitch under the pointer; `secondTime` for a click on the
// placeholder of a second-time version.
struct ScoreStore::EntryPlace {
    std::int64_t m = 0;
    std::int64_t position = 0;
    Pitch pitch = Pitch::lowG;
    bool secondTime = false;
};

void ScoreStore::enter(const InsertionPoint& insertion, std::optional<std::int64_t> secondTime) {
    EntryPlace place{insertion.measure, insertion.index, insertion.pitch, secondTime.has_value()};
    if (secondTime) place.m = *secondTime;
    const Measure* measure = measureAt(score(), place.m);
    if (!measure) return;
    const auto count = static_cast<std::int64_t>(measure->notes.size());
    place.position = secondTime ? count : std::clamp<std::int64_t>(place.position, 0, count);
    if (input.inputOrnament() == Ornament::freeGrace)
        enterFreeGrace(place);
    else if (input.inputOrnament() == Ornament::gde)
        enterGDE(place);
    else
        enterNote(place);
}

// The clicked pitch becomes a free gracenote of the note right of the click,
// one more when it has some already. Gracenotes take no time: no room check.
void ScoreStore::enterFreeGrace(const EntryPlace& place) {
    if (static_cast<std::size_t>(place.position) >=
        score().measures[static_cast<std::size_t>(place.m)].notes.size()) {
        refuse("Gracenote libera: clicca davanti a una nota");
        return;
    }
    snapshot();
    Score changed = score();
    Note& note =
        changed.measures[static_cast<std::size_t>(place.m)].notes[static_cast<std::size_t>(place.position)];
    if (note.ornament != Ornament::freeGrace || !note.gracePitch) {
        note.ornament = Ornament::freeGrace;
        note.gracePitch = place.pitch;
        note.moreGraces.reset();
    } else {
        if (!note.moreGraces) note.moreGraces.emplace();
        note.moreGraces->push_back(place.pitch);
    }
    score = std::move(changed);
}

void ScoreStore::enterGDE(const EntryPlace& place) {
    if (input.inputValue() != Value::eighth || input.inputDotted() || input.inputTriplet() ||
        !NoteRules::takesGDE(place.pitch)) {
        refuse("G D E: servono crome senza punto, da Sol basso a Do");
        return;
    }
    const Measure& measure = score().measures[static_cast<std::size_t>(place.m)];
    const std::array<Note, 3> figure =
        NoteRules::gdeFigure(place.pitch, variantBefore(measure, place.position));
    if (!replaceNotesIfRoom(place.m,
                            inserted(measure.notes, place.position, {figure.begin(), figure.end()}))) {
        refuse(noRoom);
        return;
    }
    select(std::nullopt);
}

// One note with the input value, dot and embellishment (the embellishment
// dropped with a message where the rules refuse it after the previous pitch).
void ScoreStore::enterNote(const EntryPlace& place) {
    const Measure& measure = score().measures[static_cast<std::size_t>(place.m)];
    const std::optional<Pitch> previous =
        pitchBefore(place.m, contextIndex(measure, place.position, place.secondTime));
    const NoteRules::FittedOrnament ornament =
        NoteRules::fitted(input.inputOrnament(), place.pitch, previous);
    Note note(place.pitch, input.inputValue(), input.inputDotted(),
              ornament.allowed ? ornament.adjusted : Ornament::none);
    if (NoteRules::takesInputGracePitch(input.inputOrnament(), place.pitch))
        note.gracePitch = input.inputGracePitch();
    if (ornament.adjusted != Ornament::none && !ornament.allowed)
        warn("Abbellimento non possibile su questa nota");

    std::optional<PendingTriplet> group;
    if (input.inputTriplet()) {
        group = tripletGroupFor(place, note.id);
        if (!group) return;
        note.value = group->value;
        note.dotted = group->dotted;
        note.triplet = group->id;
    }
    note.variant = place.secondTime ? std::optional<std::int64_t>(2) : variantBefore(measure, place.position);
    // The room for the rest of a triplet is reserved from its first note on.
    const std::int64_t reserved = group ? 2 - group->count : 0;
    if (!NoteRules::fits(score(), place.m, withReserve(measure.notes, place.position, note, reserved))) {
        refuse(noRoom);
        return;
    }
    insertEntered(place, note, group);

    if (Ornaments::hasStrikeGrace(input.inputOrnament()) || input.inputOrnament() == Ornament::doubling)
        input.inputGracePitch = std::nullopt;
    if (Ornaments::isBirl(input.inputOrnament())) input.inputOrnament = Ornament::birl;
    select(std::nullopt);
    if (NoteRules::offersChoice(note.ornament, note.pitch, previous)) input.menuNoteID = note.id;
}

// Snapshot, the triplet entry moved on by one note, the note inserted.
void ScoreStore::insertEntered(const EntryPlace& place, const Note& note,
                               std::optional<PendingTriplet> group) {
    snapshot();
    Score changed = score();
    if (group) {
        // A group left unfinished stops being a triplet once another begins.
        if (pendingTriplet_ && pendingTriplet_->id != group->id)
            NoteRules::clearTriplet(changed, pendingTriplet_->id);
        group->count += 1;
        group->last = note.id;
        pendingTriplet_ = group->count < 3 ? group : std::nullopt;
        if (group->count >= 3) input.inputTriplet = false;
    }
    std::vector<Note>& notes = changed.measures[static_cast<std::size_t>(place.m)].notes;
    notes.insert(notes.begin() + place.position, note);
    score = std::move(changed);
}

// Continues the pending group when the click lies right after its last note;
// otherwise starts a new one, which whole and half notes cannot.
std::optional<PendingTriplet> ScoreStore::tripletGroupFor(const EntryPlace& place, const Uuid& newNote) {
    if (pendingTriplet_) {
        const std::optional<NotePlace> last = locate(pendingTriplet_->last);
        if (last && last->m == place.m && last->i + 1 == place.position) return pendingTriplet_;
    }
    if (input.inputValue() == Value::whole || input.inputValue() == Value::half) {
        refuse("La terzina non è possibile con questo valore");
        return std::nullopt;
    }
    return PendingTriplet{Uuid::make(), 0, newNote, input.inputValue(), input.inputDotted()};
}

}  // namespace skerrowin
