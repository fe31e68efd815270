/*
 * Checks how scores are read from JSON and written back, and which input is refused. The decoding
 * tests feed in either JSON text or a readable base document with some values changed; the
 * encoding tests start from a default score or from one with its optional fields set. Results come
 * back as a Coded, which tests true when it holds a value and otherwise carries an error text, so
 * the tests assert on it before using the value. Each test builds its own documents and scores, so
 * none depends on another having run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "ModelFixtures.h"
#include "model/ScoreCoding.h"
#include "model/Translations.h"

namespace skerrowin {
namespace {

using nlohmann::json;

// Upper-case spelling of the id that baseDocument gives its note in lower case. Comparing with it
// shows that an id comes out in upper case even when the input was not.
const char* const noteId = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";

// A small readable document: one measure with one note, one free text and an
// entry in each page-text dictionary. Every key of it is checked below.
json baseDocument() {
    // The note id is in lower case and the other two ids are in upper case, so one successful read
    // covers both spellings.
    return json::parse(R"({
      "measures": [{"id": "0F2C9A44-6B1D-4E3A-9C55-7D8E9F0A1B2C", "barline": "final",
                    "notes": [{"id": "e621e1f8-c36c-495a-93fc-0c247a3e6e5f", "pitch": 4, "value": 8,
                               "dotted": false, "ornament": "doubling", "moreGraces": [4, 5]}]}],
      "freeTexts": [{"id": "6B1D4E3A-0F2C-9A44-9C55-7D8E9F0A1B2C", "page": 0, "x": 10, "y": 20,
                     "text": "Intro", "style": {"size": 14}}],
      "textFonts": {"title": "Helvetica"},
      "textStyles": {"title": {"bold": true}},
      "textOffsets": {"title": [0, -12.5]}
    })");
}

// Replaces (or, with "<erase>", removes) the value at a JSON pointer.
json edited(const std::string& pointer, const std::string& replacement) {
    json doc = baseDocument();
    // Erasing goes through the parent, since an object drops a key by name: for
    // "/measures/0/notes/0/dotted" the parent is the note and the last token is "dotted".
    // Assigning through the pointer also creates a key that is not there yet, such as "/zoom". The
    // replacement is itself JSON text, so a string needs its own quotes inside the C++ literal.
    const json::json_pointer at(pointer);
    if (replacement == "<erase>")
        doc[at.parent_pointer()].erase(at.back());
    else
        doc[at] = json::parse(replacement);
    return doc;
}

// Guards the tests that start from this document: if it stopped decoding, the fault cases below
// would be refused for the wrong reason and still pass.
TEST(ScoreCoding, BaseDocumentIsReadable) {
    const Coded<Score> decoded = ScoreCoding::decodeScore(baseDocument());
    ASSERT_TRUE(decoded) << decoded.error;
    const Note& note = decoded.value->measures.at(0).notes.at(0);
    EXPECT_EQ(note.id.string(), noteId);
    EXPECT_EQ(note.ornament, Ornament::doubling);
    EXPECT_EQ(note.moreGraces, (std::vector<Pitch>{Pitch::d, Pitch::e}));
    EXPECT_EQ(decoded.value->measures[0].barline, Barline::final);
    EXPECT_EQ(decoded.value->freeTexts.at(0).style.size, 14.0);
    // The JSON pair holds the width first, then the height.
    EXPECT_EQ(decoded.value->textOffsets.at("title"), (TextOffset{0, -12.5}));
}

TEST(ScoreCoding, AnyFaultAnywhereMakesTheDocumentUnreadable) {
    const std::string note = "/measures/0/notes/0/";
    const std::string freeText = "/freeTexts/0/";
    // Each case changes one place in a readable document, so nothing else can cause the refusal.
    // Replacements are JSON text: "4" is a number, "\"4\"" a string. Among the integers,
    // 9223372036854775808 is one above the largest signed 64-bit value, 18446744073709551615 fits
    // only an unsigned one, and 1e19 is whole but too large, while 2.5 and 0.5 are not whole.
    const std::pair<std::string, std::string> cases[] = {
        // Required note keys: missing or null.
        {note + "id", "<erase>"},
        {note + "id", "null"},
        {note + "pitch", "<erase>"},
        {note + "value", "<erase>"},
        {note + "dotted", "<erase>"},
        {note + "dotted", "null"},
        {note + "ornament", "<erase>"},
        // Values outside their cases.
        {note + "pitch", "9"},
        {note + "pitch", "-1"},
        {note + "gracePitch", "12"},
        {note + "value", "12"},
        {note + "value", "0"},
        {note + "ornament", "\"Doubling\""},
        {note + "ornament", "\"\""},
        {note + "moreGraces", "[4, 9]"},
        {"/measures/0/barline", "\"Final\""},
        // Wrong JSON types.
        {note + "pitch", "\"4\""},
        {note + "pitch", "4.5"},
        {note + "value", "\"8\""},
        {note + "dotted", "0"},
        {note + "dotted", "\"false\""},
        {note + "ornament", "3"},
        {note + "dx", "\"1\""},
        {note + "dx", "true"},
        {note + "tied", "1"},
        {note + "variant", "\"1\""},
        {note + "variant", "1.5"},
        {note + "skipFirstGrace", "\"yes\""},
        {note + "moreGraces", "4"},
        {note + "moreGraces", "[4, null]"},
        {"/measures/0/notes/0", "null"},
        {"/measures/0/notes/0", "\"note\""},
        {"/measures/0/notes", "{}"},
        {"/measures/0", "5"},
        {"/measures/0", "null"},
        {"/measures", "{}"},
        {"/measures", "\"x\""},
        {"/measures/0/repeatStart", "1"},
        {"/measures/0/ending", "\"1\""},
        {"/measures/0/endingText", "5"},
        {"/measures/0/endingLift", "\"x\""},
        {"/measures/0/barline", "2"},
        {"/title", "5"},
        {"/footerEnabled", "\"true\""},
        {"/zoom", "\"0.75\""},
        {"/landscape", "0"},
        {"/textFonts", "[]"},
        {"/textFonts/title", "5"},
        {"/textFonts/title", "null"},
        {"/textStyles/title", "5"},
        {"/textStyles/title/bold", "1"},
        {"/textOffsets/title", "[1]"},
        {"/textOffsets/title", "{\"width\": 1, \"height\": 2}"},
        {"/textOffsets/title", "[1, \"2\"]"},
        {"/freeTexts", "{}"},
        // Malformed UUIDs.
        {note + "id", "\"E621E1F8C36C495A93FC0C247A3E6E5F\""},
        {note + "id", "\"E621E1F8-C36C-495A-93FC-0C247A3E6E5\""},
        {note + "id", "42"},
        {note + "triplet", "\"triplet-1\""},
        {"/measures/0/id", "\"\""},
        {freeText + "id", "\"x\""},
        // Integers that do not fit in 64 bits, or are not whole.
        {"/timeNumerator", "9223372036854775808"},
        {"/timeNumerator", "18446744073709551615"},
        {"/timeNumerator", "1e19"},
        {"/timeNumerator", "2.5"},
        {"/measures/0/pickup", "1e300"},
        {freeText + "page", "0.5"},
        // Required free-text keys and their types.
        {freeText + "page", "<erase>"},
        {freeText + "x", "<erase>"},
        {freeText + "y", "null"},
        {freeText + "text", "<erase>"},
        {freeText + "style", "<erase>"},
        {freeText + "style", "null"},
        {freeText + "style", "[]"},
        {freeText + "style/size", "\"big\""},
        {freeText + "fontName", "3"},
    };
    // EXPECT instead of ASSERT keeps the loop going after a failure, so one run reports each
    // wrongly accepted case with its pointer and replacement.
    for (const auto& [pointer, replacement] : cases) {
        const Coded<Score> decoded = ScoreCoding::decodeScore(edited(pointer, replacement));
        EXPECT_FALSE(decoded) << pointer << " = " << replacement;
        EXPECT_FALSE(decoded.error.empty()) << pointer;
    }
}

TEST(ScoreCoding, ErrorNamesWhereTheFaultIs) {
    const Coded<Score> decoded = ScoreCoding::decodeScore(edited("/measures/0/notes/0/dotted", "<erase>"));
    ASSERT_FALSE(decoded);
    // The path joins keys with dots and puts zero-based indexes in brackets, so the pointer
    // "/measures/0/notes/0/dotted" becomes measures[0].notes[0].dotted, followed by a colon and
    // the reason.
    EXPECT_EQ(decoded.error, "measures[0].notes[0].dotted: missing");
}

TEST(ScoreCoding, UnreadableTexts) {
    // Some of these are not JSON (empty, cut off, trailing characters, a comment, single quotes);
    // others are valid JSON whose top level is not an object. 1e400 is beyond the range of a
    // double, and the byte 0xFF cannot occur in UTF-8.
    for (const char* text : {"", "{", "{} x", "[]", "null", "5", "\"score\"", "{\"title\": \"a\" /* c */}",
                             "{\"zoom\": 1e400}", "{\"title\": \"\xff\"}", "{\"title\": 'a'}"}) {
        const Coded<Score> decoded = ScoreCoding::decodeScoreText(text);
        EXPECT_FALSE(decoded) << text;
        EXPECT_FALSE(decoded.error.empty()) << text;
    }
}

// The empty document and one whose every key is null read the same way.
TEST(ScoreCoding, MissingOrNullScoreKeysTakeTheirDefaults) {
    json allNull = json::object();
    // The same 18 keys that KeysAreTheFieldNames expects in the output. A score key left out of
    // this list would be tested as missing but not as null.
    for (const char* key :
         {"title", "composer", "tuneType", "footerEnabled", "footerLeft", "footerRight", "timeNumerator",
          "timeDenominator", "measures", "landscape", "measuresPerLine", "systemGap", "topOffset", "zoom",
          "textFonts", "textStyles", "freeTexts", "textOffsets"})
        allNull[key] = nullptr;
    for (const json& doc : {json::object(), allNull}) {
        SCOPED_TRACE(doc.dump());
        const Coded<Score> decoded = ScoreCoding::decodeScore(doc);
        ASSERT_TRUE(decoded) << decoded.error;
        ASSERT_EQ(decoded.value->measures.size(), 1u);
        Score expected;
        // A score built in code has its footer on, while a document without the key reads as
        // footer off, so the expected score is adjusted. The measure gets a new id on each read,
        // which is copied over because the comparison includes ids.
        expected.footerEnabled = false;
        expected.measures[0].id = decoded.value->measures[0].id;
        EXPECT_EQ(*decoded.value, expected);
        // The comparison above would still hold if a default changed in both the type and the
        // decoder, so the values themselves are pinned here.
        EXPECT_EQ(decoded.value->title, Translations::language() == "en" ? "Untitled" : "Senza titolo");
        EXPECT_EQ(decoded.value->tuneType, "Marcia");
        EXPECT_EQ(decoded.value->zoom, 0.75);
        EXPECT_EQ(decoded.value->timeNumerator, 2);
        EXPECT_EQ(decoded.value->timeDenominator, 4);
        EXPECT_FALSE(decoded.value->footerEnabled);
        EXPECT_TRUE(decoded.value->measures[0].notes.empty());
    }
    // An empty array is not the same as a missing one: it gives a score without measures, where a
    // missing or null key gives one default measure.
    const Coded<Score> empty = ScoreCoding::decodeScoreText(R"({"measures": []})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty.value->measures.empty());
}

TEST(ScoreCoding, MissingMeasureKeysTakeTheirDefaults) {
    // The first measure leaves its keys out and the second sets some to null. Unlike a note, a
    // measure may lack its id and then gets a new one.
    const char* text = R"({"measures": [{}, {"id": null, "notes": null, "ending": null, "barline": null}]})";
    const Coded<Score> first = ScoreCoding::decodeScoreText(text);
    const Coded<Score> second = ScoreCoding::decodeScoreText(text);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first.value->measures.size(), 2u);
    for (const Measure& m : first.value->measures) {
        Measure expected(std::vector<Note>{});
        expected.id = m.id;
        EXPECT_EQ(m, expected);
    }
    // The text is read twice so that ids are compared across reads as well as within one: two
    // reads of two measures must give 4 different ids. The set drops duplicates, so a repeated id
    // would make it smaller.
    std::set<Uuid> ids;
    for (const Coded<Score>* read : {&first, &second})
        for (const Measure& m : read->value->measures) ids.insert(m.id);
    EXPECT_EQ(ids.size(), 4u);
}

TEST(ScoreCoding, MissingOrNullOptionalsReadAsAbsent) {
    json doc = edited("/measures/0/notes/0/tied", "null");
    doc["measures"][0]["notes"][0].erase("moreGraces");
    // The style has to be there but may be empty; erasing it or setting it to null is among the
    // refused cases above.
    doc["freeTexts"][0]["style"] = json::object();
    doc["freeTexts"][0]["fontName"] = nullptr;
    const Coded<Score> decoded = ScoreCoding::decodeScore(doc);
    ASSERT_TRUE(decoded) << decoded.error;
    const Note& note = decoded.value->measures[0].notes[0];
    // Each operand is an optional tested for presence, not content: a tied that held false would
    // count as set and fail here.
    EXPECT_FALSE(note.tied || note.moreGraces || note.gracePitch || note.dx || note.triplet || note.variant ||
                 note.skipFirstGrace || note.prevPitch);
    EXPECT_EQ(decoded.value->freeTexts[0].style, TextStyle{});
    EXPECT_FALSE(decoded.value->freeTexts[0].fontName);
}

TEST(ScoreCoding, NumbersAreTakenUnchangedAndWholeRealsAsIntegers) {
    json doc = baseDocument();
    // Here 3.0, 2.0 and 1e2 are held as reals in the JSON value. A real without a fractional part
    // is accepted where an integer is wanted, so 1e2 reads as 100.
    doc["timeNumerator"] = 3.0;
    // A zero denominator, a negative page and the variant 7 come through as they are: for such
    // fields the decoder checks type and fit, not meaning. Code that uses a decoded score has to
    // cope with these values itself.
    doc["timeDenominator"] = 0;
    doc["measuresPerLine"] = json::parse("1e2");
    doc["measures"][0]["notes"][0]["pitch"] = 2.0;
    doc["measures"][0]["notes"][0]["variant"] = 7;
    // The largest signed 64-bit value is accepted; one more is refused in the table of faults.
    doc["measures"][0]["pickup"] = json::parse("9223372036854775807");
    doc["freeTexts"][0]["page"] = -1;
    doc["zoom"] = 2;
    const Coded<Score> decoded = ScoreCoding::decodeScore(doc);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded.value->timeNumerator, 3);
    EXPECT_EQ(decoded.value->timeDenominator, 0);
    EXPECT_EQ(decoded.value->measuresPerLine, 100);
    EXPECT_EQ(decoded.value->measures[0].notes[0].pitch, Pitch::b);
    EXPECT_EQ(decoded.value->measures[0].notes[0].variant, 7);
    EXPECT_EQ(decoded.value->measures[0].pickup, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(decoded.value->freeTexts[0].page, -1);
    EXPECT_EQ(decoded.value->zoom, 2.0);
}

TEST(ScoreCoding, UnknownKeysAreIgnoredAtEveryLevelAndNotWrittenBack) {
    json doc = baseDocument();
    doc["version"] = 3;
    doc["measures"][0]["extra"] = "x";
    // 8 is a valid raw pitch, so it is dropped because the key is not read and not because of its
    // value.
    doc["measures"][0]["notes"][0]["prevPitch"] = 8;
    doc["measures"][0]["notes"][0]["Pitch"] = "not read";
    doc["freeTexts"][0]["colour"] = "red";
    doc["freeTexts"][0]["style"]["underline"] = true;
    // Deep nesting under an unknown key is read without trouble.
    doc["deep"] = json::parse(std::string(100000, '[') + std::string(100000, ']'));
    const Coded<Score> withExtras = ScoreCoding::decodeScore(doc);
    const Coded<Score> plain = ScoreCoding::decodeScore(baseDocument());
    ASSERT_TRUE(withExtras && plain) << withExtras.error;
    EXPECT_FALSE(withExtras.value->measures[0].notes[0].prevPitch);
    // Whole scores can be compared because the base document gives ids to its measure, note and
    // free text; ids made while reading would differ.
    EXPECT_EQ(*withExtras.value, *plain.value);
    // The score has no place for unknown keys, so reading a document and saving it again loses
    // them.
    const Coded<json> written = ScoreCoding::encode(*withExtras.value);
    ASSERT_TRUE(written);
    EXPECT_FALSE(written.value->contains("version") || written.value->contains("deep"));
    EXPECT_FALSE(written.value->at("measures")[0].contains("extra"));
    EXPECT_FALSE(written.value->at("measures")[0]["notes"][0].contains("prevPitch"));
}

// Every optional field set, every kind of value present.
Score richScore() {
    // The ids come from Uuid::make, so two calls give unequal scores. A test that compares scores
    // has to keep one result and use it for both sides.
    Score score;
    score.title = "Dràgon's “Tune”";
    score.composer = "Trad.";
    score.tuneType = "Reel";
    score.footerLeft = "left";
    score.footerRight = "right";
    score.timeNumerator = 6;
    score.timeDenominator = 8;
    score.landscape = true;
    score.measuresPerLine = 3;
    score.systemGap = 12.25;
    score.topOffset = -3.5;
    // 0.6 has no exact binary form, so it survives the round trip only if enough digits are
    // written.
    score.zoom = 0.6;
    score.textFonts = {{"title", "Georgia"}, {"composer", "Futura"}};
    // The style fields are size, bold and italic. The title's italic is present but false and
    // still gets written, while the footerLeft style has nothing set and becomes an empty object.
    score.textStyles = {{"title", {28.5, true, false}}, {"footerLeft", {}}};
    score.textOffsets = {{"title", {0, -12.5}}, {"tuneType", {1e-7, 3e10}}};
    score.freeTexts = {{Uuid::make(), 2, 100.5, 0.1, "Part 1", "Menlo", {9, std::nullopt, true}}};
    Note a(Pitch::highA, Value::eighth, true, Ornament::strike);
    a.gracePitch = Pitch::highG;
    // Set here so that the tests can show it is left out of the output.
    a.prevPitch = Pitch::c;
    a.dx = -2.75;
    // Present but false is a different state from absent and has to come back as such.
    a.tied = false;
    a.triplet = Uuid::make();
    a.variant = 2;
    a.skipFirstGrace = true;
    a.moreGraces = std::vector<Pitch>{Pitch::lowG, Pitch::highA};
    Measure m({a, Note(Pitch::lowG, Value::thirtysecond)});
    // An empty list differs from an absent one too: it is written as [] instead of being left out.
    m.notes[1].moreGraces = std::vector<Pitch>{};
    m.repeatStart = m.repeatEnd = m.breakAfter = true;
    m.ending = 2;
    m.endingText = "2nd & 4th";
    m.endingLift = 150;
    m.tailLift = 0.3;
    m.pickup = 12;
    m.barline = Barline::double_;
    score.measures = {m, Measure(std::vector<Note>{})};
    return score;
}

// The score is taken by value, so the caller's keeps its context. Decoding leaves prevPitch unset,
// and this puts the expected side into the same state; otherwise the comparison would fail on the
// note where richScore sets it.
Score withoutContext(Score score) {
    for (Measure& m : score.measures)
        for (Note& n : m.notes) n.prevPitch.reset();
    return score;
}

TEST(ScoreCoding, RichScoreSurvivesBothTextForms) {
    const Score score = richScore();
    for (bool pretty : {true, false}) {
        const Coded<std::string> text = ScoreCoding::encodeScoreText(score, pretty);
        ASSERT_TRUE(text) << text.error;
        const Coded<Score> decoded = ScoreCoding::decodeScoreText(*text.value);
        ASSERT_TRUE(decoded) << decoded.error;
        EXPECT_EQ(*decoded.value, withoutContext(score)) << *text.value;
    }
    const Coded<json> note = ScoreCoding::encode(score.measures[0].notes[0]);
    ASSERT_TRUE(note);
    const Coded<Note> back = ScoreCoding::decodeNote(*note.value);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(*back.value, withoutContext(score).measures[0].notes[0]);
}

// Reads the keys in the order they stand in the text.
bool keysSortedAtEveryLevel(const nlohmann::ordered_json& value) {
    std::string previous;
    bool first = true;
    // Plain json would sort the keys while parsing and hide a wrong order, which is why the
    // parameter is an ordered_json.
    for (const auto& [key, item] : value.items()) {
        // For an array, items() gives the indexes as strings, and "10" sorts before "9", so the
        // order is checked for objects only. Arrays are still entered below to reach the objects
        // inside them.
        if (value.is_object() && !first && !(previous < key)) return false;
        previous = key;
        first = false;
        if (item.is_structured() && !keysSortedAtEveryLevel(item)) return false;
    }
    return true;
}

TEST(ScoreCoding, TextFormsSortKeysAtEveryLevel) {
    const Coded<std::string> pretty = ScoreCoding::encodeScoreText(richScore(), true);
    const Coded<std::string> compact = ScoreCoding::encodeScoreText(richScore(), false);
    ASSERT_TRUE(pretty && compact);
    // A search by rfind from position 0 can match only at the start, so a result of 0 means that
    // the text begins this way. Of the score's keys, composer sorts first.
    EXPECT_EQ(pretty.value->rfind("{\n  \"composer\": ", 0), 0u);
    EXPECT_EQ(compact.value->rfind("{\"composer\":", 0), 0u);
    EXPECT_EQ(compact.value->find('\n'), std::string::npos);
    EXPECT_TRUE(keysSortedAtEveryLevel(nlohmann::ordered_json::parse(*pretty.value)));
    EXPECT_TRUE(keysSortedAtEveryLevel(nlohmann::ordered_json::parse(*compact.value)));
    // Pins the number format: 1e-7 is written as 1e-07, and 3e10 in full with a trailing .0 that
    // marks it as a real.
    EXPECT_NE(compact.value->find("\"tuneType\":[1e-07,30000000000.0]"), std::string::npos);
    EXPECT_NE(compact.value->find("\"zoom\":0.6"), std::string::npos);
}

std::set<std::string> keysOf(const json& object) {
    // A set ignores order, and comparing it with the expected one fails on an extra key as well as
    // on a missing one.
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.insert(key);
    return keys;
}

TEST(ScoreCoding, WritesUpperCaseIdsAndOnlyPresentOptionals) {
    Score score;
    score.measures[0].notes = {Note(Pitch::d, Value::quarter)};
    score.measures[0].notes[0].id = *Uuid::parse("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    score.measures[0].notes[0].prevPitch = Pitch::e;
    score.freeTexts = {FreeText{Uuid::make(), 0, 1, 2, "t", std::nullopt, {}}};
    const Coded<json> written = ScoreCoding::encode(score);
    ASSERT_TRUE(written) << written.error;
    const json& doc = *written.value;
    // The score writes its 18 keys even when they hold defaults, while measures, notes and free
    // texts leave out absent optionals. The measure's ending is still written because it is a
    // plain number, 0 by default, and not an optional.
    EXPECT_EQ(keysOf(doc).size(), 18u);
    const json& measure = doc["measures"][0];
    EXPECT_EQ(keysOf(measure),
              (std::set<std::string>{"id", "notes", "repeatStart", "repeatEnd", "ending", "breakAfter"}));
    const json& note = measure["notes"][0];
    EXPECT_EQ(keysOf(note), (std::set<std::string>{"id", "pitch", "value", "dotted", "ornament"}));
    EXPECT_EQ(note["id"], noteId);
    EXPECT_EQ(note["pitch"], 4);
    EXPECT_EQ(note["value"], 8);
    EXPECT_EQ(note["ornament"], "none");
    EXPECT_EQ(keysOf(doc["freeTexts"][0]), (std::set<std::string>{"id", "page", "x", "y", "text", "style"}));
    // Written as an empty object instead of being left out, because a free text without a style is
    // refused on reading.
    EXPECT_EQ(doc["freeTexts"][0]["style"], json::object());

    const Coded<json> rich = ScoreCoding::encode(richScore());
    ASSERT_TRUE(rich);
    // These ids come from Uuid::make. 32 hex digits and 4 hyphens make 36 characters, and finding
    // none of a to f means that the letters are in upper case.
    for (const std::string& id : {rich.value->at("measures")[0]["id"].get<std::string>(),
                                  rich.value->at("measures")[0]["notes"][0]["triplet"].get<std::string>(),
                                  rich.value->at("freeTexts")[0]["id"].get<std::string>()}) {
        EXPECT_EQ(id.size(), 36u);
        EXPECT_EQ(id.find_first_of("abcdef"), std::string::npos) << id;
    }
    EXPECT_EQ(rich.value->at("measures")[0]["barline"], "double");
    EXPECT_EQ(rich.value->at("textOffsets")["title"], json::parse("[0.0, -12.5]"));
}

// Every optional set: every key of every type is written, spelled exactly.
TEST(ScoreCoding, KeysAreTheFieldNames) {
    const Coded<json> written = ScoreCoding::encode(richScore());
    ASSERT_TRUE(written) << written.error;
    const json& doc = *written.value;
    EXPECT_EQ(keysOf(doc),
              (std::set<std::string>{"title", "composer", "tuneType", "footerEnabled", "footerLeft",
                                     "footerRight", "timeNumerator", "timeDenominator", "measures",
                                     "landscape", "measuresPerLine", "systemGap", "topOffset", "zoom",
                                     "textFonts", "textStyles", "freeTexts", "textOffsets"}));
    EXPECT_EQ(keysOf(doc["measures"][0]),
              (std::set<std::string>{"id", "notes", "repeatStart", "repeatEnd", "ending", "endingText",
                                     "endingLift", "tailLift", "breakAfter", "pickup", "barline"}));
    // The note has a prevPitch, yet the key must not be among these.
    EXPECT_EQ(keysOf(doc["measures"][0]["notes"][0]),
              (std::set<std::string>{"id", "pitch", "value", "dotted", "ornament", "gracePitch", "dx", "tied",
                                     "triplet", "variant", "skipFirstGrace", "moreGraces"}));
    EXPECT_EQ(keysOf(doc["freeTexts"][0]),
              (std::set<std::string>{"id", "page", "x", "y", "text", "fontName", "style"}));
    EXPECT_EQ(keysOf(doc["textStyles"]["title"]), (std::set<std::string>{"size", "bold", "italic"}));
    EXPECT_EQ(keysOf(doc["textStyles"]["footerLeft"]), std::set<std::string>{});
    // Values in their JSON forms: raw integers for pitch and value, case
    // names for ornament and barline, [width, height] for a size.
    const json& note = doc["measures"][0]["notes"][0];
    // The note is a highA eighth. Pitches count up from lowG at 0, which makes highA 8, and a
    // value counts thirty-seconds, which makes an eighth 4.
    EXPECT_EQ(note["pitch"], 8);
    EXPECT_EQ(note["value"], 4);
    EXPECT_EQ(note["dotted"], true);
    EXPECT_EQ(note["ornament"], "strike");
    EXPECT_EQ(note["gracePitch"], 7);
    EXPECT_EQ(note["tied"], false);
    EXPECT_EQ(note["variant"], 2);
    EXPECT_EQ(note["moreGraces"], json::parse("[0, 8]"));
    EXPECT_EQ(doc["measures"][0]["notes"][1]["value"], 1);
    EXPECT_EQ(doc["measures"][0]["notes"][1]["moreGraces"], json::array());
    EXPECT_EQ(doc["measures"][0]["pickup"], 12);
    EXPECT_EQ(doc["measures"][0]["endingText"], "2nd & 4th");
    EXPECT_EQ(doc["textOffsets"]["tuneType"], json::parse("[1e-7, 3e10]"));
    EXPECT_EQ(doc["textFonts"]["composer"], "Futura");
    EXPECT_EQ(doc["freeTexts"][0]["style"], json::parse(R"({"size": 9, "italic": true})"));
}

// Keys are matched case-sensitively: a differently spelled key is ignored.
TEST(ScoreCoding, KeysMatchCaseSensitively) {
    const Coded<Score> score = ScoreCoding::decodeScoreText(
        R"({"Title": "x", "TimeNumerator": 3, "footerenabled": true, "measures": [{"RepeatStart": true}]})");
    ASSERT_TRUE(score) << score.error;
    EXPECT_EQ(score.value->title, Translations::language() == "en" ? "Untitled" : "Senza titolo");
    EXPECT_EQ(score.value->timeNumerator, 2);
    EXPECT_FALSE(score.value->footerEnabled);
    EXPECT_FALSE(score.value->measures.at(0).repeatStart);
    // For a required key the same rule ends in a failure and not a default: "ID" is ignored, so
    // the note has no id.
    const Coded<Score> note = ScoreCoding::decodeScoreText(
        R"({"measures": [{"notes": [{"ID": "E621E1F8-C36C-495A-93FC-0C247A3E6E5F", "pitch": 4, "value": 8,
                                     "dotted": false, "ornament": "none"}]}]})");
    EXPECT_FALSE(note) << "a note's id is required under its exact key";
}

TEST(ScoreCoding, NonFiniteRealsFailToEncode) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each entry spoils one field of a score that otherwise encodes. The JSON library writes NaN
    // and infinity as null, and a null zoom reads back as 0.75, so without a check a bad value
    // would silently turn into a default.
    const std::pair<const char*, std::function<void(Score&)>> spoil[] = {
        {"zoom NaN", [&](Score& s) { s.zoom = nan; }},
        {"systemGap infinite", [&](Score& s) { s.systemGap = inf; }},
        {"topOffset -infinite", [&](Score& s) { s.topOffset = -inf; }},
        {"note dx NaN", [&](Score& s) { s.measures[0].notes[0].dx = nan; }},
        {"endingLift infinite", [&](Score& s) { s.measures[0].endingLift = inf; }},
        {"tailLift NaN", [&](Score& s) { s.measures[0].tailLift = nan; }},
        {"free text x infinite", [&](Score& s) { s.freeTexts[0].x = inf; }},
        {"free text y NaN", [&](Score& s) { s.freeTexts[0].y = nan; }},
        {"free text size infinite", [&](Score& s) { s.freeTexts[0].style.size = inf; }},
        {"title style size NaN", [&](Score& s) { s.textStyles["title"].size = nan; }},
        {"title offset -infinite", [&](Score& s) { s.textOffsets["title"].height = -inf; }},
    };
    for (const auto& [name, change] : spoil) {
        SCOPED_TRACE(name);
        // A new score for each entry, so that one spoiled field cannot cover for another that goes
        // unchecked.
        Score score = richScore();
        change(score);
        EXPECT_FALSE(ScoreCoding::encode(score));
        for (bool pretty : {true, false}) {
            const Coded<std::string> text = ScoreCoding::encodeScoreText(score, pretty);
            EXPECT_FALSE(text) << (pretty ? "pretty" : "compact");
            EXPECT_FALSE(text.error.empty()) << (pretty ? "pretty" : "compact");
        }
    }
    Note note(Pitch::d, Value::quarter);
    note.dx = nan;
    EXPECT_FALSE(ScoreCoding::encode(note));
}

// Only a cast makes such values; writing them would give an unreadable file.
TEST(ScoreCoding, ValuesOutsideTheirCasesFailToEncode) {
    // Valid pitches run from 0 to 8, and 12 falls between the note values 8 and 16. The decoder
    // refuses the same raw numbers, so both directions have to agree on what is a case.
    const std::pair<const char*, std::function<void(Note&)>> spoil[] = {
        {"pitch 9", [](Note& n) { n.pitch = static_cast<Pitch>(9); }},
        {"gracePitch -1", [](Note& n) { n.gracePitch = static_cast<Pitch>(-1); }},
        {"moreGraces [12]", [](Note& n) { n.moreGraces = std::vector<Pitch>{static_cast<Pitch>(12)}; }},
        {"value 12", [](Note& n) { n.value = static_cast<Value>(12); }},
        {"ornament 21", [](Note& n) { n.ornament = static_cast<Ornament>(21); }},
    };
    for (const auto& [name, change] : spoil) {
        Note note(Pitch::d, Value::quarter);
        change(note);
        EXPECT_FALSE(ScoreCoding::encode(note)) << name;
    }
    // A barline belongs to a measure, so this case needs a score; the default one already has a
    // measure at index 0.
    Score score;
    score.measures[0].barline = static_cast<Barline>(4);
    EXPECT_FALSE(ScoreCoding::encode(score));
}

TEST(ScoreCoding, TextThatIsNotUtf8FailsToEncode) {
    Score score;
    // In UTF-8 the byte 0xE0 opens a three-byte sequence, which the letter g cannot continue.
    score.title = "Dr\xe0gon";
    // A JSON value holds a string's bytes unchecked, so encode succeeds, and the fault shows only
    // when the value is turned into text. Code that dumps the result of encode itself has to
    // expect that failure.
    EXPECT_TRUE(ScoreCoding::encode(score));
    EXPECT_FALSE(ScoreCoding::encodeScoreText(score, true));
}

}  // namespace
}  // namespace skerrowin
