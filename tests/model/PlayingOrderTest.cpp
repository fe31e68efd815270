#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "ModelFixtures.h"
#include "model/Score.h"

namespace skerrowin {
namespace {

using namespace fixtures;

// A tune of `count` measures, each holding one quarter note.
Score tune(std::size_t count) {
    Score score;
    score.measures.clear();
    for (std::size_t i = 0; i < count; ++i) score.measures.push_back(measureOf(Pitch::c));
    return score;
}

// The measure each played note comes from, in playing order.
std::vector<int> order(const Score& score) {
    std::map<Uuid, int> measureOfNote;
    for (std::size_t m = 0; m < score.measures.size(); ++m)
        for (const Note& n : score.measures[m].notes) measureOfNote[n.id] = static_cast<int>(m);
    std::vector<int> result;
    for (const Note& n : score.playbackNotes()) result.push_back(measureOfNote.at(n.id));
    return result;
}

using Order = std::vector<int>;

TEST(PlayingOrder, RepeatsAndEndings) {
    Score plain = tune(4);
    EXPECT_EQ(order(plain), (Order{0, 1, 2, 3}));

    Score repeated = tune(4);
    repeated.measures[0].repeatStart = true;
    repeated.measures[3].repeatEnd = true;
    EXPECT_EQ(order(repeated), (Order{0, 1, 2, 3, 0, 1, 2, 3}));

    // Without a start sign a repeat goes back to the tune's beginning, or to
    // the measure after the previous section.
    Score noStart = tune(5);
    noStart.measures[1].repeatEnd = true;
    noStart.measures[3].repeatEnd = true;
    EXPECT_EQ(order(noStart), (Order{0, 1, 0, 1, 2, 3, 2, 3, 4}));

    Score endings = tune(5);
    endings.measures[0].repeatStart = true;
    endings.measures[2].ending = 1;
    endings.measures[2].repeatEnd = true;
    endings.measures[3].ending = 2;
    EXPECT_EQ(order(endings), (Order{0, 1, 2, 0, 1, 3, 4}));

    // A two-measure first-time bracket, then a second part that repeats.
    Score twoParts = tune(7);
    twoParts.measures[0].repeatStart = true;
    twoParts.measures[1].ending = 1;
    twoParts.measures[2].ending = 1;
    twoParts.measures[2].repeatEnd = true;
    twoParts.measures[3].ending = 2;
    twoParts.measures[4].repeatStart = true;
    twoParts.measures[6].repeatEnd = true;
    EXPECT_EQ(order(twoParts), (Order{0, 1, 2, 0, 3, 4, 5, 6, 4, 5, 6}));
}

TEST(PlayingOrder, InMeasureVariantChoosesItsVersionByPass) {
    Score score = tune(1);
    Measure& m = score.measures[0];
    m.notes = {note(Value::eighth, Pitch::c), inVariant(note(Value::eighth, Pitch::d), 1),
               inVariant(note(Value::eighth, Pitch::e), 2)};
    m.repeatEnd = true;
    // Its bracket number does not steer the walk: the variant chooses.
    m.ending = 2;
    std::vector<Pitch> pitches;
    for (const Note& n : score.playbackNotes()) pitches.push_back(n.pitch);
    EXPECT_EQ(pitches, (std::vector<Pitch>{Pitch::c, Pitch::d, Pitch::c, Pitch::e}));
}

TEST(PlayingOrder, PickupReturnsWhenItCompletesTheLastMeasure) {
    for (const auto& [lastValue, expected] :
         {std::pair{Value::quarter, Order{0, 1, 2, 0, 1, 2}}, std::pair{Value::half, Order{0, 1, 2, 1, 2}}}) {
        Score score = tune(3);
        score.measures[0].pickup = 8;
        score.measures[1].repeatStart = true;
        score.measures[1].notes = {note(Value::half)};
        score.measures[2].notes = {note(lastValue)};
        score.measures[2].repeatEnd = true;
        EXPECT_EQ(order(score), expected) << caseName(lastValue);
    }
    // A pickup that opens a repeated section of its own is not replayed.
    Score score = tune(3);
    score.measures[0].pickup = 8;
    score.measures[0].repeatStart = true;
    score.measures[1].repeatStart = true;
    score.measures[2].repeatEnd = true;
    EXPECT_EQ(order(score), (Order{0, 1, 2, 1, 2}));
}

TEST(PlayingOrder, SharedEndingReplacesTheEndOfAnotherPart) {
    Score score = tune(10);
    for (std::size_t start : {0u, 4u}) {
        score.measures[start].repeatStart = true;
        score.measures[start + 3].repeatEnd = true;
    }
    score.measures[8].ending = 2;
    score.measures[9].ending = 2;
    score.measures[8].endingText = "2 di 2";
    ASSERT_EQ(score.sharedEndings(), (std::vector<Score::SharedEnding>{{2, 2, {8, 9}}}));
    EXPECT_EQ(order(score), (Order{0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7, 4, 5, 8, 9, 8, 9}));
}

TEST(PlayingOrder, SharedEndingOfTheFirstPartClosesTheSecond) {
    // Parts 0-7 and 8-15; measures 4 to 7 are a second-time bracket labelled
    // for part 2. Part 1 plays them on both passes, as written; part 2 plays
    // them instead of its own last four measures on its second pass.
    Score score = tune(16);
    score.measures[0].repeatStart = score.measures[8].repeatStart = true;
    score.measures[7].repeatEnd = score.measures[15].repeatEnd = true;
    for (std::size_t i : {4u, 5u, 6u, 7u}) score.measures[i].ending = 2;
    score.measures[4].endingText = "2 di 2";
    ASSERT_EQ(score.sharedEndings(), (std::vector<Score::SharedEnding>{{2, 2, {4, 5, 6, 7}}}));
    EXPECT_EQ(order(score), (Order{0, 1, 2,  3,  4,  5,  6,  7,  0, 1, 2,  3,  4, 5, 6, 7,
                                   8, 9, 10, 11, 12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7}));
}

TEST(PlayingOrder, SharedEndingIsPlayedWhereWrittenWhateverItsBracket) {
    // Part 1 (0-2) borrows measure 4 on its second pass; after the plain
    // measure 3 the walk is on a first pass, yet 4 is played, though it lies
    // under a second-time bracket.
    Score score = tune(5);
    score.measures[0].repeatStart = true;
    score.measures[2].repeatEnd = true;
    score.measures[4].ending = 2;
    score.measures[4].endingText = "2 di 1";
    EXPECT_EQ(order(score), (Order{0, 1, 2, 0, 1, 4, 3, 4}));
}

TEST(PlayingOrder, SharedEndingLabels) {
    const struct {
        const char* label;
        std::optional<std::pair<std::int64_t, std::int64_t>> expected;
    } cases[] = {
        {"2 di 2", std::pair{2, 2}},
        {"2 of 4", std::pair{2, 4}},
        {"2  DI  2.", std::pair{2, 2}},
        {" 1 Of (3) ", std::pair{1, 3}},
        {"+2 of 2", std::pair{2, 2}},
        {"-1 of 3", std::pair{1, 3}},  // a dash is punctuation, stripped like a bracket
        {"\xC2\xAB"
         "2\xC2\xBB di 2\xE2\x80\xA6",
         std::pair{2, 2}},  // «2» di 2…
        {"2nd of 2", std::nullopt},
        {"2 di 2 bis", std::nullopt},
        {"2 de 2", std::nullopt},
        {"2 di", std::nullopt},
        {"2\tdi 2", std::nullopt},
        {"2 di x", std::nullopt},
        {"2 di +", std::nullopt},
        {"99999999999999999999 di 2", std::nullopt},
        {"\xEF\xBC\x92 di 2", std::nullopt},  // a full-width digit is no decimal integer here
        {"\xFF di 2", std::nullopt},
    };
    for (const auto& c : cases) {
        Score score = tune(2);
        score.measures[1].ending = 2;
        score.measures[1].endingText = c.label;
        const auto shared = score.sharedEndings();
        if (!c.expected) {
            EXPECT_TRUE(shared.empty()) << c.label;
            continue;
        }
        ASSERT_EQ(shared.size(), 1u) << c.label;
        EXPECT_EQ(std::pair(shared[0].pass, shared[0].part), *c.expected) << c.label;
    }
}

TEST(PlayingOrder, SharedEndingRunsStopAtAnotherLabelOrBracket) {
    Score score = tune(7);
    for (std::size_t i : {1u, 2u, 3u}) score.measures[i].ending = 2;
    score.measures[1].endingText = "2 di 1";
    score.measures[3].endingText = "2 of 3";
    score.measures[4].ending = 1;
    score.measures[5].ending = 2;
    score.measures[5].endingText = "2 di 2";
    score.measures[6].ending = 2;
    // Measure 0 has a label but no bracket.
    score.measures[0].endingText = "2 di 2";
    EXPECT_EQ(score.sharedEndings(),
              (std::vector<Score::SharedEnding>{{2, 1, {1, 2}}, {2, 3, {3}}, {2, 2, {5, 6}}}));
}

TEST(PlayingOrder, PlayNotesClearsBrokenTripletsOnly) {
    const Uuid pair = Uuid::make();
    const Uuid group = Uuid::make();
    Measure m({inTriplet(note(Value::eighth), pair), inTriplet(note(Value::eighth), pair),
               inTriplet(note(Value::eighth), group), inTriplet(note(Value::eighth), group),
               inTriplet(note(Value::eighth), group)});
    const auto played = m.playNotes(1);
    ASSERT_EQ(played.size(), 5u);
    EXPECT_FALSE(played[0].triplet);
    EXPECT_FALSE(played[1].triplet);
    for (std::size_t i = 2; i < 5; ++i) EXPECT_EQ(played[i].triplet, group);
    EXPECT_EQ(m.notes[0].triplet, pair) << "the measure itself is unchanged";
}

TEST(PlayingOrder, UnusualEndingNumbersAreSkipped) {
    Score score = tune(5);
    score.measures[0].repeatStart = true;
    score.measures[1].ending = 7;
    score.measures[2].ending = -3;
    score.measures[3].repeatEnd = true;
    EXPECT_EQ(order(score), (Order{0, 3, 0, 3, 4}));
}

TEST(PlayingOrder, WalkIsBoundedWhateverTheDocument) {
    // At most 10 000 measures are handled.
    Score longTune = tune(20000);
    EXPECT_EQ(longTune.playbackNotes().size(), 10000u);

    // A huge repeated measure: the list stops growing at its cap.
    Score huge = tune(1);
    huge.measures[0].notes.assign(150000, note(Value::thirtysecond));
    huge.measures[0].repeatEnd = true;
    EXPECT_EQ(huge.playbackNotes().size(), 200000u);

    // Extra free gracenotes count towards that cap too.
    Note heavy = withOrnament(note(Value::thirtysecond), Ornament::freeGrace);
    heavy.gracePitch = Pitch::e;
    heavy.moreGraces = std::vector<Pitch>(999, Pitch::d);
    Score graces = tune(1);
    graces.measures[0].notes.assign(300, heavy);
    graces.measures[0].repeatEnd = true;
    EXPECT_EQ(graces.playbackNotes().size(), 200u);
}

TEST(PlayingOrder, RandomDocumentsTerminate) {
    // Any mix of signs, brackets, labels, pickups and variants: the walk ends
    // and every played note comes from the tune.
    std::mt19937 random(20240611);
    const char* labels[] = {"2 di 1", "2 di 2", "1 of 2", "3 di 1", "2 of -1", "x"};
    for (int round = 0; round < 500; ++round) {
        Score score = tune(1 + random() % 12);
        score.timeNumerator = static_cast<std::int64_t>(random() % 5) - 1;
        score.timeDenominator = static_cast<std::int64_t>(random() % 5) - 1;
        for (Measure& m : score.measures) {
            m.repeatStart = random() % 3 == 0;
            m.repeatEnd = random() % 3 == 0;
            m.ending = static_cast<std::int64_t>(random() % 6) - 2;
            if (random() % 4 == 0) m.endingText = labels[random() % std::size(labels)];
            if (random() % 5 == 0) m.pickup = static_cast<std::int64_t>(random() % 20) - 2;
            if (random() % 4 == 0) m.notes.push_back(inVariant(note(Value::eighth), random() % 4));
        }
        std::set<Uuid> written;
        for (const Measure& m : score.measures)
            for (const Note& n : m.notes) written.insert(n.id);
        const auto played = score.playbackNotes();
        EXPECT_LE(played.size(), 10000u * 3u) << "round " << round;
        for (const Note& n : played) ASSERT_TRUE(written.count(n.id)) << "round " << round;
    }
}

}  // namespace
}  // namespace skerrowin
