/*
 * Pins the demo score to fixed tables and checks that its ids stay unique. The first test compares
 * the heading, the notes and then the repeat and ending marks, with both tables indexed by
 * measure, so a measure added to the demo needs a row in each. The second builds the score twice
 * and looks for an id that occurs more than once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

#include "ModelFixtures.h"
#include "model/Score.h"

namespace skerrowin {
namespace {

// Holds the arguments of Note's constructor; the id is left out because every build of the score
// makes a new one.
struct ExpectedNote {
    Pitch pitch;
    Value value;
    bool dotted;
    Ornament ornament;
};

TEST(DemoScore, HoldsFiveMeasuresWithARepeatAndTwoEndings) {
    const Score demo = Score::demo();
    EXPECT_EQ(demo.title, "Prova");
    EXPECT_EQ(demo.composer, "Anonimo");
    EXPECT_EQ(demo.timeNumerator, 2);
    EXPECT_EQ(demo.timeDenominator, 4);
    // Must stop the test on a mismatch, because the loops below index measures by the tables'
    // sizes.
    ASSERT_EQ(demo.measures.size(), 5u);

    const std::vector<std::vector<ExpectedNote>> notes{
        {{Pitch::lowA, Value::quarter, false, Ornament::none},
         {Pitch::e, Value::eighth, false, Ornament::doubling},
         {Pitch::d, Value::eighth, false, Ornament::graceG}},
        {{Pitch::b, Value::eighth, true, Ornament::grip},
         {Pitch::c, Value::sixteenth, false, Ornament::none},
         {Pitch::d, Value::eighth, false, Ornament::none},
         {Pitch::e, Value::eighth, false, Ornament::none}},
        {{Pitch::highA, Value::quarter, false, Ornament::doubling},
         {Pitch::f, Value::quarter, false, Ornament::taorluath}},
        {{Pitch::lowG, Value::half, false, Ornament::birl}},
        {},
    };
    for (std::size_t m = 0; m < notes.size(); ++m) {
        const Measure& measure = demo.measures[m];
        ASSERT_EQ(measure.notes.size(), notes[m].size()) << "measure " << m;
        for (std::size_t n = 0; n < notes[m].size(); ++n) {
            Note expected(notes[m][n].pitch, notes[m][n].value, notes[m][n].dotted, notes[m][n].ornament);
            // Takes over the actual id, so that a fresh id cannot make the comparison fail.
            expected.id = measure.notes[n].id;
            EXPECT_EQ(measure.notes[n], expected) << "measure " << m << " note " << n;
        }
        // The last measure is empty. The second, for example, adds up to 6 + 2 + 4 + 4 = 16 units.
        if (m < 4) {
            EXPECT_EQ(Measure::plainUnits(measure.notes), 16) << "measure " << m << " fills 2/4";
        }
    }
    const std::vector<std::tuple<bool, bool, std::int64_t>> marks{
        {true, false, 0}, {false, false, 0}, {false, true, 1}, {false, false, 2}, {false, false, 0}};
    for (std::size_t m = 0; m < marks.size(); ++m)
        EXPECT_EQ(std::make_tuple(demo.measures[m].repeatStart, demo.measures[m].repeatEnd,
                                  demo.measures[m].ending),
                  marks[m])
            << "measure " << m;
}

TEST(DemoScore, EveryReadBuildsNewIds) {
    std::set<Uuid> ids;
    std::size_t count = 0;
    for (const Score& demo : {Score::demo(), Score::demo()})
        for (const Measure& measure : demo.measures) {
            ids.insert(measure.id);
            ++count;
            for (const Note& note : measure.notes) {
                ids.insert(note.id);
                ++count;
            }
        }
    // The set drops duplicates, so the sizes agree only if no id repeats: 5 measures and 10 notes,
    // read twice, give 30.
    EXPECT_EQ(ids.size(), count);
}

}  // namespace
}  // namespace skerrowin
