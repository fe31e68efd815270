#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "PlaybackFixtures.h"
#include "playback/Sequencer.h"

namespace skerrowin {
namespace {

using namespace fixtures;

constexpr double tick = 1e-5;
constexpr double inf = std::numeric_limits<double>::infinity();

// Four one-note measures of different pitches, to follow the playing order.
struct FourBars : ::testing::Test {
    std::vector<Measure> bars{Measure({note(Pitch::lowA)}), Measure({note(Pitch::b)}),
                              Measure({note(Pitch::c)}), Measure({note(Pitch::d)})};
    Uuid id(std::size_t bar) const { return bars[bar].notes[0].id; }
};

TEST_F(FourBars, RepeatsAndEndingsFollowThePlayingOrder) {
    bars[0].repeatStart = true;
    bars[2].ending = 1;
    bars[2].repeatEnd = true;
    bars[3].ending = 2;
    const SequencedTune t = sequence(tune(bars, 1, 4));
    EXPECT_EQ(melodyOrder(t), (std::vector<Uuid>{id(0), id(1), id(2), id(0), id(1), id(3)}));
    // The second pass follows on in time, and the tune ends after six quarters.
    const std::vector<PlaySegment> again = eventsOf(t, id(0));
    ASSERT_EQ(again.size(), 2u);
    EXPECT_NEAR(seconds(again[1].start), 0.3 + 3 * 0.75, tick);
    EXPECT_NEAR(seconds(t.total), 0.3 + 6 * 0.75, tick);
}

TEST_F(FourBars, RepeatedMeasureOfOneNoteIsStruckAgain) {
    bars[1].repeatStart = true;
    bars[1].repeatEnd = true;
    const SequencedTune t = sequence(tune(bars, 1, 4));
    EXPECT_EQ(melodyOrder(t), (std::vector<Uuid>{id(0), id(1), id(1), id(2), id(3)}));
    const std::vector<PlaySegment> twice = eventsOf(t, id(1));
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_NEAR(seconds(twice[1].start - twice[0].start), 0.77, tick);
}

TEST_F(FourBars, PlaysFromTheFirstOccurrenceOfTheSelectedNote) {
    bars[0].repeatStart = true;
    bars[1].repeatEnd = true;
    const SequencedTune t = sequence(tune(bars, 1, 4), 80, id(1));
    EXPECT_EQ(melodyOrder(t), (std::vector<Uuid>{id(1), id(0), id(1), id(2), id(3)}));
    EXPECT_NEAR(seconds(eventsOf(t, id(1)).front().start), 0.3, tick);
    EXPECT_EQ(t.firstBeat, eventsOf(t, id(1)).front().start);
}

TEST_F(FourBars, MissingStartNotePlaysFromTheBeginning) {
    const SequencedTune t = sequence(tune(bars, 1, 4), 80, Uuid::make());
    EXPECT_EQ(melodyOrder(t), (std::vector<Uuid>{id(0), id(1), id(2), id(3)}));
}

struct CountInCase {
    std::int64_t num, den;
    std::int64_t countIn;
    std::optional<std::int64_t> pickupUnits;  // a pickup of quarters
    double firstBeat;                         // seconds
    double downbeat;                          // seconds
};

void PrintTo(const CountInCase& c, std::ostream* os) {
    *os << c.num << "/" << c.den << ", count-in " << c.countIn;
    if (c.pickupUnits) *os << ", pickup of " << *c.pickupUnits << " units";
}

// A pickup measure of `units` filled with quarters.
Measure quarterPickup(std::int64_t units) {
    std::vector<Note> up;
    for (std::int64_t i = 0; i < units / 8; ++i) up.push_back(note(Pitch::lowA));
    return pickup(up, units);
}

class CountIn : public ::testing::TestWithParam<CountInCase> {};

TEST_P(CountIn, FirstBeatComesWholeMeasuresBeforeTheDownbeat) {
    const CountInCase& c = GetParam();
    std::vector<Measure> bars;
    if (c.pickupUnits) bars.push_back(quarterPickup(*c.pickupUnits));
    const Note down = note(Pitch::c);
    bars.push_back(Measure({down, note(Pitch::d)}));
    const SequencedTune t = sequence(tune(bars, c.num, c.den), 80, std::nullopt, c.countIn);
    EXPECT_NEAR(seconds(t.firstBeat), c.firstBeat, tick);
    EXPECT_NEAR(melodyStart(t, down.id), c.downbeat, tick);
}

// At 80 bpm a quarter lasts 0.75 s; a 3/4 or 9/8 bar 2.25 s, a 2/4 bar 1.5 s.
INSTANTIATE_TEST_SUITE_P(
    Measures, CountIn,
    ::testing::Values(CountInCase{3, 4, 0, std::nullopt, 0.3, 0.3},
                      CountInCase{3, 4, 2, std::nullopt, 0.3, 4.8},
                      CountInCase{3, 4, -2, std::nullopt, 0.3, 0.3}, CountInCase{2, 4, 1, 8, 0.3, 1.8},
                      CountInCase{2, 4, 0, 8, 1.05, 1.05},
                      // A count-in no longer than the time before the downbeat moves nothing.
                      CountInCase{2, 4, 1, 16, 0.3, 1.8}, CountInCase{9, 8, 1, std::nullopt, 0.3, 2.55}));

TEST(CountIn, PickupIsIgnoredWhenPlayingFromALaterNote) {
    const Note from = note(Pitch::c);
    const Score score = tune({pickup({note(Pitch::lowA)}, 8), Measure({from, note(Pitch::d)})});
    const SequencedTune t = sequence(score, 80, from.id, 1);
    EXPECT_NEAR(seconds(t.firstBeat), 0.3, tick);
    EXPECT_NEAR(melodyStart(t, from.id), 1.8, tick);
}

struct IntroCase {
    std::int64_t num, den;
    std::optional<std::int64_t> pickupUnits;  // a pickup of quarters
    double downbeat;                          // seconds
    bool hasE;
};

void PrintTo(const IntroCase& c, std::ostream* os) {
    *os << c.num << "/" << c.den;
    if (c.pickupUnits) *os << ", pickup of " << *c.pickupUnits << " units";
}

class IntroRolls : public ::testing::TestWithParam<IntroCase> {};

// Two 4/4 bars of 0.75 s beats before the tune's first downbeat; the E
// sounds from the third beat of the second bar.
TEST_P(IntroRolls, DownbeatTwoBarsAfterTheTunesStart) {
    const IntroCase& c = GetParam();
    std::vector<Measure> bars;
    if (c.pickupUnits) bars.push_back(quarterPickup(*c.pickupUnits));
    const Note down = note(Pitch::c, Value::quarter, Ornament::graceG);
    bars.push_back(Measure({down, note(Pitch::d)}));
    const SequencedTune t = sequence(tune(bars, c.num, c.den), 80, std::nullopt, 0, true);
    EXPECT_NEAR(seconds(eventsOf(t, down.id).front().start), c.downbeat, tick);
    EXPECT_NEAR(seconds(t.introStart), 0.3, tick);
    const bool hasE = t.segments.size() > 1 && t.segments[1].freq == 705 && !t.segments[1].noteID;
    EXPECT_EQ(hasE, c.hasE);
    if (hasE) {
        EXPECT_NEAR(seconds(t.segments[1].start), 6 * 0.75 + 0.3, tick);
    }
    for (std::size_t i = 1; i < t.segments.size(); ++i)
        EXPECT_LE(t.segments[i - 1].start, t.segments[i].start) << i;
}

INSTANTIATE_TEST_SUITE_P(Pickups, IntroRolls,
                         ::testing::Values(IntroCase{2, 4, std::nullopt, 6.3, true},
                                           IntroCase{2, 4, 8, 6.3, true},
                                           // A pickup of exactly two beats starts with the E;
                                           // a longer one takes the E's place.
                                           IntroCase{4, 4, 16, 6.3, true}, IntroCase{4, 4, 24, 6.3, false},
                                           // Beyond four beats the tune starts with the second bar.
                                           IntroCase{4, 4, 40, 6.3 + 0.75, false},
                                           // The beat of 6/8 is a dotted quarter.
                                           IntroCase{6, 8, std::nullopt, 6.3, true}));

// A pickup of two beats starts together with the intro's E, which is then
// the pitch before it: a pickup on E is struck again after a short silence.
TEST(IntroRolls, PickupOfTwoBeatsOnEFollowsTheIntroE) {
    const Note up = note(Pitch::e), second = note(Pitch::d);
    const Score score = tune({pickup({up, second}, 16), Measure({note(Pitch::c), note(Pitch::d)})});
    const SequencedTune t = sequence(score, 80, std::nullopt, 0, true);
    ASSERT_GE(t.segments.size(), 4u);
    const std::pair<double, double> expected[] = {{4.8, 705}, {4.8, 0}, {4.82, 705}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(seconds(t.segments[i + 1].start), expected[i].first, tick) << i;
        EXPECT_EQ(t.segments[i + 1].freq, expected[i].second) << i;
    }
    EXPECT_FALSE(t.segments[1].noteID);
    EXPECT_FALSE(t.segments[2].noteID);
    EXPECT_EQ(t.segments[3].noteID, up.id);
}

TEST(IntroRolls, CountedFromTheSelectedNote) {
    const Note from = note(Pitch::c);
    const Score score = tune({pickup({note(Pitch::lowA)}, 8), Measure({from, note(Pitch::d)})});
    const SequencedTune t = sequence(score, 80, from.id, 0, true);
    EXPECT_NEAR(melodyStart(t, from.id), 6.3, tick);
}

TEST(Sequencer, EmptyTunePlaysNothing) {
    EXPECT_EQ(sequence(Score()), SequencedTune{});
    EXPECT_EQ(sequence(tune({Measure(std::vector<Note>{}), Measure(std::vector<Note>{})}), 80, std::nullopt,
                       2, true),
              SequencedTune{});
    Score none = Score();
    none.measures.clear();
    EXPECT_EQ(sequence(none), SequencedTune{});
}

struct Unplayable {
    double bpm;
    double rate;
    std::int64_t num, den;
    std::int64_t countIn;
};

void PrintTo(const Unplayable& c, std::ostream* os) {
    *os << c.bpm << " bpm at " << c.rate << " Hz, " << c.num << "/" << c.den << ", count-in " << c.countIn;
}

class UnplayableSettings : public ::testing::TestWithParam<Unplayable> {};

// Nothing to play rather than a crash, an overflow or an endless loop.
TEST_P(UnplayableSettings, GiveNothingToPlay) {
    const Unplayable& c = GetParam();
    const Score score = tuneOf({note(Pitch::c), note(Pitch::d, Value::eighth)}, c.num, c.den);
    EXPECT_EQ(Sequencer::segments(score, std::nullopt, c.bpm, c.rate, c.countIn, false), SequencedTune{});
    EXPECT_EQ(Sequencer::segments(score, std::nullopt, c.bpm, c.rate, c.countIn, true), SequencedTune{});
}

INSTANTIATE_TEST_SUITE_P(
    Values, UnplayableSettings,
    ::testing::Values(Unplayable{0, 44100, 2, 4, 0}, Unplayable{-80, 44100, 2, 4, 0},
                      Unplayable{NAN, 44100, 2, 4, 0}, Unplayable{inf, 44100, 2, 4, 0},
                      Unplayable{1e-300, 44100, 2, 4, 0}, Unplayable{80, 0, 2, 4, 0},
                      Unplayable{80, -44100, 2, 4, 0}, Unplayable{80, NAN, 2, 4, 0},
                      Unplayable{80, inf, 2, 4, 0}, Unplayable{80, 1e300, 2, 4, 0},
                      Unplayable{80, 44100, 2, 0, 0}, Unplayable{80, 44100, 2, -4, 0},
                      Unplayable{80, 44100, std::numeric_limits<std::int64_t>::max(), 1, 1},
                      Unplayable{80, 44100, 2, 4, std::numeric_limits<std::int64_t>::max()}));

struct Playable {
    double bpm;
    double rate;
    std::int64_t num, den;
    std::int64_t countIn;
    double total;      // seconds
    double firstBeat;  // seconds
};

void PrintTo(const Playable& c, std::ostream* os) {
    *os << c.bpm << " bpm at " << c.rate << " Hz, " << c.num << "/" << c.den << ", count-in " << c.countIn;
}

class PlayableSettings : public ::testing::TestWithParam<Playable> {};

// Any positive tempo and rate, and any numerator, are played as the timing
// rules say as long as the positions fit. A quarter and a quarter from 0.3 s.
TEST_P(PlayableSettings, FollowTheTimingRules) {
    const Playable& c = GetParam();
    const Score score = tuneOf({note(Pitch::c), note(Pitch::d)}, c.num, c.den);
    const SequencedTune t = Sequencer::segments(score, std::nullopt, c.bpm, c.rate, c.countIn, false);
    ASSERT_EQ(t.segments.size(), 4u);
    EXPECT_NEAR(static_cast<double>(t.total), c.total * c.rate, 1);
    EXPECT_NEAR(static_cast<double>(t.firstBeat), c.firstBeat * c.rate, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PlayableSettings,
    ::testing::Values(Playable{1e9, 44100, 2, 4, 0, 0.3, 0.3}, Playable{80, 1e12, 2, 4, 0, 1.8, 0.3},
                      // No beats in a measure of 0/4: the count-in adds nothing.
                      Playable{80, 44100, 0, 4, 1, 1.8, 0.3},
                      // A measure of -3/4 counts -24 units: the first beat comes after the downbeat.
                      Playable{80, 44100, -3, 4, 1, 1.8, 0.3 + 24 * 0.09375}));

TEST(Sequencer, LargeButRealSettingsStillPlay) {
    const Score score = tuneOf({note(Pitch::c), note(Pitch::d)}, std::numeric_limits<std::int64_t>::max(), 4);
    const SequencedTune t = Sequencer::segments(score, std::nullopt, 600, 192000, 0, false);
    EXPECT_FALSE(t.segments.empty());
    EXPECT_EQ(t.total, static_cast<std::int64_t>((0.3 + 2 * 0.1) * 192000));
}

}  // namespace
}  // namespace skerrowin
