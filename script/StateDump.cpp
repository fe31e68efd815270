/*
 * Turns a store's score and input state into one JSON tree and prints it. of() assembles three
 * branches from the entry helpers, each of which builds the object for one level; text() prints
 * the tree that of() returns. Note ids never reach the output: they are replaced by positions in
 * the score, and triplet ids by small numbers. A number that is not finite abandons the whole tree
 * through an exception, so no partial state comes out.
 */
#include "script/StateDump.h"

#include <cmath>
#include <unordered_map>

#include "store/InputState.h"
#include "store/NoteRules.h"
#include "store/ScoreStore.h"

namespace skerrowin::StateDump {

namespace {

using nlohmann::json;

// Thrown only inside this file and caught by of().
struct NotRepresentable {};

// The check is needed because the JSON library would print such a number as null without an error.
json real(double value) {
    if (!std::isfinite(value)) throw NotRepresentable{};
    return value;
}

// The absent mark is an integer and prints as -1, while a stored -1 is a double and prints as
// -1.0.
json optionalReal(const std::optional<double>& value) { return value ? real(*value) : json(-1); }

// 1 true, 0 false, -1 absent.
json tristate(const std::optional<bool>& value) { return value ? json(*value ? 1 : 0) : json(-1); }

std::string_view toolName(Tool tool) {
    switch (tool) {
        case Tool::select:
            return "select";
        case Tool::note:
            return "note";
        case Tool::eraser:
            return "eraser";
        case Tool::text:
            return "text";
    }
    // Reached only by a value outside the four enumerators.
    return "note";
}

// Where each note id first stands, [measure index, note index]; built once,
// so that a long rubber band is not a search per id.
class NoteLocations {
public:
    explicit NoteLocations(const Score& score) {
        // Measures are walked in order and try_emplace leaves an existing key alone, so the first
        // place wins: an id at [0, 2] and again at [3, 0] keeps [0, 2].
        for (std::size_t m = 0; m < score.measures.size(); ++m)
            for (std::size_t i = 0; i < score.measures[m].notes.size(); ++i)
                places_.try_emplace(score.measures[m].notes[i].id, json::array({m, i}));
    }
    // [] for an absent id or one that no note carries.
    json of(const std::optional<Uuid>& id) const {
        // An absent id takes the same path as an unknown one, so `id` is dereferenced only when it
        // holds a value.
        const auto found = id ? places_.find(*id) : places_.end();
        return found == places_.end() ? json::array() : found->second;
    }

private:
    std::unordered_map<Uuid, json, UuidHash> places_;
};

// `tripletNumbers` is shared by the notes of one measure and grows here. The map's size is taken
// before the insertion, so a new group gets the next free number and a known one keeps its own:
// notes of groups A, A, B get "trip" 0, 0, 1.
json noteEntry(const Note& note, std::unordered_map<Uuid, std::int64_t, UuidHash>& tripletNumbers) {
    json out = json::object();
    out["p"] = rawValue(note.pitch);
    out["v"] = rawValue(note.value);
    out["dot"] = note.dotted;
    out["o"] = rawValue(note.ornament);
    // Pitches count from 0, so -1 cannot be mistaken for one.
    out["prev"] = note.prevPitch ? rawValue(*note.prevPitch) : -1;
    if (note.gracePitch) out["gp"] = rawValue(*note.gracePitch);
    // A list that is present but empty is still written, as [], unlike an absent one, which leaves
    // no "mg" key. In the same way "tied" can be present and false.
    if (note.moreGraces) {
        json graces = json::array();
        for (Pitch p : *note.moreGraces) graces.push_back(rawValue(p));
        out["mg"] = std::move(graces);
    }
    if (note.tied) out["tied"] = *note.tied;
    if (note.variant) out["var"] = *note.variant;
    if (note.dx) out["dx"] = real(*note.dx);
    // Groups are numbered in the order their first notes stand in the measure.
    if (note.triplet)
        out["trip"] = tripletNumbers.try_emplace(*note.triplet, std::ssize(tripletNumbers)).first->second;
    return out;
}

json measureEntry(const Measure& measure) {
    json out = json::object();
    out["rs"] = measure.repeatStart;
    out["re"] = measure.repeatEnd;
    out["end"] = measure.ending;
    // An absent text and an empty one come out the same.
    out["et"] = measure.endingText.value_or("");
    out["el"] = optionalReal(measure.endingLift);
    out["tl"] = optionalReal(measure.tailLift);
    out["brk"] = measure.breakAfter;
    out["pk"] = measure.pickup.value_or(-1);
    out["bar"] = measure.barline ? rawValue(*measure.barline) : "";
    // Computed from the notes at this moment, not a stored member of the measure.
    out["units"] = NoteRules::neededUnits(measure.notes);
    json notes = json::array();
    // Lives outside the loop so that the notes share it, and is new for each measure, so triplet
    // numbers start again at 0.
    std::unordered_map<Uuid, std::int64_t, UuidHash> tripletNumbers;
    for (const Note& note : measure.notes) notes.push_back(noteEntry(note, tripletNumbers));
    out["notes"] = std::move(notes);
    return out;
}

json stateEntry(const ScoreStore& store) {
    const Score& score = store.score();
    // Built before the entries below, which look up the selection, the menu note and the band's
    // notes in it.
    const NoteLocations locations(score);
    json out = json::object();
    out["selection"] = locations.of(store.input.selection());
    out["menuNote"] = locations.of(store.input.menuNoteID());
    json measures = json::array();
    // Going through the score rather than the selected set gives ascending indices, and a selected
    // id that no measure carries drops out.
    for (std::size_t m = 0; m < score.measures.size(); ++m)
        if (store.input.selectedMeasures().contains(score.measures[m].id)) measures.push_back(m);
    out["selectedMeasures"] = std::move(measures);
    json band = json::array();
    // Keeps the band's own order; an id that no note carries still takes a place, as [].
    for (const Uuid& id : store.input.rectNotes()) band.push_back(locations.of(id));
    out["rectNotes"] = std::move(band);
    out["tool"] = toolName(store.input.tool());
    out["inputValue"] = rawValue(store.input.inputValue());
    out["inputDotted"] = store.input.inputDotted();
    out["inputOrnament"] = rawValue(store.input.inputOrnament());
    out["inputGracePitch"] = store.input.inputGracePitch() ? rawValue(*store.input.inputGracePitch()) : -1;
    out["inputTriplet"] = store.input.inputTriplet();
    return out;
}

json styleEntry(const TextStyle& style) {
    // Each element is a pair that starts with a string, which makes the library build an object
    // and not an array of arrays.
    return {{"size", optionalReal(style.size)},
            {"bold", tristate(style.bold)},
            {"italic", tristate(style.italic)}};
}

json freeTextEntry(const FreeText& text) {
    // The style members stand beside the text's own members, not in an object of their own.
    json out = styleEntry(text.style);
    out["page"] = text.page;
    out["x"] = real(text.x);
    out["y"] = real(text.y);
    out["text"] = text.text;
    out["font"] = text.fontName.value_or("");
    return out;
}

// Takes the partly filled "doc" object by value, adds the page-text members and hands it back.
json pageTextEntries(const Score& score, json out) {
    json free = json::array();
    // Array order is the score's order, so an entry's position is the index "i" by which script
    // operations name a free text.
    for (const FreeText& text : score.freeTexts) free.push_back(freeTextEntry(text));
    out["free"] = std::move(free);
    // Set before the loop so that a score without entries gives {} and not a missing key; the same
    // holds for "styles" and "offsets".
    out["fonts"] = json::object();
    for (const auto& [key, font] : score.textFonts) out["fonts"][key] = font;
    out["styles"] = json::object();
    for (const auto& [key, style] : score.textStyles) out["styles"][key] = styleEntry(style);
    out["offsets"] = json::object();
    for (const auto& [key, offset] : score.textOffsets)
        out["offsets"][key] = json::array({real(offset.width), real(offset.height)});
    return out;
}

json docEntry(const Score& score) {
    json out = json::object();
    out["title"] = score.title;
    out["type"] = score.tuneType;
    out["composer"] = score.composer;
    out["fl"] = score.footerLeft;
    out["fr"] = score.footerRight;
    out["footer"] = score.footerEnabled;
    out["num"] = score.timeNumerator;
    out["den"] = score.timeDenominator;
    out["perLine"] = score.measuresPerLine;
    out["zoom"] = real(score.zoom);
    out["landscape"] = score.landscape;
    out["gap"] = real(score.systemGap);
    out["top"] = real(score.topOffset);
    // `out` is moved in and the completed object comes back, so it must not be used after this
    // call.
    return pageTextEntries(score, std::move(out));
}

}  // namespace

std::optional<json> of(const ScoreStore& store) {
    try {
        json measures = json::array();
        for (const Measure& measure : store.score().measures) measures.push_back(measureEntry(measure));
        return json{{"measures", std::move(measures)},
                    {"state", stateEntry(store)},
                    {"doc", docEntry(store.score())}};
    } catch (const NotRepresentable&) {
        // Lands here from real() at any depth; the measures and entries built so far are
        // discarded.
        return std::nullopt;
    }
}

std::optional<std::string> text(const ScoreStore& store) {
    // A number that is not finite has already become nothing here, so the try below deals only
    // with errors from printing.
    const std::optional<json> state = of(store);
    if (!state) return std::nullopt;
    try {
        // Objects are std::map, so every level comes out with sorted keys.
        return state->dump(2);
    } catch (const json::exception&) {
        // dump() refuses texts that are not valid UTF-8.
        return std::nullopt;
    }
}

}  // namespace skerrowin::StateDump
