// Line breaks, measures per system, arranging the selection and inserting a
// system, with the breaks a count per system showed frozen into marks.
#include <gtest/gtest.h>

#include "MeasureFixtures.h"
#include "store/InputState.h"
#include "tests/store/StoreTestAccess.h"

namespace skerrowin::store_test {
namespace {

using Breaks = std::vector<std::size_t>;

TEST(InsertStaffLine, BeforeOrAfterTheSelectedSystem) {
    struct Case {
        const char* name;
        std::int64_t perLine;  // of the tune
        std::size_t selected;
        std::int64_t choice;
        std::size_t place;  // of the four new measures
        Breaks expected;
    };
    const Case cases[] = {
        // Eight measures, four a system: breaks shown after 3 and 7, frozen.
        {"before the first system", 4, 1, 0, 0, {3, 7, 11}},
        {"after the first system", 4, 2, 1, 4, {3, 7, 11}},
        {"before the second system", 4, 6, 0, 4, {3, 7, 11}},
        {"any other choice counts as after", 4, 6, 7, 8, {3, 7, 11}},
        // Automatic systems with a marked break after 3: nothing to freeze.
        {"after a marked break", 0, 1, 1, 4, {3, 7}},
        {"before a system starting after a marked break", 0, 6, 0, 4, {3, 7}},
        {"before the first system with a marked break", 0, 2, 0, 0, {3, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        Score tune = emptyTune(8);
        tune.measuresPerLine = c.perLine;
        if (c.perLine == 0) tune.measures[3].breakAfter = true;
        openTune(s, tune);
        selectMeasures(s, {c.selected});
        s.insertStaffLine(c.choice);
        const Score& now = s.score();
        ASSERT_EQ(now.measures.size(), 12u);
        EXPECT_EQ(now.measuresPerLine, 0);
        EXPECT_EQ(breaks(now), c.expected);
        std::set<Uuid> made;
        for (std::size_t k = c.place; k < c.place + 4; ++k) {
            EXPECT_EQ(std::count(tune.measures.begin(), tune.measures.end(), now.measures[k]), 0);
            made.insert(now.measures[k].id);
        }
        EXPECT_EQ(s.input.selectedMeasures(), made);
        s.undo();
        EXPECT_EQ(s.score(), tune);
    }
}

TEST(InsertStaffLine, AtTheEndAppendsLikeAddStaffLine) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    Score tune = emptyTune(8);
    tune.measuresPerLine = 4;
    openTune(s, tune);
    selectMeasures(s, {0});
    s.insertStaffLine(2);
    EXPECT_EQ(breaks(s.score()), Breaks{7});
    EXPECT_EQ(s.score().measuresPerLine, 4);  // nothing frozen
    EXPECT_EQ(s.undoStack().size(), 1u);
}

TEST(ArrangeSelection, TakesInThePickupsBeforeAndCountsOnlyFullMeasures) {
    // The worked example: measures 3 to 7 selected, 2 a pickup, 1 not.
    StoreFixture f;
    ScoreStore& s = *f.store;
    Score tune = emptyTune(10);
    tune.measures[2].pickup = 8;
    tune.measures[5].breakAfter = true;  // inside the range: cleared
    openTune(s, tune);
    selectMeasures(s, {3, 4, 5, 6, 7});
    s.arrangeSelection(2);
    EXPECT_EQ(breaks(s.score()), (Breaks{1, 4, 6, 7}));
    s.undo();
    EXPECT_EQ(s.score(), tune);

    // A gap in the selection is cleared but not counted.
    selectMeasures(s, {1, 4, 5});
    s.arrangeSelection(2);
    EXPECT_EQ(breaks(s.score()), (Breaks{0, 4, 5}));
}

TEST(ArrangeSelection, FreezesTheSystemsOfACountPerSystem) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    Score tune = emptyTune(9);
    tune.measuresPerLine = 3;
    openTune(s, tune);
    selectMeasures(s, {4, 5});
    s.arrangeSelection(1);
    EXPECT_EQ(s.score().measuresPerLine, 0);
    EXPECT_EQ(breaks(s.score()), (Breaks{2, 3, 4, 5, 8}));

    // perLine 0 or below does nothing.
    const Score before = s.score();
    s.arrangeSelection(0);
    s.arrangeSelection(-3);
    EXPECT_EQ(s.score(), before);
    EXPECT_EQ(s.undoStack().size(), 1u);
}

TEST(LineBreaks, PerLineClearsEveryBreakAndBreakAfterMarksTheLastSelected) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    Score tune = emptyTune(5);
    tune.measures[1].breakAfter = true;
    tune.measures[3].breakAfter = true;
    // No tune needed for the count.
    StoreTestAccess::setScore(s, tune);
    s.setMeasuresPerLine(3);
    EXPECT_EQ(s.score().measuresPerLine, 3);
    EXPECT_TRUE(breaks(s.score()).empty());

    selectMeasures(s, {0, 2});
    s.setBreakAfter(true);
    EXPECT_EQ(breaks(s.score()), Breaks{2});
    s.setBreakAfter(false);
    EXPECT_TRUE(breaks(s.score()).empty());
    EXPECT_EQ(s.undoStack().size(), 3u);
    for (int k = 0; k < 3; ++k) s.undo();
    EXPECT_EQ(s.score(), tune);
}

}  // namespace
}  // namespace skerrowin::store_test
