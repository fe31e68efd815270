/*
 * Checks the score's value types without any JSON: defaults, note lengths, the raw values and
 * names of the enumerations, and equality. The raw values are what the JSON form stores, so a
 * change that breaks these tests would also change how saved scores read. Conversions from a raw
 * value return an empty optional for anything that is not a case, and the tests try each one with
 * both kinds of input.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "ModelFixtures.h"
#include "model/Score.h"
#include "model/Translations.h"

namespace skerrowin {
namespace {

TEST(ScoreValues, DefaultTuneIsOneEmptyMeasureInTwoFour) {
    const Score score;
    // The default title depends on the current language, so both results are allowed here; the two
    // translations are then checked with the language given.
    EXPECT_EQ(score.title, Translations::language() == "en" ? "Untitled" : "Senza titolo");
    EXPECT_EQ(Translations::translate("Senza titolo", "en"), "Untitled");
    EXPECT_EQ(Translations::translate("Senza titolo", "it"), "Senza titolo");
    EXPECT_EQ(score.tuneType, "Marcia");
    EXPECT_EQ(score.composer, "");
    // On in a new score, although a document that lacks the key reads as off.
    EXPECT_TRUE(score.footerEnabled);
    EXPECT_EQ(score.footerLeft, "");
    EXPECT_EQ(score.footerRight, "");
    EXPECT_EQ(score.timeNumerator, 2);
    EXPECT_EQ(score.timeDenominator, 4);
    EXPECT_FALSE(score.landscape);
    EXPECT_EQ(score.zoom, 0.75);
    EXPECT_EQ(score.measuresPerLine, 0);
    EXPECT_EQ(score.systemGap, 0.0);
    EXPECT_EQ(score.topOffset, 0.0);
    EXPECT_TRUE(score.textFonts.empty() && score.textStyles.empty() && score.textOffsets.empty());
    EXPECT_TRUE(score.freeTexts.empty());
    // Has to stop the test on failure, since the next line takes the measure at index 0.
    ASSERT_EQ(score.measures.size(), 1u);
    const Measure& measure = score.measures[0];
    EXPECT_TRUE(measure.notes.empty());
    EXPECT_FALSE(measure.repeatStart || measure.repeatEnd || measure.breakAfter);
    EXPECT_EQ(measure.ending, 0);
    EXPECT_FALSE(measure.pickup || measure.barline || measure.endingText || measure.endingLift ||
                 measure.tailLift);
    // Two default tunes differ only in their measure's fresh id.
    EXPECT_NE(Score().measures[0].id, measure.id);
}

TEST(ScoreValues, NewNoteHasFreshIdAndNoOptionalFields) {
    const Note note(Pitch::d, Value::eighth, true, Ornament::grip);
    // Two notes built from the same arguments still get different ids, so they are not equal.
    EXPECT_NE(note.id, Note(Pitch::d, Value::eighth, true, Ornament::grip).id);
    EXPECT_EQ(note.pitch, Pitch::d);
    EXPECT_EQ(note.value, Value::eighth);
    EXPECT_TRUE(note.dotted);
    EXPECT_EQ(note.ornament, Ornament::grip);
    EXPECT_FALSE(note.gracePitch || note.prevPitch || note.dx || note.tied || note.triplet || note.variant ||
                 note.skipFirstGrace || note.moreGraces);
}

TEST(ScoreValues, NoteUnitsPlainAndDotted) {
    // Units are thirty-seconds. A dot adds half the length in whole units: an eighth goes from 4
    // to 4 + 2 = 6, while a thirty-second stays at 1 because half of 1 rounds down to 0.
    const struct {
        Value value;
        std::int64_t plain;
        std::int64_t dotted;
    } cases[] = {
        {Value::whole, 32, 48}, {Value::half, 16, 24},    {Value::quarter, 8, 12},
        {Value::eighth, 4, 6},  {Value::sixteenth, 2, 3}, {Value::thirtysecond, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Note(Pitch::c, c.value).units(), c.plain) << caseName(c.value);
        EXPECT_EQ(Note(Pitch::c, c.value, true).units(), c.dotted) << caseName(c.value);
    }
}

TEST(ScoreValues, EnumerationsListTheirCasesInOrder) {
    EXPECT_EQ(allValues, (std::array<Value, 6>{Value::whole, Value::half, Value::quarter, Value::eighth,
                                               Value::sixteenth, Value::thirtysecond}));
    const int lengths[] = {32, 16, 8, 4, 2, 1};
    for (std::size_t i = 0; i < allValues.size(); ++i)
        EXPECT_EQ(rawValue(allValues[i]), lengths[i]) << caseName(allValues[i]);
    const char* pitchNames[] = {"lowG", "lowA", "b", "c", "d", "e", "f", "highG", "highA"};
    for (std::size_t i = 0; i < allPitches.size(); ++i) {
        // The raw pitch equals its position in allPitches, so inserting or reordering pitches
        // would change the numbers stored in scores.
        EXPECT_EQ(rawValue(allPitches[i]), static_cast<int>(i)) << pitchNames[i];
        EXPECT_EQ(caseName(allPitches[i]), pitchNames[i]) << "pitch " << i;
    }
}

TEST(ScoreValues, ValueRawValues) {
    for (Value v : allValues) EXPECT_EQ(valueFromRaw(rawValue(v)), v);
    EXPECT_EQ(valueFromRaw(1), Value::thirtysecond);
    EXPECT_EQ(valueFromRaw(32), Value::whole);
    // Only the six powers of two from 1 to 32 are values. 3, 6 and 12 lie between them, 0 and 64
    // just outside, and -8 has a valid size but the wrong sign.
    for (std::int64_t raw : {3, 0, 64, 12, -8, 6}) EXPECT_FALSE(valueFromRaw(raw)) << raw;
    EXPECT_EQ(caseName(Value::thirtysecond), "thirtysecond");
}

TEST(ScoreValues, PitchRawValues) {
    for (std::int64_t raw = 0; raw <= 8; ++raw) {
        const auto pitch = pitchFromRaw(raw);
        ASSERT_TRUE(pitch) << raw;
        EXPECT_EQ(rawValue(*pitch), raw);
    }
    EXPECT_EQ(pitchFromRaw(0), Pitch::lowG);
    EXPECT_EQ(pitchFromRaw(8), Pitch::highA);
    // The smallest 64-bit number has zeros in its low 32 bits, so cutting it down to an int before
    // the range check would turn it into 0, which is lowG.
    for (std::int64_t raw :
         {std::int64_t{9}, std::int64_t{-1}, std::int64_t{100}, std::numeric_limits<std::int64_t>::min()})
        EXPECT_FALSE(pitchFromRaw(raw)) << raw;
    EXPECT_EQ(caseName(Pitch::lowG), "lowG");
    EXPECT_EQ(caseName(Pitch::b), "b");
    EXPECT_EQ(caseName(Pitch::highA), "highA");
}

TEST(ScoreValues, OrnamentRawValuesAreCaseNames) {
    const char* names[] = {
        "none",         "graceG",    "graceD",   "graceE",       "graceHiA",      "strike", "fullStrike",
        "doubleStrike", "freeGrace", "doubling", "halfDoubling", "highADoubling", "throwD", "closeThrowD",
        "grip",         "taorluath", "darado",   "birl",         "birl4",         "birl5",  "gde"};
    // Stops the test before the loop indexes names by the size of allOrnaments, which could run
    // past the end if an ornament were added to one list only.
    ASSERT_EQ(std::size(names), allOrnaments.size());
    for (std::size_t i = 0; i < allOrnaments.size(); ++i) {
        EXPECT_EQ(rawValue(allOrnaments[i]), names[i]) << "ornament " << i;
        EXPECT_EQ(ornamentFromRaw(names[i]), allOrnaments[i]) << names[i];
    }
    // Names match exactly: upper case, a trailing space or a barline's name is enough for a
    // refusal.
    for (const char* raw : {"Doubling", "", "double", "birl6", "grip "})
        EXPECT_FALSE(ornamentFromRaw(raw)) << raw;
}

TEST(ScoreValues, BarlineRawValues) {
    // The enumerator has an underscore because double is a C++ keyword; the raw value has none,
    // and "double_" is refused below.
    EXPECT_EQ(barlineFromRaw("double"), Barline::double_);
    for (Barline b : {Barline::single, Barline::double_, Barline::dashed, Barline::final})
        EXPECT_EQ(barlineFromRaw(rawValue(b)), b) << rawValue(b);
    for (const char* raw : {"Single", "double_", "", "heavy"}) EXPECT_FALSE(barlineFromRaw(raw)) << raw;
}

TEST(ScoreValues, EqualityComparesEveryField) {
    Note a(Pitch::e, Value::quarter);
    Note b = a;
    EXPECT_EQ(a, b);
    // Context therefore counts in comparisons: two scores with the same notes are unequal if only
    // one has had refreshContext run on it and a pitch was filled in.
    b.prevPitch = Pitch::d;
    EXPECT_NE(a, b) << "prevPitch is derived but still compared";

    Measure m({a});
    Measure other = m;
    EXPECT_EQ(m, other);
    other.id = Uuid::make();
    EXPECT_NE(m, other) << "measures that differ only in id";

    Score s;
    Score t = s;
    EXPECT_EQ(s, t);
    // Indexing the map adds a "title" entry, and the bold in it is present though false, so t
    // differs from s, whose map is empty.
    t.textStyles["title"].bold = false;
    EXPECT_NE(s, t);
}

}  // namespace
}  // namespace skerrowin
