/*
 * Checks how each note's prevPitch, the pitch it is taken to follow, is filled in by
 * refreshContext and by decodeDocument. Most tests build measures in memory, call refreshContext
 * and compare the flat list from previousPitches; the last one reads a fixture file. The context
 * is derived, so after a change to the notes it is stale until refreshContext runs again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "ModelFixtures.h"
#include "model/Score.h"
#include "model/ScoreCoding.h"

namespace skerrowin {
namespace {

using namespace fixtures;

// One entry per note in score order; a measure without notes adds none.
std::vector<std::optional<Pitch>> previousPitches(const Score& score) {
    std::vector<std::optional<Pitch>> result;
    for (const Measure& m : score.measures)
        for (const Note& n : m.notes) result.push_back(n.prevPitch);
    return result;
}

TEST(ScoreContext, FollowsTheTuneAndRestartsAfterRepeatEnd) {
    Score score;
    score.measures = {Measure({note(Value::quarter, Pitch::lowA), note(Value::quarter, Pitch::b)}),
                      Measure({note(Value::quarter, Pitch::c)}), Measure({note(Value::quarter, Pitch::d)}),
                      Measure(std::vector<Note>{}), Measure({note(Value::quarter, Pitch::e)})};
    score.measures[1].repeatEnd = true;
    // A stale value is corrected too.
    score.measures[0].notes[0].prevPitch = Pitch::highA;
    EXPECT_TRUE(score.refreshContext());
    // The d stands after a repeat end and so follows nothing. The empty measure does not break the
    // chain: e still follows d.
    EXPECT_EQ(previousPitches(score), (std::vector<std::optional<Pitch>>{std::nullopt, Pitch::lowA, Pitch::b,
                                                                         std::nullopt, Pitch::d}));
    EXPECT_FALSE(score.refreshContext()) << "nothing left to change";
}

TEST(ScoreContext, SecondTimeNotesFollowTheCommonNotes) {
    Score score;
    score.measures = {
        Measure({note(Value::eighth, Pitch::lowA), inVariant(note(Value::eighth, Pitch::b), 1),
                 inVariant(note(Value::eighth, Pitch::c), 1), inVariant(note(Value::eighth, Pitch::d), 2),
                 inVariant(note(Value::eighth, Pitch::e), 2)}),
        Measure({note(Value::quarter, Pitch::f)})};
    EXPECT_TRUE(score.refreshContext());
    // Both notes of variant 2 take lowA, the last note common to both times, so e does not follow
    // d. The f in the next measure follows c, the last first-time note.
    EXPECT_EQ(previousPitches(score),
              (std::vector<std::optional<Pitch>>{std::nullopt, Pitch::lowA, Pitch::b, Pitch::lowA,
                                                 Pitch::lowA, Pitch::c}));
}

TEST(ScoreContext, SecondTimeNotesAtMeasureStartFollowThePreviousMeasure) {
    Score score;
    score.measures = {
        Measure({note(Value::quarter, Pitch::highG)}),
        Measure({inVariant(note(Value::quarter, Pitch::d), 1), inVariant(note(Value::quarter, Pitch::e), 2),
                 // A variant number other than 1 and 2 counts as first-time here.
                 inVariant(note(Value::quarter, Pitch::f), 7), inVariant(note(Value::quarter, Pitch::c), 2)}),
        Measure({note(Value::quarter, Pitch::b)})};
    score.refreshContext();
    // With no common note in their measure, e and the second-time c both reach back to highG. The
    // note in variant 7 takes e, which stands right before it, and the b in the last measure takes
    // f, the last note outside variant 2.
    EXPECT_EQ(previousPitches(score),
              (std::vector<std::optional<Pitch>>{std::nullopt, Pitch::highG, Pitch::highG, Pitch::e,
                                                 Pitch::highG, Pitch::f}));
}

// The fixture is a D, then a B with a grip; see tests/data/context/README.md.
TEST(ScoreContext, ADecodedDocumentIsReadyToDrawAndPlay) {
    // Opened as binary so that line ends reach the decoder unchanged on Windows too.
    std::ifstream file(SKERROWIN_TEST_DATA "/context/grip-after-d.skwin", std::ios::binary);
    ASSERT_TRUE(file);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

    const Coded<Score> document = ScoreCoding::decodeDocument(text);
    ASSERT_TRUE(document) << document.error;
    const Note& grip = document.value->measures.at(0).notes.at(1);
    EXPECT_EQ(grip.prevPitch, Pitch::d);
    EXPECT_EQ(grip.graces(), (std::vector<Pitch>{Pitch::lowG, Pitch::b, Pitch::lowG}));
    EXPECT_FALSE(document.value->measures[0].notes[0].prevPitch) << "the first note follows nothing";

    // The plain decoder leaves the context to whoever holds the score.
    const Coded<Score> plain = ScoreCoding::decodeScoreText(text);
    ASSERT_TRUE(plain) << plain.error;
    EXPECT_FALSE(plain.value->measures.at(0).notes.at(1).prevPitch);

    // A decoding fault passes through decodeDocument with its error text.
    const Coded<Score> broken = ScoreCoding::decodeDocument(R"({"measures": {}})");
    EXPECT_FALSE(broken);
    EXPECT_FALSE(broken.error.empty());
}

}  // namespace
}  // namespace skerrowin
