// The change test's bytes are exactly the document encoder's compact bytes,
// however the score changes between calls.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "model/ScoreCoding.h"
#include "store/CompactEncoding.h"
#include "tests/engraving/RichTune.h"

namespace skerrowin {
namespace {

// The yardstick for both tests: the whole score encoded afresh in compact form, with nothing
// carried over from earlier calls. An encoder failure becomes nullopt, the same answer
// CompactEncoding gives.
std::optional<QByteArray> reference(const Score& score) {
    const Coded<std::string> text = ScoreCoding::encodeScoreText(score, false);
    if (!text) return std::nullopt;
    return QByteArray::fromStdString(*text.value);
}

// One CompactEncoding follows a score through a series of edits; after each
// it must give what a fresh encoding gives, byte for byte.
TEST(CompactEncoding, MatchesTheEncoderThroughASeriesOfEdits) {
    struct Step {
        const char* name;
        std::function<void(Score&)> edit;
    };
    // Edits build on one another, so their order matters. The copied measure shares its id with
    // the original and is then emptied, which would expose any reuse of bytes by id alone. Erasing
    // from begin + 1 up to begin + 4 takes out three measures and shifts the rest forward.
    const Step steps[] = {
        {"unchanged", [](Score&) {}},
        {"one pitch", [](Score& s) { s.measures[3].notes[0].pitch = Pitch::highA; }},
        {"a title with quotes and accents", [](Score& s) { s.title = "Marcia \"Ès\"\n\\ 6/8"; }},
        {"a nudge", [](Score& s) { s.measures[0].notes[1].dx = 0.0; }},
        // Equal to 0.0, written differently.
        {"the nudge's sign", [](Score& s) { s.measures[0].notes[1].dx = -0.0; }},
        {"a lift's sign", [](Score& s) { s.measures[1].endingLift = -0.0; }},
        {"a measure in front",
         [](Score& s) { s.measures.insert(s.measures.begin(), Measure({Note(Pitch::d, Value::half)})); }},
        {"a copy with the same id", [](Score& s) { s.measures.push_back(s.measures[2]); }},
        {"the copy changed", [](Score& s) { s.measures.back().notes.clear(); }},
        {"measures removed",
         [](Score& s) { s.measures.erase(s.measures.begin() + 1, s.measures.begin() + 4); }},
        {"a free text and page texts",
         [](Score& s) {
             FreeText text;
             text.text = "Intro";
             s.freeTexts.push_back(text);
             s.textOffsets["composer"] = TextOffset{1.5, -2};
             s.textStyles["title"].bold = true;
         }},
        {"no measures", [](Score& s) { s.measures.clear(); }},
        {"measures again", [](Score& s) { s = drawing_test::richTune(false, 2); }},
    };
    // Declared outside the loop on purpose: whatever it keeps from one call must not leak into the
    // answer for the next, changed score.
    CompactEncoding compact;
    Score score = drawing_test::richTune(true);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.edit(score);
        const std::optional<QByteArray> expected = reference(score);
        // Without this check, two empty optionals would compare equal and a failed encoding would
        // pass as a match.
        ASSERT_TRUE(expected);
        EXPECT_EQ(compact.of(score), expected);
    }
}

// Two kinds of value make the encoder fail, numbers that are not finite and text that is not
// UTF-8, and each is tried both inside a measure and on the score itself.
TEST(CompactEncoding, GivesNothingWhenTheEncoderFailsAndRecoversAfter) {
    struct Case {
        const char* name;
        std::function<void(Score&)> breakIt;
    };
    // The bytes ff and fe cannot occur in UTF-8 at all, while c3 opens a two-byte character that
    // the end of the title cuts short.
    const Case cases[] = {
        {"a real that is not finite in a note",
         [](Score& s) { s.measures[1].notes[0].dx = std::numeric_limits<double>::quiet_NaN(); }},
        {"a real that is not finite in the score",
         [](Score& s) { s.zoom = std::numeric_limits<double>::infinity(); }},
        {"a measure text that is not UTF-8",
         [](Score& s) { s.measures[0].endingText = std::string("\xff\xfe"); }},
        {"a title that is not UTF-8", [](Score& s) { s.title = std::string("A\xc3"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompactEncoding compact;
        const Score good = drawing_test::richTune(false);
        // Encoding the good score first means that the failure below meets an object already in
        // use, not a fresh one.
        ASSERT_TRUE(compact.of(good));
        Score broken = good;
        c.breakIt(broken);
        EXPECT_FALSE(reference(broken));
        EXPECT_FALSE(compact.of(broken));
        // The same object must then give the full bytes again, so a failed call may leave nothing
        // half updated behind.
        EXPECT_EQ(compact.of(good), reference(good));
    }
}

}  // namespace
}  // namespace skerrowin
