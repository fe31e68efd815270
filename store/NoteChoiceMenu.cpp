// The note-choice menu: its three store operations on the selected or menu
// note, and its pickers as data.
#include "store/NoteChoiceMenu.h"

#include <array>
#include <string_view>

#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

// The short pitch names of the gracenote picker, in pitch order; not translated.
constexpr std::array<std::string_view, 9> pitchMenuNames{"LowG", "LowA", "B",   "C",  "D",
                                                         "E",    "F",    "HiG", "HiA"};

// The fields an operation does not use get the same fixed values in these three helpers.
// NoteChoice compares all its fields, so a picker's shown choice can equal one of its entries only
// if the unused ones agree too.
NoteChoice gracePitchChoice(Pitch pitch) { return {NoteChoice::Operation::gracePitch, pitch}; }
NoteChoice ornamentChoice(Ornament o) { return {NoteChoice::Operation::ornament, Pitch::lowG, o}; }
NoteChoice flagChoice(NoteChoice::Operation operation, bool flag) {
    return {operation, Pitch::lowG, Ornament::none, flag};
}

// Offered while a strike kind is the input embellishment and the menu note is a D.
NoteChoicePicker gracenotePicker(const ScoreStore& store, const Note& note) {
    NoteChoicePicker picker{NoteChoicePicker::Kind::gracenote, "Gracenote", {}, {}};
    // The raw value of a pitch is the index into pitchMenuNames, so that table has to keep the
    // order of the pitches.
    for (Pitch pitch : {Pitch::c, Pitch::lowG})
        picker.entries.push_back({std::string(pitchMenuNames[static_cast<std::size_t>(rawValue(pitch))]),
                                  gracePitchChoice(pitch)});
    // The last of the note's own gracenotes wins, then the input gracenote pitch, then high G. The
    // last resort matches neither entry, so no entry is shown as chosen.
    const std::vector<Pitch> graces = note.graces();
    picker.shown = gracePitchChoice(!graces.empty() ? graces.back()
                                                    : store.input.inputGracePitch().value_or(Pitch::highG));
    return picker;
}

NoteChoicePicker birlPicker(const Note& note) {
    // The shown choice is the note's own embellishment, while the entries depend on the note
    // before. A note holding Ornament::birl after a B is offered birl4 and birl5, so its shown
    // choice matches neither.
    NoteChoicePicker picker{NoteChoicePicker::Kind::birl, "Birl", {}, ornamentChoice(note.ornament)};
    if (note.prevPitch == Pitch::lowA)
        picker.entries.push_back({"Birl a 3", ornamentChoice(Ornament::birl)});
    else
        picker.entries.push_back({"Birl a 4", ornamentChoice(Ornament::birl4)});
    picker.entries.push_back({"Birl a 5", ornamentChoice(Ornament::birl5)});
    return picker;
}

NoteChoicePicker doubleStrikePicker(const Note& note) {
    constexpr auto skip = NoteChoice::Operation::doubleStrikeSkip;
    // An absent skipFirstGrace reads as false and shows the entry with high A.
    return {NoteChoicePicker::Kind::doubleStrike,
            "Double Strike",
            {{"Con HiA", flagChoice(skip, false)}, {"Senza HiA", flagChoice(skip, true)}},
            flagChoice(skip, note.skipFirstGrace.value_or(false))};
}

NoteChoicePicker doublingPicker(const Note& note) {
    constexpr auto hiA = NoteChoice::Operation::doublingHiA;
    // The flag says whether the gracenote pitch is high A; with another pitch, or none, the first
    // entry is shown.
    NoteChoicePicker picker{
        NoteChoicePicker::Kind::doubling, "Doubling", {}, flagChoice(hiA, note.gracePitch == Pitch::highA)};
    // Only the labels differ between the two cases. The flags mean the same, so the second entry
    // sets a high A gracenote in both.
    if (note.isHighGStrikeCase()) {
        picker.entries = {{"High G Strike", flagChoice(hiA, false)}, {"❌", flagChoice(hiA, true)}};
    } else {
        picker.entries = {{note.doublingIsHalf() ? "Half Doubling" : "Doubling", flagChoice(hiA, false)},
                          {"HiA Doubling", flagChoice(hiA, true)}};
    }
    return picker;
}

}  // namespace

// The first function updates the input tools, the second the note; changeMenuNote decides whether
// the second one runs.
void ScoreStore::setGracePitch(Pitch pitch) {
    changeMenuNote([this, pitch] { input.inputGracePitch = pitch; },
                   [pitch](Note& note) { note.gracePitch = pitch; });
}

void ScoreStore::setDoubleStrikeChoice(bool skip) {
    // Not skipping is stored as an absent value, never as false; doubleStrikePicker reads both the
    // same way.
    const std::optional<bool> flag = skip ? std::optional<bool>(true) : std::nullopt;
    changeMenuNote(nullptr, [flag](Note& note) { note.skipFirstGrace = flag; });
}

void ScoreStore::setDoublingChoice(bool hiA) {
    // Choosing without high A clears the gracenote pitch altogether, on the note and in the input
    // tools, whichever pitch was set before.
    const std::optional<Pitch> grace = hiA ? std::optional<Pitch>(Pitch::highA) : std::nullopt;
    changeMenuNote([this, grace] { input.inputGracePitch = grace; },
                   [grace](Note& note) { note.gracePitch = grace; });
}

// No embellishment rule is applied: the menu offers only what fits the note.
void ScoreStore::changeMenuNote(const std::function<void()>& setInput,
                                const std::function<void(Note&)>& change) {
    // The selected note comes first, and the menu note counts only while none is selected. The id
    // is copied here, so it stays the same through the changes below.
    const std::optional<Uuid> target = input.selection() ? input.selection() : input.menuNoteID();
    if (!target) {
        refuse("Seleziona prima una nota");
        return;
    }
    // Runs before the note is looked up, so the input tools take the choice even if the id no
    // longer names a note.
    if (setInput) setInput();
    // An id whose note is gone takes no snapshot and leaves the score alone. Otherwise the note is
    // changed in a copy, which then replaces the score as a whole.
    if (const std::optional<NotePlace> place = locate(target)) {
        snapshot();
        Score changed = score();
        change(
            changed.measures[static_cast<std::size_t>(place->m)].notes[static_cast<std::size_t>(place->i)]);
        score = std::move(changed);
    }
    deselectKeepingMenu(target);
}

namespace NoteChoiceMenu {

// The conditions are independent, so a note may get several pickers or none. The gracenote picker
// depends on the input embellishment and the note's pitch; the other three depend on the note
// alone.
std::vector<NoteChoicePicker> pickers(const ScoreStore& store) {
    std::vector<NoteChoicePicker> result;
    const std::optional<Note> note = store.menuNote();
    if (!note) return result;
    if (Ornaments::hasStrikeGrace(store.input.inputOrnament()) && note->pitch == Pitch::d)
        result.push_back(gracenotePicker(store, *note));
    // A birl note that follows a high A gets no birl picker at all.
    if (Ornaments::isBirl(note->ornament) && note->prevPitch != Pitch::highA)
        result.push_back(birlPicker(*note));
    if (note->offersDoubleStrikeChoice()) result.push_back(doubleStrikePicker(*note));
    if (note->offersDoublingChoice()) result.push_back(doublingPicker(*note));
    return result;
}

void choose(ScoreStore& store, const NoteChoice& choice) {
    // Each case passes on only the argument its operation uses. The pitch and flag cases end in
    // changeMenuNote, which refuses when there is neither a selected note nor a menu note.
    switch (choice.operation) {
        case NoteChoice::Operation::gracePitch:
            store.setGracePitch(choice.pitch);
            return;
        case NoteChoice::Operation::ornament:
            store.setOrnament(choice.ornament);
            return;
        case NoteChoice::Operation::doubleStrikeSkip:
            store.setDoubleStrikeChoice(choice.flag);
            return;
        case NoteChoice::Operation::doublingHiA:
            store.setDoublingChoice(choice.flag);
            return;
    }
}

}  // namespace NoteChoiceMenu

}  // namespace skerrowin
