// The document file and the edit-script state file each list the fields of
// the tune by hand. The structured bindings below name every member of each
// type: a new member breaks this file's build until it has its row in the
// table, which says under which key each file writes it (or that one of them
// does not, and why). The test then checks both writers against the table on
// a tune whose every field is set.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "model/ScoreCoding.h"
#include "script/StateDump.h"
#include "store/ScoreStore.h"

namespace skerrowin {
namespace {

using nlohmann::json;

// One member: its key in the document and in the state file; an empty key
// means that file does not write the member.
struct Row {
    const char* member;
    const char* documentKey;
    const char* stateKey;
};

// Not written to the state file: ids are new on every run, so a state file
// names notes and measures by their places instead; the double-strike choice
// is left out of the state file's note entries.
// Not written to the document: prevPitch is derived from the tune on every
// assignment of it.
const std::vector<Row> noteRows{
    {"id", "id", ""},
    {"pitch", "pitch", "p"},
    {"value", "value", "v"},
    {"dotted", "dotted", "dot"},
    {"ornament", "ornament", "o"},
    {"gracePitch", "gracePitch", "gp"},
    {"prevPitch", "", "prev"},
    {"dx", "dx", "dx"},
    {"tied", "tied", "tied"},
    {"triplet", "triplet", "trip"},
    {"variant", "variant", "var"},
    {"skipFirstGrace", "skipFirstGrace", ""},
    {"moreGraces", "moreGraces", "mg"},
};

// "units" of the state file is the measure's counted length, derived.
const std::vector<Row> measureRows{
    {"id", "id", ""},
    {"notes", "notes", "notes"},
    {"repeatStart", "repeatStart", "rs"},
    {"repeatEnd", "repeatEnd", "re"},
    {"ending", "ending", "end"},
    {"endingText", "endingText", "et"},
    {"endingLift", "endingLift", "el"},
    {"tailLift", "tailLift", "tl"},
    {"breakAfter", "breakAfter", "brk"},
    {"pickup", "pickup", "pk"},
    {"barline", "barline", "bar"},
    {"(derived)", "", "units"},
};

// The state file writes a free text's style members beside its others.
const std::vector<Row> freeTextRows{
    {"id", "id", ""},
    {"page", "page", "page"},
    {"x", "x", "x"},
    {"y", "y", "y"},
    {"text", "text", "text"},
    {"fontName", "fontName", "font"},
    {"style", "style", ""},
    {"style.size", "", "size"},
    {"style.bold", "", "bold"},
    {"style.italic", "", "italic"},
};

// The state file writes the tune's measures beside its other entries.
const std::vector<Row> scoreRows{
    {"title", "title", "title"},
    {"composer", "composer", "composer"},
    {"tuneType", "tuneType", "type"},
    {"footerEnabled", "footerEnabled", "footer"},
    {"footerLeft", "footerLeft", "fl"},
    {"footerRight", "footerRight", "fr"},
    {"timeNumerator", "timeNumerator", "num"},
    {"timeDenominator", "timeDenominator", "den"},
    {"measures", "measures", ""},
    {"landscape", "landscape", "landscape"},
    {"measuresPerLine", "measuresPerLine", "perLine"},
    {"systemGap", "systemGap", "gap"},
    {"topOffset", "topOffset", "top"},
    {"zoom", "zoom", "zoom"},
    {"textFonts", "textFonts", "fonts"},
    {"textStyles", "textStyles", "styles"},
    {"freeTexts", "freeTexts", "free"},
    {"textOffsets", "textOffsets", "offsets"},
};

// Every member named; these lines stop compiling when a type gains or loses one.
[[maybe_unused]] void everyMemberNamed(const Score& score, const Measure& measure, const Note& note,
                                       const FreeText& text) {
    [[maybe_unused]] const auto& [title, composer, tuneType, footerEnabled, footerLeft, footerRight,
                                  timeNumerator, timeDenominator, measures, landscape, measuresPerLine,
                                  systemGap, topOffset, zoom, textFonts, textStyles, freeTexts, textOffsets] =
        score;
    [[maybe_unused]] const auto& [measureId, notes, repeatStart, repeatEnd, ending, endingText, endingLift,
                                  tailLift, breakAfter, pickup, barline] = measure;
    [[maybe_unused]] const auto& [noteId, pitch, value, dotted, ornament, gracePitch, prevPitch, dx, tied,
                                  triplet, variant, skipFirstGrace, moreGraces] = note;
    [[maybe_unused]] const auto& [textId, page, x, y, words, fontName, style] = text;
}

// A tune in which every optional member of every type is present.
Score everyFieldSet() {
    Note first(Pitch::e, Value::eighth, true, Ornament::doubleStrike);
    first.gracePitch = Pitch::highA;
    first.dx = 2;
    first.tied = true;
    first.triplet = Uuid::make();
    first.variant = 1;
    first.skipFirstGrace = true;
    first.moreGraces = std::vector<Pitch>{Pitch::highG};
    Measure measure({Note(Pitch::f, Value::quarter), first});
    measure.repeatStart = true;
    measure.repeatEnd = true;
    measure.ending = 1;
    measure.endingText = "1.";
    measure.endingLift = 4;
    measure.tailLift = 3;
    measure.breakAfter = true;
    measure.pickup = 8;
    measure.barline = Barline::double_;
    Score score;
    score.measures = {measure};
    score.textFonts["title"] = "Serif";
    score.textStyles["title"] = TextStyle{14.0, true, false};
    score.textOffsets["title"] = TextOffset{1, 2};
    FreeText text;
    text.text = "Slow";
    text.fontName = "Serif";
    text.style = TextStyle{12.0, false, true};
    score.freeTexts = {text};
    return score;
}

std::set<std::string> keysOf(const json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.insert(key);
    return keys;
}

// The keys an object has are exactly the table's keys for that file.
void expectKeys(const json& object, const std::vector<Row>& rows, const char* Row::*file,
                const std::set<std::string>& besides = {}) {
    std::set<std::string> expected = besides;
    for (const Row& row : rows)
        if (*(row.*file) != '\0') expected.insert(row.*file);
    EXPECT_EQ(keysOf(object), expected);
}

TEST(WrittenFields, TheDocumentAndTheStateFileWriteWhatTheTableSays) {
    const Score score = everyFieldSet();
    const Coded<json> document = ScoreCoding::encode(score);
    ASSERT_TRUE(document) << document.error;
    ScoreStore store;
    store.loadImported(BWWTune{score, std::nullopt});
    const std::optional<json> state = StateDump::of(store);
    ASSERT_TRUE(state);

    SCOPED_TRACE("the document");
    expectKeys(*document.value, scoreRows, &Row::documentKey);
    expectKeys(document.value->at("measures").at(0), measureRows, &Row::documentKey);
    expectKeys(document.value->at("measures").at(0).at("notes").at(1), noteRows, &Row::documentKey);
    expectKeys(document.value->at("freeTexts").at(0), freeTextRows, &Row::documentKey);

    SCOPED_TRACE("the state file");
    expectKeys(state->at("doc"), scoreRows, &Row::stateKey);
    expectKeys(state->at("measures").at(0), measureRows, &Row::stateKey);
    expectKeys(state->at("measures").at(0).at("notes").at(1), noteRows, &Row::stateKey);
    expectKeys(state->at("doc").at("free").at(0), freeTextRows, &Row::stateKey);
    // The measures stand beside the tune's other entries, with the selection
    // and the input tools.
    EXPECT_EQ(keysOf(*state), (std::set<std::string>{"doc", "measures", "state"}));
}

}  // namespace
}  // namespace skerrowin
