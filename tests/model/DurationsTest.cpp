// The named rules for a note's length: each caller's rule on the same notes.
#include <gtest/gtest.h>

#include "model/Durations.h"
#include "model/Measure.h"

namespace skerrowin {
namespace {

// Gives all the notes one new shared id, which is what groups them; whether the group counts as a
// triplet is left to the code under test.
std::vector<Note> inTriplet(std::vector<Note> notes) {
    const Uuid id = Uuid::make();
    for (Note& n : notes) n.triplet = id;
    return notes;
}

TEST(Durations, WrittenLengthsAndTheirSum) {
    // Units are thirty-seconds of a whole note. A dot adds half in whole units: a sixteenth
    // becomes 2 + 1 = 3, while a thirty-second stays at 1 because its half is dropped.
    const struct {
        Value value;
        bool dotted;
        std::int64_t units;
    } cases[] = {{Value::whole, false, 32},       {Value::whole, true, 48},
                 {Value::quarter, true, 12},      {Value::sixteenth, true, 3},
                 {Value::thirtysecond, false, 1}, {Value::thirtysecond, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(caseName(c.value)) + (c.dotted ? " dotted" : ""));
        const Note note(Pitch::b, c.value, c.dotted);
        EXPECT_EQ(Durations::written(note), c.units);
        EXPECT_EQ(Durations::share(note, false), static_cast<double>(c.units));
    }
    const std::vector<Note> wholes(3, Note(Pitch::b, Value::whole, true));
    EXPECT_EQ(Durations::writtenSum(wholes), 144);
}

TEST(Durations, TripletsCountTwoThirdsRoundedOnlyWhereCounted) {
    struct Case {
        const char* name;
        std::vector<Note> notes;
        std::int64_t written, counted;
        double shares;  // the members' shares added up
    };
    // Rounding each note alone would be wrong: an eighth's 4 units become 2.67, and three of them
    // rounded to 3 would give 9 instead of 8. The mixed group has 16 units, two thirds of which is
    // 10.67, counted as 11.
    const Note eighth(Pitch::b, Value::eighth);
    const Note thirtySecond(Pitch::b, Value::thirtysecond);
    const Case cases[] = {
        {"three eighths", inTriplet({eighth, eighth, eighth}), 12, 8, 8},
        {"three thirty-seconds: the third rounds down", inTriplet({thirtySecond, thirtySecond, thirtySecond}),
         3, 2, 2},
        {"a quarter and two eighths", inTriplet({Note(Pitch::b, Value::quarter), eighth, eighth}), 16, 11,
         32.0 / 3},
        {"four notes with one id are no triplet", inTriplet({eighth, eighth, eighth, eighth}), 16, 16, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Durations::writtenSum(c.notes), c.written);
        EXPECT_EQ(Durations::counted(c.notes), c.counted);
        // One answer serves the whole list, since its notes share a single id. Four notes yield no
        // valid triplet, so they keep their full 16 units.
        const bool valid = !Measure::validTriplets(c.notes).empty();
        double shares = 0;
        for (const Note& n : c.notes) shares += Durations::share(n, valid);
        EXPECT_NEAR(shares, c.shares, 1e-12);
    }
}

// The first two checks demand exact equality, so the order of the multiplications matters: another
// order may differ in the last bits. That is why the route through share is only compared within a
// tolerance.
TEST(Durations, TimeMultipliesByTheUnitBeforeTheTripletFactor) {
    const Note eighth(Pitch::b, Value::eighth, true);
    const double unit = 0.0123;
    EXPECT_EQ(Durations::time(eighth, false, unit), 6 * unit);
    EXPECT_EQ(Durations::time(eighth, true, unit), 6 * unit * (2.0 / 3));
    EXPECT_NEAR(Durations::time(eighth, true, unit), Durations::share(eighth, true) * unit, 1e-15);
}

}  // namespace
}  // namespace skerrowin
