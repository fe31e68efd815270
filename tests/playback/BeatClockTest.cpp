#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "playback/BeatClock.h"

// The clock counts on from frame to frame; at every frame it must say what
// the remainder and the quotient, computed afresh, say.
namespace skerrowin {
namespace {

// The exact remainder, and the accent from the whole part of the quotient.
BeatClock::Beat definition(std::int64_t since, double interval, double perBar) {
    const auto d = static_cast<double>(since);
    const double number = std::trunc(d / interval);
    return {std::fmod(d, interval), perBar > 0 && std::fmod(number, perBar) == 0};
}

void expectDefinition(BeatClock& clock, std::int64_t since, double interval, double perBar) {
    const BeatClock::Beat beat = clock.at(since, interval, perBar);
    const BeatClock::Beat expected = definition(since, interval, perBar);
    ASSERT_EQ(beat.offset, expected.offset) << "since " << since;
    ASSERT_EQ(beat.accented, expected.accented) << "since " << since;
}

struct ClockRun {
    std::string name;
    double interval;
    double perBar;
    std::int64_t from;
    std::int64_t frames;
};

void PrintTo(const ClockRun& r, std::ostream* os) { *os << r.name; }

class BeatClockRun : public ::testing::TestWithParam<ClockRun> {};

TEST_P(BeatClockRun, EveryFrameIsTheRemainderAndTheQuotient) {
    const ClockRun& r = GetParam();
    BeatClock clock;
    for (std::int64_t since = r.from; since < r.from + r.frames; ++since)
        ASSERT_NO_FATAL_FAILURE(expectDefinition(clock, since, r.interval, r.perBar));
}

constexpr std::int64_t countingLimit = std::int64_t{1} << 52;
// 43 beats a minute in thirds at 44 100 Hz.
constexpr double thirdsAt43 = 44100.0 * 60 / (43 * 3);

INSTANTIATE_TEST_SUITE_P(
    Intervals, BeatClockRun,
    ::testing::Values(ClockRun{"quarterAt80Bpm", 33075, 2, 0, 200000},
                      ClockRun{"halfSampleInterval", 2500.5, 3, 0, 30000},
                      // At 882 000 the quotient rounds up to 43 while the remainder is still a
                      // hair short of the interval, as if click 42 went on: 43 is accented there.
                      ClockRun{"roundedQuotient", thirdsAt43, 43, 880000, 4000},
                      ClockRun{"wholeInterval", 4, 2, 0, 1000}, ClockRun{"belowTwoSamples", 1.5, 4, 0, 1000},
                      ClockRun{"belowOneSample", 0.3, 4, 0, 1000}, ClockRun{"noAccent", 1000.25, 0, 0, 5000},
                      ClockRun{"longerThanAnyTune", 1e18, 4, 0, 1000},
                      // Where a count is coarser than the rounding of a quotient.
                      ClockRun{"endOfAnEndlessBeat", 1e17, 4, 99999999999997000, 5000},
                      ClockRun{"acrossTheCountingLimit", thirdsAt43, 9, countingLimit - 50000, 100000}),
    [](const ::testing::TestParamInfo<ClockRun>& info) { return info.param.name; });

TEST(BeatClock, RoundedQuotientCaseIsReached) {
    const BeatClock::Beat at = definition(882000, thirdsAt43, 43);
    EXPECT_TRUE(at.accented);
    EXPECT_GT(at.offset, thirdsAt43 - 1e-6);
}

// Frames that do not follow each other, as when the metronome pauses or the
// intro hands over: every answer still matches.
TEST(BeatClock, JumpsAndReturnsComputeAfresh) {
    const std::vector<std::int64_t> sinces{0, 1, 2, 10, 11, 5, 6, 7, 99224, 99225, 99226, 0, 33074, 33075};
    BeatClock clock;
    for (std::int64_t since : sinces) ASSERT_NO_FATAL_FAILURE(expectDefinition(clock, since, 33075, 4));
}

}  // namespace
}  // namespace skerrowin
