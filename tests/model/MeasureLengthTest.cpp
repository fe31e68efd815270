/*
 * Checks how long a measure may be and how long its notes are, in units where a thirty-second note
 * is 1 and a quarter is 8. Score::capacity() gives the room from the time signature or pickup, and
 * the Measure functions add up the notes. Notes marked for a first or second time form two
 * versions that share the unmarked notes, and triplets are judged within each version. The last
 * tests cover the list used for layout, which fills up a short second version, and the removal of
 * versions.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ModelFixtures.h"
#include "model/Score.h"

namespace skerrowin {
namespace {

using namespace fixtures;

constexpr std::int64_t maxInt = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t minInt = std::numeric_limits<std::int64_t>::min();

// Capacity is numerator * 32 / denominator with the fraction dropped: 5/8 gives 20, and 1/3 gives
// 10 from 10.67. A pickup wins over the signature, even when it is 0 or the denominator is 0. The
// large rows need the exact quotient although the product exceeds 64 bits: 2^60 over 2^58 + 1 is
// just under 128, so 127. Dividing first would give 3 * 32 = 96. Results that do not fit stop at
// the limit of the type.
TEST(MeasureLength, CapacityFromTimeSignatureOrPickup) {
    const struct {
        std::int64_t numerator;
        std::int64_t denominator;
        std::optional<std::int64_t> pickup;
        std::int64_t expected;
    } cases[] = {
        {2, 4, {}, 16},
        {3, 4, {}, 24},
        {4, 4, {}, 32},
        {2, 2, {}, 32},
        {6, 8, {}, 24},
        {9, 8, {}, 36},
        {12, 8, {}, 48},
        {5, 8, {}, 20},
        {1, 3, {}, 10},
        {6, 8, 8, 8},
        {4, 4, 0, 0},
        // Whatever a document holds: no division by zero, no overflow.
        {2, 0, {}, 0},
        {2, -4, {}, 0},
        {0, 0, 12, 12},
        {-3, 4, {}, -24},
        {maxInt, 4, {}, maxInt},
        {maxInt, 1, {}, maxInt},
        {minInt, 1, {}, minInt},
        {maxInt, maxInt, {}, 32},
        {maxInt, maxInt - 1, {}, 32},
        {std::int64_t{1} << 62, 1000, {}, 147573952589676412},
        {maxInt, 33, {}, 8943875914525843206},
        {std::int64_t{1} << 60, (std::int64_t{1} << 58) + 1, {}, 127},
    };
    for (const auto& c : cases) {
        Score score;
        score.timeNumerator = c.numerator;
        score.timeDenominator = c.denominator;
        score.measures[0].pickup = c.pickup;
        EXPECT_EQ(score.capacity(0), c.expected) << c.numerator << "/" << c.denominator << " pickup "
                                                 << (c.pickup ? std::to_string(*c.pickup) : "none");
    }
}

// A new score has one measure, with the capacity of 2/4. The index is signed, so negative values
// must be turned away as well as those past the end.
TEST(MeasureLength, CapacityOfMissingMeasureIsZero) {
    const Score score;
    EXPECT_EQ(score.capacity(0), 16);
    EXPECT_EQ(score.capacity(1), 0);
    EXPECT_EQ(score.capacity(-1), 0);
    EXPECT_EQ(score.capacity(minInt), 0);
}

// A valid group loses a third of its sum, and that third is rounded down: a quarter and two
// eighths are 16, a third is 5, so 11 remain. A group that is not exactly three adjacent notes
// counts in full, as the four eighths sharing an id do with 16.
TEST(MeasureLength, TripletsCountTwoThirdsOfTheirSum) {
    const Uuid t = Uuid::make();
    const Uuid u = Uuid::make();
    const Note e = note(Value::eighth);
    const struct {
        const char* name;
        std::vector<Note> notes;
        std::int64_t expected;
    } cases[] = {
        {"three eighths", {inTriplet(e, t), inTriplet(e, t), inTriplet(e, t)}, 12 - 4},
        {"three sixteenths",
         {inTriplet(note(Value::sixteenth), t), inTriplet(note(Value::sixteenth), t),
          inTriplet(note(Value::sixteenth), t)},
         6 - 2},
        {"three dotted eighths",
         {inTriplet(dotted(e), t), inTriplet(dotted(e), t), inTriplet(dotted(e), t)},
         18 - 6},
        {"three thirty-seconds",
         {inTriplet(note(Value::thirtysecond), t), inTriplet(note(Value::thirtysecond), t),
          inTriplet(note(Value::thirtysecond), t)},
         3 - 1},
        {"quarter and two eighths",
         {inTriplet(note(Value::quarter), t), inTriplet(e, t), inTriplet(e, t)},
         16 - 5},
        {"four notes share the id", {inTriplet(e, t), inTriplet(e, t), inTriplet(e, t), inTriplet(e, t)}, 16},
        {"another note between", {inTriplet(e, t), inTriplet(e, t), e, inTriplet(e, t)}, 16},
        {"only two notes", {inTriplet(e, t), inTriplet(e, t)}, 8},
        {"two groups and a plain note",
         {inTriplet(e, t), inTriplet(e, t), inTriplet(e, t), e, inTriplet(e, u), inTriplet(e, u),
          inTriplet(e, u)},
         8 + 4 + 8},
        {"no notes", {}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Measure::plainUnits(c.notes), c.expected) << c.name;
        // Without variants there is a single version, so the list has one entry, even for a
        // measure with no notes.
        EXPECT_EQ(Measure::versionUnits(c.notes), std::vector<std::int64_t>{c.expected}) << c.name;
    }
}

// The second group also has three notes, but a plain one stands between them, so its id is left
// out. Counting notes per id would not be enough.
TEST(MeasureLength, ValidTripletsNeedThreeAdjacentNotes) {
    const Uuid t = Uuid::make();
    const Uuid split = Uuid::make();
    const Note e = note(Value::eighth);
    const std::vector<Note> notes{inTriplet(e, t),     inTriplet(e, t),     inTriplet(e, t),
                                  inTriplet(e, split), inTriplet(e, split), e,
                                  inTriplet(e, split)};
    EXPECT_EQ(Measure::validTriplets(notes), std::set<Uuid>{t});
}

// One marked note is enough to give two totals, version 1 first. Unmarked notes count in both: a
// quarter with two first-time eighths gives 8 + 4 + 4 = 16 and 8.
TEST(MeasureLength, VersionsAreCountedApart) {
    const Uuid t = Uuid::make();
    const Note q = note(Value::quarter);
    const Note e = note(Value::eighth);
    const struct {
        const char* name;
        std::vector<Note> notes;
        std::vector<std::int64_t> expected;
    } cases[] = {
        {"both versions", {q, inVariant(e, 1), inVariant(e, 1), inVariant(q, 2)}, {16, 16}},
        {"first version only", {q, inVariant(e, 1), inVariant(e, 1)}, {16, 8}},
        {"first-time triplet",
         {q, inVariant(inTriplet(e, t), 1), inVariant(inTriplet(e, t), 1), inVariant(inTriplet(e, t), 1),
          inVariant(q, 2)},
         {16, 16}},
        // The group is broken by a first-time note in the whole list and in
        // version 1, but stands together in version 2.
        {"triplet judged per version",
         {inTriplet(e, t), inVariant(e, 1), inTriplet(e, t), inTriplet(e, t)},
         {16, 8}},
        // A variant number other than 1 or 2 still makes versions, in neither.
        {"variant seven", {q, inVariant(q, 7)}, {8, 8}},
    };
    for (const auto& c : cases) EXPECT_EQ(Measure::versionUnits(c.notes), c.expected) << c.name;
}

// A version consists of the unmarked notes plus those with its number, in written order. The
// number is merely compared, so asking for 7 works like asking for 1 or 2.
TEST(MeasureLength, NotesOfVersionKeepCommonNotesInOrder) {
    const std::vector<Note> notes{note(Value::quarter, Pitch::lowA),
                                  inVariant(note(Value::eighth, Pitch::b), 1),
                                  inVariant(note(Value::quarter, Pitch::c), 2), note(Value::eighth, Pitch::d),
                                  inVariant(note(Value::eighth, Pitch::e), 7)};
    const auto pitches = [](const std::vector<Note>& list) {
        std::vector<Pitch> result;
        for (const Note& n : list) result.push_back(n.pitch);
        return result;
    };
    EXPECT_EQ(pitches(Measure::notesOf(notes, 1)), (std::vector<Pitch>{Pitch::lowA, Pitch::b, Pitch::d}));
    EXPECT_EQ(pitches(Measure::notesOf(notes, 2)), (std::vector<Pitch>{Pitch::lowA, Pitch::c, Pitch::d}));
    EXPECT_EQ(pitches(Measure::notesOf(notes, 7)), (std::vector<Pitch>{Pitch::lowA, Pitch::d, Pitch::e}));
}

// The second-time quarter lasts as long as the two first-time eighths, 8 units. The first-time
// quarter on f starts after that, so it has no counterpart and is copied to the end as a
// second-time note.
TEST(MeasureLength, LayoutNotesCopyUncoveredFirstTimeNotes) {
    const Note q = note(Value::quarter);
    const Note e = note(Value::eighth);
    Measure measure(
        {q, inVariant(e, 1), inVariant(e, 1), inVariant(note(Value::quarter, Pitch::f), 1), inVariant(q, 2)});
    const auto layout = measure.layoutNotes();
    ASSERT_EQ(layout.size(), 6u);
    // Reads five notes from the layout list, which the size check above has made sure of; the copy
    // comes after the written notes, which stay unchanged.
    EXPECT_TRUE(std::equal(measure.notes.begin(), measure.notes.end(), layout.begin()));
    Note expected = measure.notes[3];
    expected.variant = 2;
    // The copy gets an id of its own, which cannot be known beforehand. Taking it over here lets
    // the comparison cover the remaining fields, and the last line checks that the id is new.
    expected.id = layout[5].id;
    EXPECT_EQ(layout[5], expected);
    EXPECT_NE(layout[5].id, measure.notes[3].id);
}

// Copying goes one way. A measure with second-time notes alone stays as it is, while one with
// first-time notes alone gets a second-time copy of each.
TEST(MeasureLength, LayoutNotesWithOneSidedVersions) {
    const Note e = note(Value::eighth);
    const Measure secondOnly({e, inVariant(e, 2), inVariant(e, 2)});
    EXPECT_EQ(secondOnly.layoutNotes(), secondOnly.notes);

    const Measure firstOnly({e, inVariant(e, 1), inVariant(note(Value::quarter), 1)});
    const auto layout = firstOnly.layoutNotes();
    ASSERT_EQ(layout.size(), 5u);
    for (std::size_t i = 3; i < 5; ++i) {
        EXPECT_EQ(layout[i].variant, 2) << "layout note " << i;
        // The copies at 3 and 4 stem from the first-time notes at 1 and 2, hence i - 2.
        EXPECT_EQ(layout[i].value, firstOnly.notes[i - 2].value) << "layout note " << i;
    }

    const Measure plain({e, e});
    EXPECT_EQ(plain.layoutNotes(), plain.notes);
    EXPECT_TRUE(Measure(std::vector<Note>{}).layoutNotes().empty());
}

// The first-time notes become ordinary ones and keep their order, even with a second-time note
// between them. tailLift is cleared along with the versions, but a measure that had none must come
// out untouched.
TEST(MeasureLength, RemoveVariantsKeepsFirstTimeVersion) {
    const Note e = note(Value::eighth);
    Measure plain({e, e});
    plain.tailLift = 12;
    const Measure before = plain;
    plain.removeVariants();
    EXPECT_EQ(plain, before) << "no variants: tailLift stays";

    Measure measure({e, inVariant(note(Value::eighth, Pitch::d), 1),
                     inVariant(note(Value::quarter, Pitch::f), 2),
                     inVariant(note(Value::eighth, Pitch::e), 1)});
    measure.tailLift = 30;
    measure.removeVariants();
    ASSERT_EQ(measure.notes.size(), 3u);
    EXPECT_EQ(measure.notes[1].pitch, Pitch::d);
    EXPECT_EQ(measure.notes[2].pitch, Pitch::e);
    for (const Note& n : measure.notes) EXPECT_FALSE(n.variant);
    EXPECT_FALSE(measure.tailLift);
    EXPECT_FALSE(measure.hasVersions());
}

}  // namespace
}  // namespace skerrowin
