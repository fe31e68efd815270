/*
 * Builds a JSON tree from the model, each type's function calling those of the types it contains,
 * and writes text from the finished tree as a separate step. Non-finite reals and enumeration
 * values without a case throw EncodeError, which passes through the nested calls to guarded, so
 * one bad note fails the whole score. The keys and array layouts must match what the decoder
 * reads.
 */
#include <cmath>

#include "model/ScoreCoding.h"

namespace skerrowin::ScoreCoding {

namespace {

using nlohmann::json;

// Thrown only inside this file and caught by the public functions below.
struct EncodeError {
    // Complete when thrown: it names the nearest key, as in "dx: the real is not finite", without
    // the measure or note around it.
    std::string message;
};

// Without this check the library would write NaN or infinity as null, which the decoder takes for
// a missing key, so the value would vanish or fall back to a default.
json real(double value, std::string_view key) {
    if (!std::isfinite(value)) throw EncodeError{std::string(key) + ": the real is not finite"};
    return value;
}

// An enumeration value outside its cases (only a cast can make one) would
// give a document that cannot be read back.
[[noreturn]] void noSuchCase(std::string_view key) { throw EncodeError{std::string(key) + ": no such case"}; }

// Checked with pitchFromRaw, the same lookup the decoder uses, so a pitch that passes here can be
// read back.
json pitch(Pitch p) {
    if (!pitchFromRaw(rawValue(p))) noSuchCase("pitch");
    return rawValue(p);
}

json value(Value v) {
    if (!valueFromRaw(rawValue(v))) noSuchCase("value");
    return rawValue(v);
}

// For enumerations stored by name; an empty name is taken to mean a value outside the cases.
json text(std::string_view name, std::string_view key) {
    if (name.empty()) noSuchCase(key);
    return name;
}

json encodeStyle(const TextStyle& style) {
    // Made an object explicitly because a default json is null: a style with nothing set must come
    // out as {}, or the decoder would report the required "style" of a free text as missing.
    json out = json::object();
    if (style.size) out["size"] = real(*style.size, "size");
    if (style.bold) out["bold"] = *style.bold;
    if (style.italic) out["italic"] = *style.italic;
    return out;
}

json encodeFreeText(const FreeText& freeText) {
    json out = json::object();
    out["id"] = freeText.id.string();
    out["page"] = freeText.page;
    out["x"] = real(freeText.x, "x");
    out["y"] = real(freeText.y, "y");
    out["text"] = freeText.text;
    if (freeText.fontName) out["fontName"] = *freeText.fontName;
    out["style"] = encodeStyle(freeText.style);
    return out;
}

// prevPitch is not written, since refreshContext derives it again from the pitches.
json encodeNote(const Note& note) {
    json out = json::object();
    out["id"] = note.id.string();
    out["pitch"] = pitch(note.pitch);
    out["value"] = value(note.value);
    out["dotted"] = note.dotted;
    out["ornament"] = text(rawValue(note.ornament), "ornament");
    if (note.gracePitch) out["gracePitch"] = pitch(*note.gracePitch);
    if (note.dx) out["dx"] = real(*note.dx, "dx");
    // The condition tests presence, not the flag, so a tied that is set to false is written as
    // false and stays distinct from an absent one.
    if (note.tied) out["tied"] = *note.tied;
    if (note.triplet) out["triplet"] = note.triplet->string();
    if (note.variant) out["variant"] = *note.variant;
    if (note.skipFirstGrace) out["skipFirstGrace"] = *note.skipFirstGrace;
    if (note.moreGraces) {
        // An explicit array keeps an empty list as [], which reads back as present but empty; a
        // null would read back as absent.
        json graces = json::array();
        for (Pitch p : *note.moreGraces) graces.push_back(pitch(p));
        out["moreGraces"] = std::move(graces);
    }
    return out;
}

json encodeMeasure(const Measure& measure) {
    json out = json::object();
    out["id"] = measure.id.string();
    json notes = json::array();
    for (const Note& note : measure.notes) notes.push_back(encodeNote(note));
    out["notes"] = std::move(notes);
    out["repeatStart"] = measure.repeatStart;
    out["repeatEnd"] = measure.repeatEnd;
    out["ending"] = measure.ending;
    if (measure.endingText) out["endingText"] = *measure.endingText;
    if (measure.endingLift) out["endingLift"] = real(*measure.endingLift, "endingLift");
    if (measure.tailLift) out["tailLift"] = real(*measure.tailLift, "tailLift");
    out["breakAfter"] = measure.breakAfter;
    if (measure.pickup) out["pickup"] = *measure.pickup;
    if (measure.barline) out["barline"] = text(rawValue(*measure.barline), "barline");
    return out;
}

void encodePageTexts(const Score& score, json& out) {
    json fonts = json::object();
    for (const auto& [key, font] : score.textFonts) fonts[key] = font;
    out["textFonts"] = std::move(fonts);
    json styles = json::object();
    for (const auto& [key, style] : score.textStyles) styles[key] = encodeStyle(style);
    out["textStyles"] = std::move(styles);
    // Each offset is a two-element array, width first, the order in which readSize takes them.
    json offsets = json::object();
    for (const auto& [key, offset] : score.textOffsets)
        offsets[key] = json::array({real(offset.width, "textOffsets"), real(offset.height, "textOffsets")});
    out["textOffsets"] = std::move(offsets);
    json freeTexts = json::array();
    for (const FreeText& freeText : score.freeTexts) freeTexts.push_back(encodeFreeText(freeText));
    out["freeTexts"] = std::move(freeTexts);
}

// The plain fields are written even when they hold their defaults. For footerEnabled this matters:
// a new tune has true, but a document without the key reads as false.
json encodeScore(const Score& score) {
    json out = json::object();
    out["title"] = score.title;
    out["composer"] = score.composer;
    out["tuneType"] = score.tuneType;
    out["footerEnabled"] = score.footerEnabled;
    out["footerLeft"] = score.footerLeft;
    out["footerRight"] = score.footerRight;
    out["timeNumerator"] = score.timeNumerator;
    out["timeDenominator"] = score.timeDenominator;
    // A score without measures must still write [], because a missing or null key would read back
    // as the default single empty measure.
    json measures = json::array();
    for (const Measure& measure : score.measures) measures.push_back(encodeMeasure(measure));
    out["measures"] = std::move(measures);
    out["landscape"] = score.landscape;
    out["measuresPerLine"] = score.measuresPerLine;
    out["systemGap"] = real(score.systemGap, "systemGap");
    out["topOffset"] = real(score.topOffset, "topOffset");
    out["zoom"] = real(score.zoom, "zoom");
    encodePageTexts(score, out);
    return out;
}

// The nested types are encoded through the plain functions, not the public encode, so an error
// from any depth arrives here once.
template <typename T, typename Encode>
Coded<json> guarded(const T& value, Encode encodeValue) {
    try {
        return {encodeValue(value), {}};
    } catch (const EncodeError& e) {
        return {std::nullopt, e.message};
    }
}

}  // namespace

Coded<json> encode(const Score& score) { return guarded(score, encodeScore); }

Coded<json> encode(const Measure& measure) { return guarded(measure, encodeMeasure); }

Coded<json> encode(const Note& note) { return guarded(note, encodeNote); }

// Building the tree doesn't look at the bytes of the texts, so a title with malformed UTF-8 passes
// encode and is first refused by dump.
Coded<std::string> encodeScoreText(const Score& score, bool pretty) {
    Coded<json> document = encode(score);
    if (!document) return {std::nullopt, std::move(document.error)};
    try {
        // Objects are std::map, so every level comes out with sorted keys.
        return {document.value->dump(pretty ? 2 : -1), {}};
    } catch (const json::exception& e) {
        // dump() refuses texts that are not valid UTF-8.
        return {std::nullopt, e.what()};
    }
}

}  // namespace skerrowin::ScoreCoding
