/*
 * Turns JSON into the model types, with small readers that check and convert one value and
 * container helpers that call them for arrays, dictionaries and object keys. The first fault
 * throws a DecodeError, which collects its path as it passes outward through those helpers until
 * guarded turns it into a Coded without a value. Text takes one more step in front, the JSON
 * parse, and decodeDocument one more behind, the refreshContext pass, which needs the complete
 * list of measures because pitches carry over from one measure to the next.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <type_traits>

#include "model/ScoreCoding.h"

namespace skerrowin::ScoreCoding {

namespace {

using nlohmann::json;

// Thrown only inside this file and caught by the public functions below; the
// path grows while the error travels out ("measures[2].notes[0].dotted").
struct DecodeError {
    std::string path;
    std::string problem;

    // Path parts for keys begin with a dot, so the first one is cut: ".title" gives "title:
    // expected a string, found number". A path that begins with an index keeps its bracket, and a
    // fault in the outermost value has no path at all.
    std::string message() const {
        if (path.empty()) return problem;
        return (path.front() == '.' ? path.substr(1) : path) + ": " + problem;
    }
};

// The path starts empty because a reader doesn't know where its value sits; the enclosing helpers
// add that. Being noreturn lets readers such as readPitch end on this call without a return value.
[[noreturn]] void fail(std::string problem) { throw DecodeError{{}, std::move(problem)}; }

// The library's type name is "number" for integers and reals alike.
[[noreturn]] void wrongType(const char* expected, const json& found) {
    fail(std::string("expected ") + expected + ", found " + found.type_name());
}

// --- Scalars. A key holding null counts as missing, so these never see null
// for an optional key.

bool readBool(const json& v) {
    if (!v.is_boolean()) wrongType("a boolean", v);
    return v.get<bool>();
}

std::string readText(const json& v) {
    if (!v.is_string()) wrongType("a string", v);
    return v.get_ref<const std::string&>();
}

// Integers must fit in 64 bits. A real with no fraction (2.0, 1e2) is read as
// that integer, as the platform decoder the format comes from does; 2.5 is not.
std::int64_t readInt(const json& v) {
    // The unsigned test has to come first: is_number_integer is also true for unsigned values, and
    // reading 9223372036854775808 as a signed integer there would turn it negative instead of
    // failing.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            fail("integer out of range");
        return static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (!v.is_number_float()) wrongType("an integer", v);
    const double d = v.get<double>();
    // 2^63 is exact as a double while the largest int64 is not, so the upper bound is exclusive.
    // The lower bound is inclusive because -2^63 itself fits.
    constexpr double limit = 9223372036854775808.0;  // 2^63
    // Written as a negated condition so that NaN, for which every comparison is false, fails too.
    // 1e2 passes and gives 100; 2.5 fails because trunc makes it 2.
    if (!(std::trunc(d) == d && d >= -limit && d < limit)) fail("not a 64-bit integer");
    return static_cast<std::int64_t>(d);
}

// Integers are accepted as well, so 3 reads as 3.0.
double readReal(const json& v) {
    if (!v.is_number()) wrongType("a number", v);
    const double d = v.get<double>();
    // Parsed text can't hold NaN or infinity, but decodeScore and decodeNote also take json values
    // built in code, which can.
    if (!std::isfinite(d)) fail("not a finite number");
    return d;
}

Uuid readUuid(const json& v) {
    if (!v.is_string()) wrongType("a UUID string", v);
    const auto& text = v.get_ref<const std::string&>();
    const std::optional<Uuid> id = Uuid::parse(text);
    if (!id) fail("malformed UUID \"" + text.substr(0, 40) + "\"");
    return *id;
}

// Going through readInt means 3.0 counts as 3, and a wrong JSON type is reported as such before
// the pitch lookup is tried.
Pitch readPitch(const json& v) {
    const std::int64_t raw = readInt(v);
    if (const auto p = pitchFromRaw(raw)) return *p;
    fail("no pitch " + std::to_string(raw));
}

Value readValue(const json& v) {
    const std::int64_t raw = readInt(v);
    if (const auto value = valueFromRaw(raw)) return *value;
    fail("no note value " + std::to_string(raw));
}

Ornament readOrnament(const json& v) {
    if (const auto o = ornamentFromRaw(readText(v))) return *o;
    // readText has already established that v is a string, so get_ref doesn't throw here. The
    // quoted part is cut to 40 bytes to keep the message short.
    fail("no ornament \"" + v.get_ref<const std::string&>().substr(0, 40) + "\"");
}

Barline readBarline(const json& v) {
    if (const auto b = barlineFromRaw(readText(v))) return *b;
    fail("no barline \"" + v.get_ref<const std::string&>().substr(0, 40) + "\"");
}

TextOffset readSize(const json& v) {
    // A size is [width, height]; like the platform decoder, later elements are ignored.
    if (!v.is_array() || v.size() < 2) fail("expected an array of two numbers");
    // Neither element adds its index to the path, so a bad number is reported under the key of the
    // size, such as "textOffsets.title".
    return {readReal(v[0]), readReal(v[1])};
}

// --- Containers and keys.

template <typename Read>
using ReadResult = std::invoke_result_t<Read, const json&>;

// A null element doesn't count as missing, unlike a null key: it reaches the element reader and is
// refused there, which fails the whole array.
template <typename Read>
std::vector<ReadResult<Read>> readArray(const json& v, Read read) {
    if (!v.is_array()) wrongType("an array", v);
    std::vector<ReadResult<Read>> out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        try {
            out.push_back(read(v[i]));
        } catch (DecodeError& e) {
            // The index goes in front because the inner parts are already there: ".dotted" becomes
            // "[0].dotted", then ".notes[0].dotted" and "[2].notes[0].dotted". Catching by
            // reference and rethrowing with a bare throw keeps the edited path.
            e.path.insert(0, "[" + std::to_string(i) + "]");
            throw;
        }
    }
    return out;
}

template <typename Read>
std::map<std::string, ReadResult<Read>> readDictionary(const json& v, Read read) {
    if (!v.is_object()) wrongType("an object", v);
    std::map<std::string, ReadResult<Read>> out;
    for (const auto& [key, item] : v.items()) {
        try {
            // The JSON object hands out its keys in ascending order, so each one belongs at the
            // end and the hint spares the search.
            out.emplace_hint(out.end(), key, read(item));
        } catch (DecodeError& e) {
            e.path.insert(0, "." + key);
            throw;
        }
    }
    return out;
}

// Must run before any key lookup: find on a json that isn't an object reports the key as not
// found, so a measure given as 5 would otherwise read as a measure full of defaults.
const json& expectObject(const json& v) {
    if (!v.is_object()) wrongType("an object", v);
    return v;
}

// The key's value, or nothing when the key is missing or null.
template <typename Read>
std::optional<ReadResult<Read>> optionalKey(const json& object, std::string_view key, Read read) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    try {
        return read(*found);
    } catch (DecodeError& e) {
        e.path.insert(0, "." + std::string(key));
        throw;
    }
}

// Null and absent both end up as "missing". That error is thrown outside optionalKey and so has to
// supply its own path part.
template <typename Read>
ReadResult<Read> requiredKey(const json& object, std::string_view key, Read read) {
    std::optional<ReadResult<Read>> value = optionalKey(object, key, read);
    if (!value) throw DecodeError{"." + std::string(key), "missing"};
    return std::move(*value);
}

// Replaces target with the key's value when the key is present and not null.
template <typename T, typename Read>
void readInto(T& target, const json& object, std::string_view key, Read read) {
    // When the key is absent the target keeps what it held, so callers set their defaults
    // beforehand. A present key replaces the whole target; vectors and maps are not merged with
    // the default.
    if (auto value = optionalKey(object, key, read)) target = std::move(*value);
}

// --- The document types.

TextStyle readStyle(const json& v) {
    const json& object = expectObject(v);
    TextStyle style;
    style.size = optionalKey(object, "size", readReal);
    style.bold = optionalKey(object, "bold", readBool);
    style.italic = optionalKey(object, "italic", readBool);
    return style;
}

// Apart from fontName each key is needed, style included, though an empty style object is enough
// since its fields are optional.
FreeText readFreeText(const json& v) {
    const json& object = expectObject(v);
    FreeText freeText;
    freeText.id = requiredKey(object, "id", readUuid);
    freeText.page = requiredKey(object, "page", readInt);
    freeText.x = requiredKey(object, "x", readReal);
    freeText.y = requiredKey(object, "y", readReal);
    freeText.text = requiredKey(object, "text", readText);
    freeText.fontName = optionalKey(object, "fontName", readText);
    freeText.style = requiredKey(object, "style", readStyle);
    return freeText;
}

std::vector<Pitch> readPitches(const json& v) { return readArray(v, readPitch); }

// The first five keys are required, the rest may be absent. A prevPitch key in the input is
// ignored, as is any other unknown key.
Note readNote(const json& v) {
    const json& object = expectObject(v);
    Note note;
    note.id = requiredKey(object, "id", readUuid);
    note.pitch = requiredKey(object, "pitch", readPitch);
    note.value = requiredKey(object, "value", readValue);
    note.dotted = requiredKey(object, "dotted", readBool);
    note.ornament = requiredKey(object, "ornament", readOrnament);
    note.gracePitch = optionalKey(object, "gracePitch", readPitch);
    note.dx = optionalKey(object, "dx", readReal);
    note.tied = optionalKey(object, "tied", readBool);
    note.triplet = optionalKey(object, "triplet", readUuid);
    note.variant = optionalKey(object, "variant", readInt);
    note.skipFirstGrace = optionalKey(object, "skipFirstGrace", readBool);
    note.moreGraces = optionalKey(object, "moreGraces", readPitches);
    return note;
}

std::vector<Note> readNotes(const json& v) { return readArray(v, readNote); }

// Every key may be missing; a missing id gets a fresh one.
Measure readMeasure(const json& v) {
    const json& object = expectObject(v);
    Measure measure(std::vector<Note>{});
    readInto(measure.id, object, "id", readUuid);
    readInto(measure.notes, object, "notes", readNotes);
    readInto(measure.repeatStart, object, "repeatStart", readBool);
    readInto(measure.repeatEnd, object, "repeatEnd", readBool);
    readInto(measure.ending, object, "ending", readInt);
    // Fields that are optional in the model are assigned directly, since absence is a value of its
    // own there; the plain fields use readInto to keep their defaults.
    measure.endingText = optionalKey(object, "endingText", readText);
    measure.endingLift = optionalKey(object, "endingLift", readReal);
    measure.tailLift = optionalKey(object, "tailLift", readReal);
    readInto(measure.breakAfter, object, "breakAfter", readBool);
    measure.pickup = optionalKey(object, "pickup", readInt);
    measure.barline = optionalKey(object, "barline", readBarline);
    return measure;
}

// These wrappers give each container reader the one-argument form that readInto expects of a Read.
std::vector<Measure> readMeasures(const json& v) { return readArray(v, readMeasure); }
std::vector<FreeText> readFreeTexts(const json& v) { return readArray(v, readFreeText); }
std::map<std::string, std::string> readFonts(const json& v) { return readDictionary(v, readText); }
std::map<std::string, TextStyle> readStyles(const json& v) { return readDictionary(v, readStyle); }
std::map<std::string, TextOffset> readOffsets(const json& v) { return readDictionary(v, readSize); }

// Every key may be missing. The defaults are those of a new tune except
// footerEnabled, which a document without the key reads as false.
Score readScore(const json& v) {
    const json& object = expectObject(v);
    // The constructor supplies one empty measure and the translated title. A document without
    // "measures" keeps that measure, while "measures": [] replaces it and gives a tune with none.
    Score score;
    score.footerEnabled = false;
    readInto(score.title, object, "title", readText);
    readInto(score.composer, object, "composer", readText);
    readInto(score.tuneType, object, "tuneType", readText);
    readInto(score.footerEnabled, object, "footerEnabled", readBool);
    readInto(score.footerLeft, object, "footerLeft", readText);
    readInto(score.footerRight, object, "footerRight", readText);
    readInto(score.timeNumerator, object, "timeNumerator", readInt);
    readInto(score.timeDenominator, object, "timeDenominator", readInt);
    readInto(score.measures, object, "measures", readMeasures);
    readInto(score.landscape, object, "landscape", readBool);
    readInto(score.measuresPerLine, object, "measuresPerLine", readInt);
    readInto(score.systemGap, object, "systemGap", readReal);
    readInto(score.topOffset, object, "topOffset", readReal);
    readInto(score.zoom, object, "zoom", readReal);
    readInto(score.textFonts, object, "textFonts", readFonts);
    readInto(score.textStyles, object, "textStyles", readStyles);
    readInto(score.freeTexts, object, "freeTexts", readFreeTexts);
    readInto(score.textOffsets, object, "textOffsets", readOffsets);
    return score;
}

// T appears only in the result, so callers must name it. Errors raised by the JSON library itself
// are reported with its own text and no path.
template <typename T, typename Read>
Coded<T> guarded(const json& v, Read read) {
    try {
        return {read(v), {}};
    } catch (const DecodeError& e) {
        return {std::nullopt, e.message()};
    } catch (const json::exception& e) {
        return {std::nullopt, e.what()};
    }
}

}  // namespace

Coded<Score> decodeScore(const json& v) { return guarded<Score>(v, readScore); }

Coded<Note> decodeNote(const json& v) { return guarded<Note>(v, readNote); }

// Syntax faults end here with the parser's message. Valid JSON of the wrong shape passes on to
// decodeScore, so a top-level array gives "expected an object, found array".
Coded<Score> decodeScoreText(std::string_view text) {
    json document;
    try {
        // Strict JSON: no comments, nothing after the value, valid UTF-8,
        // finite numbers.
        document = json::parse(text);
    } catch (const json::exception& e) {
        return {std::nullopt, e.what()};
    }
    return decodeScore(document);
}

// A failed decode is passed back with its error as it stands; there is no score to refresh.
Coded<Score> decodeDocument(std::string_view text) {
    Coded<Score> decoded = decodeScoreText(text);
    // One pass settles every prevPitch: each depends on pitches alone.
    if (decoded) decoded.value->refreshContext();
    return decoded;
}

}  // namespace skerrowin::ScoreCoding
