/*
 * Checks when, and at what frequency, the notes of a sequenced tune sound, from the units in a
 * beat up to swing, triplets, ties and ornaments. The timing tests build a short tune from fixture
 * notes, run it through `sequence` and look up events by note id, so the notes they ask for need
 * distinct ids. Expected times are worked out in seconds: sound starts at 0.3 s, and where no
 * tempo is passed a quarter lasts 0.75 s. Rules with many variants sit in parameter tables, and
 * the PrintTo overloads name the failing row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "PlaybackFixtures.h"
#include "playback/Sequencer.h"

namespace skerrowin {
namespace {

using namespace fixtures;

constexpr double tick = 1e-5;  // seconds; four samples at the fine rate

// Units are 32nds: a quarter has 8, a half 16, a dotted quarter 12. Among these cases time is
// compound only over 8, with a numerator that is a multiple of 3 and greater than 3. So 3/8 keeps
// a beat of 8 units, as do 6/4 and 6/16.
TEST(Beat, UnitsPerBeatByTimeSignature) {
    struct Case {
        std::int64_t num, den, units;
        bool compound;
    };
    const Case cases[] = {{2, 4, 8, false},  {3, 4, 8, false}, {4, 4, 8, false}, {2, 2, 16, false},
                          {3, 2, 16, false}, {6, 8, 12, true}, {9, 8, 12, true}, {12, 8, 12, true},
                          {5, 8, 8, false},  {3, 8, 8, false}, {7, 8, 8, false}, {6, 4, 8, false},
                          {15, 8, 12, true}, {6, 16, 8, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Beat::units(c.num, c.den), c.units) << c.num << "/" << c.den;
        EXPECT_EQ(Beat::isCompound(c.num, c.den), c.compound) << c.num << "/" << c.den;
    }
}

TEST(Sequencer, ChanterFrequenciesInJustIntonationOnA470) {
    // Ratios to low A at 470 Hz: 9/10, 1, 9/8, 5/4, 4/3, 3/2, 5/3, 9/5 and 2; for D, 470 * 4/3 =
    // 626.67. The raw value of a pitch is the index here, so the table has to change with the
    // order or number of the pitches.
    const double expected[] = {423, 470, 528.75, 587.5, 626.6666666666666, 705, 783.3333333333334, 846, 940};
    for (Pitch p : allPitches)
        EXPECT_DOUBLE_EQ(Sequencer::frequency(p), expected[rawValue(p)]) << caseName(p);
}

struct LengthCase {
    std::int64_t num, den;
    double bpm;
    Value value;
    bool dotted;
    // Time from the start of this note to the start of the next.
    double seconds;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.num << "/" << c.den << " at " << c.bpm << " bpm, " << (c.dotted ? "dotted " : "")
        << caseName(c.value);
}

class NoteLength : public ::testing::TestWithParam<LengthCase> {};

// The tempo counts beats of a half note over 2, a dotted quarter in compound
// time and a quarter otherwise.
TEST_P(NoteLength, FollowsTheBeatOfTheTimeSignature) {
    const LengthCase& c = GetParam();
    Note first = note(Pitch::c, c.value);
    first.dotted = c.dotted;
    // The pitch differs from the first note's on purpose: a repeated pitch sounds 20 ms late,
    // behind its short silence, and would falsify the measured length.
    const Note second = note(Pitch::d);
    const SequencedTune t = sequence(tuneOf({first, second}, c.num, c.den), c.bpm);
    EXPECT_NEAR(melodyStart(t, first.id), 0.3, tick);
    EXPECT_NEAR(melodyStart(t, second.id) - melodyStart(t, first.id), c.seconds, tick);
}

// At 80 bpm in 2/4 a unit lasts 0.75 / 8 = 0.09375 s, so an eighth of 4 units takes 0.375 s. The
// dotted 32nd takes a single unit too: its dot adds nothing. In 6/8 at 60 bpm an eighth is 4 of
// the beat's 12 units, a third of a second. In 2/2 at 120 bpm the half lasts 0.5 s and the quarter
// 0.25 s.
INSTANTIATE_TEST_SUITE_P(TimeSignatures, NoteLength,
                         ::testing::Values(LengthCase{2, 4, 80, Value::quarter, false, 0.75},
                                           LengthCase{2, 4, 80, Value::eighth, false, 0.375},
                                           LengthCase{2, 4, 80, Value::thirtysecond, true, 0.09375},
                                           LengthCase{6, 8, 60, Value::quarter, true, 1.0},
                                           LengthCase{6, 8, 60, Value::eighth, false, 1.0 / 3},
                                           LengthCase{9, 8, 90, Value::quarter, true, 2.0 / 3},
                                           LengthCase{2, 2, 60, Value::half, false, 1.0},
                                           LengthCase{2, 2, 120, Value::quarter, false, 0.25},
                                           LengthCase{5, 8, 60, Value::quarter, false, 1.0},
                                           LengthCase{3, 8, 60, Value::quarter, false, 1.0},
                                           LengthCase{4, 4, 60, Value::whole, false, 4.0}));

// The silence at 0 covers the 0.3 s before the tune, and the one at `total` ends the last note.
// The half note starts at 0.3 + 0.75 = 1.05 s and ends 1.5 s later, at 2.55 s.
TEST(Sequencer, FramesTheTuneWithSilences) {
    const Note a = note(Pitch::lowA), b = note(Pitch::b, Value::half);
    const SequencedTune t = sequence(tuneOf({a, b}));
    ASSERT_GE(t.segments.size(), 4u);
    EXPECT_EQ(t.segments.front(), (PlaySegment{0, 0, std::nullopt}));
    EXPECT_EQ(t.segments.back(), (PlaySegment{t.total, 0, std::nullopt}));
    EXPECT_NEAR(seconds(t.total), 0.3 + 0.75 + 1.5, tick);
    EXPECT_NEAR(seconds(t.introStart), 0.3, tick);
    // The two agree here because there is no count-in and no gracenote ahead of the first note.
    EXPECT_EQ(t.firstBeat, t.introStart);
    EXPECT_EQ(t.segments[1].freq, 470);
    EXPECT_EQ(t.segments[2].freq, 528.75);
}

// Without a gap, two notes of one pitch would run together. The gap takes the first 20 ms of the
// second note, not the end of the first: it begins on the beat at 1.05 s and the note sounds from
// 1.07 s. The five segments are opening silence, note, gap, note and closing silence.
TEST(Sequencer, RepeatedPitchGetsAShortSilence) {
    const Note a = note(Pitch::d), b = note(Pitch::d);
    const SequencedTune t = sequence(tuneOf({a, b}));
    ASSERT_EQ(t.segments.size(), 5u);
    EXPECT_NEAR(seconds(t.segments[1].start), 0.3, tick);
    EXPECT_EQ(t.segments[2].freq, 0);
    EXPECT_FALSE(t.segments[2].noteID);
    EXPECT_NEAR(seconds(t.segments[2].start), 1.05, tick);
    EXPECT_NEAR(seconds(t.segments[3].start), 1.07, tick);
    EXPECT_DOUBLE_EQ(t.segments[3].freq, 626.6666666666666);
    EXPECT_EQ(t.segments[3].noteID, b.id);
}

// The expected delay is the dotted lengthening of the tune times the units of the second note. A
// sixteenth has 2 units, so it comes 0.3 * 2 = 0.6 units late in a strathspey and 0.1 * 2 = 0.2 in
// a reel.
struct SwingCase {
    std::string tuneType;
    std::int64_t num, den;
    Note first, second;
    double delayInUnits;  // how much later than nominal the second note starts, in 32nds
};

void describe(const Note& n, std::ostream* os) {
    *os << (n.tied ? "tied " : "") << (n.dotted ? "dotted " : "") << caseName(n.value);
}

void PrintTo(const SwingCase& c, std::ostream* os) {
    *os << c.tuneType << " in " << c.num << "/" << c.den << ": ";
    describe(c.first, os);
    *os << ", ";
    describe(c.second, os);
}

class DottedPair : public ::testing::TestWithParam<SwingCase> {};

TEST_P(DottedPair, DelaysTheShortNote) {
    const SwingCase& c = GetParam();
    Note first = c.first, second = c.second;
    // New ids for the copies, so that `melodyStart` can tell the two notes apart whatever ids the
    // parameters carry.
    first.id = Uuid::make();
    second.id = Uuid::make();
    const double bpm = 60;
    // Seconds per 32nd. At 60 bpm a beat lasts one second, so a unit is 1/8 s in 2/4, 1/16 s in
    // 2/2 and 1/12 s in 6/8.
    const double unit = 60 / (bpm * static_cast<double>(Beat::units(c.num, c.den)));
    const Score score = tuneOf({first, second}, c.num, c.den, c.tuneType);
    const SequencedTune t = sequence(score, bpm);
    // Where the second note would start without swing. After a dotted eighth of 6 units in 2/4
    // that is 0.3 + 6/8 = 1.05 s, and a delay of 0.6 units adds 0.075 s to it.
    const double nominal = 0.3 + static_cast<double>(first.units()) * unit;
    EXPECT_NEAR(melodyStart(t, second.id) - nominal, c.delayInUnits * unit, tick);
}

// This helper and `c16` use different pitches, and rows that spell out a note keep the pair
// different too. With equal pitches the 20 ms silence would be added to the delay being measured.
Note e8(bool dot = false) {
    return dot ? dotted(note(Pitch::e, Value::eighth)) : note(Pitch::e, Value::eighth);
}
Note c16(bool dot = false) {
    return dot ? dotted(note(Pitch::c, Value::sixteenth)) : note(Pitch::c, Value::sixteenth);
}

// The tune type is matched regardless of case and goes ahead of the time signature: a reel in 6/8
// still gets 0.1. A name with both words counts as a strathspey. The second note must be shorter
// than the first to swing: after a dotted eighth of 6 units, a dotted sixteenth of 3 gives 0.3 * 3
// = 0.9, while another dotted eighth gives 0.
INSTANTIATE_TEST_SUITE_P(
    SwingAmounts, DottedPair,
    ::testing::Values(
        SwingCase{"Strathspey", 4, 4, e8(true), c16(), 0.6}, SwingCase{"Reel", 2, 2, e8(true), c16(), 0.2},
        SwingCase{"6/8 Jig", 6, 8, e8(true), c16(), 0.3}, SwingCase{"Marcia", 2, 4, e8(true), c16(), 0.6},
        SwingCase{"HORNPIPE", 2, 4, e8(true), c16(), 0.2},
        SwingCase{"Strathspey and Reel", 4, 4, e8(true), c16(), 0.6},
        SwingCase{"Reel", 6, 8, e8(true), c16(), 0.2},
        // The weight comes from the second note.
        SwingCase{"March", 2, 4, e8(true), note(Pitch::c, Value::eighth), 1.2},
        SwingCase{"March", 2, 4, e8(true), note(Pitch::c, Value::thirtysecond), 0.3},
        SwingCase{"March", 2, 4, e8(true), c16(true), 0.9},
        SwingCase{"March", 2, 4, e8(true), dotted(note(Pitch::c, Value::thirtysecond)), 0.3},
        SwingCase{"March", 2, 4, e8(true), note(Pitch::c, Value::quarter), 0},
        SwingCase{"March", 2, 4, e8(true), dotted(note(Pitch::c, Value::eighth)), 0},
        // After a dotted sixteenth only shorter notes swing.
        SwingCase{"March", 2, 4, c16(true), e8(), 0},
        SwingCase{"March", 2, 4, c16(true), dotted(note(Pitch::e, Value::sixteenth)), 0},
        SwingCase{"March", 2, 4, c16(true), note(Pitch::e, Value::sixteenth), 0.6},
        // No swing after a plain, longer or tied note.
        SwingCase{"March", 2, 4, e8(), c16(), 0}, SwingCase{"March", 2, 4, dotted(note(Pitch::e)), c16(), 0},
        SwingCase{"March", 2, 4, tied(e8(true)), c16(), 0}));

// These are the factors behind the delays in `DottedPair`; they need no notes, only the tune type
// and time signature. Compound time halves 0.3 to 0.15, even for a strathspey in 12/8. As 5/8 is
// not compound, it keeps 0.3.
TEST(Sequencer, DottedLengtheningByTuneType) {
    EXPECT_EQ(Sequencer::dottedLengthening(tuneOf({}, 4, 4, "Strathspey")), 0.3);
    EXPECT_EQ(Sequencer::dottedLengthening(tuneOf({}, 12, 8, "Slow Strathspey")), 0.15);
    EXPECT_EQ(Sequencer::dottedLengthening(tuneOf({}, 2, 2, "Reel")), 0.1);
    EXPECT_EQ(Sequencer::dottedLengthening(tuneOf({}, 2, 4, "")), 0.3);
    EXPECT_EQ(Sequencer::dottedLengthening(tuneOf({}, 6, 8, "")), 0.15);
    EXPECT_EQ(Sequencer::dottedLengthening(tuneOf({}, 5, 8, "")), 0.3);
}

// Three eighths have 12 units, and two thirds of them are 8, one quarter. Each note thus takes
// 0.25 s, and the next one starts 0.75 s after the first.
TEST(Sequencer, ValidTripletTakesTwoThirdsAndDoesNotSwing) {
    const Uuid g = Uuid::make();
    const Note a = inTriplet(note(Pitch::c, Value::eighth), g),
               b = inTriplet(note(Pitch::d, Value::eighth), g),
               c = inTriplet(note(Pitch::e, Value::eighth), g), after = note(Pitch::f);
    const SequencedTune t = sequence(tuneOf({a, b, c, after}));
    EXPECT_NEAR(melodyStart(t, b.id) - melodyStart(t, a.id), 0.25, tick);
    EXPECT_NEAR(melodyStart(t, after.id), 0.3 + 0.75, tick);

    // A dotted last note of a triplet lets the next note come on time, and a
    // triplet after a dotted note starts on time too.
    const Uuid h = Uuid::make();
    const Note p = inTriplet(note(Pitch::c, Value::eighth), h),
               q = inTriplet(note(Pitch::d, Value::eighth), h),
               r = inTriplet(dotted(note(Pitch::e, Value::eighth)), h), s = note(Pitch::f, Value::sixteenth);
    const Note dottedFirst = dotted(note(Pitch::c, Value::eighth));
    const Uuid k = Uuid::make();
    const Note u = inTriplet(note(Pitch::d, Value::sixteenth), k),
               v = inTriplet(note(Pitch::e, Value::sixteenth), k),
               w = inTriplet(note(Pitch::f, Value::sixteenth), k);
    // The first triplet counts 4 + 4 + 6 = 14 units before the two thirds are taken. Both `s` and
    // `u` are shorter than the dotted note before them, so swing would make them late if triplets
    // did not rule it out.
    const SequencedTune swingless = sequence(tuneOf({p, q, r, s, dottedFirst, u, v, w}, 4, 4));
    EXPECT_NEAR(melodyStart(swingless, s.id), 0.3 + 14 * (2.0 / 3) * 0.09375, tick);
    EXPECT_NEAR(melodyStart(swingless, u.id) - melodyStart(swingless, dottedFirst.id), 6 * 0.09375, tick);

    // Two notes sharing an id are no triplet: they count in full.
    const Note x = inTriplet(note(Pitch::c, Value::eighth), g),
               y = inTriplet(note(Pitch::d, Value::eighth), g), z = note(Pitch::e);
    // The two eighths count 4 + 4 = 8 units, or 0.75 s; at two thirds `z` would already start
    // after 0.5 s. The id was used by a real triplet above, but this tune holds only two notes
    // with it.
    EXPECT_NEAR(melodyStart(sequence(tuneOf({x, y, z})), z.id), 0.3 + 0.75, tick);
}

// Ties between equal pitches leave out both the short silence and the ornament: the G gracenote on
// `b` makes no event. The third note carries no tie, so the fourth is struck again behind a
// silence.
TEST(Sequencer, TiedNotesSoundAsOne) {
    const Note a = tied(note(Pitch::d)), b = tied(note(Pitch::d, Value::quarter, Ornament::graceG)),
               c = note(Pitch::d), d = note(Pitch::d);
    const SequencedTune t = sequence(tuneOf({a, b, c, d}, 4, 4));
    // One attack for the three tied notes; each still names itself when it starts.
    const std::vector<PlaySegment> expected = {{0, 0, std::nullopt},
                                               {120000, 626.6666666666666, a.id},
                                               {420000, 626.6666666666666, b.id},
                                               {720000, 626.6666666666666, c.id},
                                               {1020000, 0, std::nullopt},
                                               {1028000, 626.6666666666666, d.id},
                                               {1320000, 0, std::nullopt}};
    // Starts are in samples, 400000 to the second: 0.3 s is 120000, a quarter 300000, the silence
    // 8000. The sizes must match before the loop, which indexes both lists up to the expected
    // length.
    ASSERT_EQ(t.segments.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(t.segments[i].start), static_cast<double>(expected[i].start), 1) << i;
        EXPECT_EQ(t.segments[i].freq, expected[i].freq) << i;
        EXPECT_EQ(t.segments[i].noteID, expected[i].noteID) << i;
    }
}

// A tie joins only equal pitches. Here the second note is struck as usual, with its ornament: the
// high G gracenote at 846 Hz, then the note itself.
TEST(Sequencer, TieToAnotherPitchStrikesAgain) {
    const Note a = tied(note(Pitch::d)), b = note(Pitch::e, Value::quarter, Ornament::graceG);
    const std::vector<PlaySegment> events = eventsOf(sequence(tuneOf({a, b})), b.id);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].freq, 846);
}

struct GraceCase {
    Ornament ornament;
    Pitch pitch;
    // Pitch of the plain quarter played first. It can change the ornament: `throwD` leaves out its
    // low G after a low G, and a note repeating the pitch gets a silence first.
    Pitch before;
    // (seconds from the note's beat, frequency) of each event the note makes,
    // with 0 Hz for the silence before a repeated pitch.
    std::vector<std::pair<double, double>> events;
};

void PrintTo(const GraceCase& c, std::ostream* os) {
    *os << rawValue(c.ornament) << " on " << caseName(c.pitch) << " after " << caseName(c.before);
}

class Gracenotes : public ::testing::TestWithParam<GraceCase> {};

// The tested note comes second, after a quarter of 0.75 s, so gracenotes before the beat have room
// in the first note's time and are neither squeezed nor able to move the beat.
TEST_P(Gracenotes, TakeTheirTimeAroundTheBeat) {
    const GraceCase& c = GetParam();
    const Note before = note(c.before), n = note(c.pitch, Value::quarter, c.ornament);
    const SequencedTune t = sequence(tuneOf({before, n}));
    const double beat = 0.3 + 0.75;
    // Everything between the first note's own event and the closing silence.
    std::vector<std::pair<double, double>> actual;
    // The plain first note must make exactly one event, since everything after that event is taken
    // to belong to the second note.
    ASSERT_EQ(eventsOf(t, before.id).size(), 1u);
    const auto first = std::find(t.segments.begin(), t.segments.end(), eventsOf(t, before.id).front());
    // Walks the segments themselves instead of the events of `n`, because the silence before a
    // repeated pitch carries no note id. The condition stops short of the last segment, the
    // closing silence.
    for (auto it = first + 1; it + 1 < t.segments.end(); ++it)
        actual.emplace_back(seconds(it->start) - beat, it->freq);
    ASSERT_EQ(actual.size(), c.events.size()) << caseName(c.pitch);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].first, c.events[i].first, tick) << "event " << i;
        EXPECT_NEAR(actual[i].second, c.events[i].second, 1e-9) << "event " << i;
    }
}

// Frequencies in Hz, written out so that the rows below do not follow a change in
// `Sequencer::frequency`.
constexpr double lowG = 423, lowA = 470, B = 528.75, C = 587.5, D = 626.6666666666666, E = 705,
                 F = 783.3333333333334, highG = 846, highA = 940;

// Events are 45 ms apart unless a gracenote is held, so the three steps of a doubling bring the
// final C at 3 * 0.045 = 0.135 s. After a low G the throw begins at -0.045 s, not -0.09 s. In the
// high-G doubling the repeated pitch costs its first gracenote 20 ms: silence from -0.045 s, sound
// from -0.025 s.
INSTANTIATE_TEST_SUITE_P(
    Ornaments, Gracenotes,
    ::testing::Values(
        GraceCase{Ornament::none, Pitch::c, Pitch::e, {{0, C}}},
        GraceCase{Ornament::graceG, Pitch::e, Pitch::c, {{0, highG}, {0.045, E}}},
        GraceCase{Ornament::strike, Pitch::e, Pitch::c, {{0, lowA}, {0.045, E}}},
        GraceCase{Ornament::doubling, Pitch::c, Pitch::e, {{0, highG}, {0.045, C}, {0.09, D}, {0.135, C}}},
        GraceCase{Ornament::fullStrike, Pitch::d, Pitch::e, {{0, highG}, {0.045, D}, {0.09, C}, {0.135, D}}},
        // All of a grip's gracenotes come before the beat.
        GraceCase{Ornament::grip, Pitch::c, Pitch::e, {{-0.135, lowG}, {-0.09, D}, {-0.045, lowG}, {0, C}}},
        GraceCase{Ornament::taorluath,
                  Pitch::c,
                  Pitch::e,
                  {{-0.135, lowG}, {-0.09, D}, {-0.045, lowG}, {0, E}, {0.045, C}}},
        // A throw's and a high-G doubling's on-beat gracenote is held 72 ms.
        GraceCase{Ornament::throwD, Pitch::d, Pitch::lowG, {{-0.045, D}, {0, C}, {0.072, D}}},
        GraceCase{Ornament::throwD, Pitch::d, Pitch::e, {{-0.09, lowG}, {-0.045, D}, {0, C}, {0.072, D}}},
        GraceCase{Ornament::closeThrowD,
                  Pitch::d,
                  Pitch::e,
                  {{-0.135, lowG}, {-0.09, D}, {-0.045, lowG}, {0, C}, {0.072, D}}},
        GraceCase{Ornament::doubling,
                  Pitch::highG,
                  Pitch::highG,
                  {{-0.045, 0}, {-0.025, highG}, {0, F}, {0.072, highG}}},
        GraceCase{Ornament::birl4,
                  Pitch::lowA,
                  Pitch::c,
                  {{-0.045, lowA}, {0, lowG}, {0.045, lowA}, {0.09, lowG}, {0.135, lowA}}},
        GraceCase{Ornament::darado,
                  Pitch::b,
                  Pitch::c,
                  {{-0.045, lowG}, {0, D}, {0.045, lowG}, {0.09, C}, {0.135, lowG}, {0.18, B}}},
        GraceCase{Ornament::graceHiA, Pitch::f, Pitch::c, {{0, highA}, {0.045, F}}}));

// No earlier note can give up time here, so gracenotes that belong before the beat push the beat
// back and leave the opening 0.3 s whole. The grip's three take 0.135 s, which puts both the note
// and `firstBeat` at 0.435 s. A G gracenote stands on the beat, so only the melody pitch waits,
// until 0.345 s.
TEST(Sequencer, FirstNoteGracenotesStartAtTheOffset) {
    const Note g = note(Pitch::e, Value::quarter, Ornament::graceG);
    SequencedTune t = sequence(tuneOf({g}));
    EXPECT_NEAR(seconds(eventsOf(t, g.id).front().start), 0.3, tick);
    EXPECT_NEAR(melodyStart(t, g.id), 0.345, tick);

    const Note grip = note(Pitch::c, Value::quarter, Ornament::grip);
    t = sequence(tuneOf({grip}));
    EXPECT_NEAR(seconds(eventsOf(t, grip.id).front().start), 0.3, tick);
    EXPECT_NEAR(melodyStart(t, grip.id), 0.435, tick);
    EXPECT_NEAR(seconds(t.firstBeat), 0.435, tick);
}

struct GripCase {
    double bpm;
    Value before;
    // Factor on the normal gracenote length of 0.045 s; 1.0 means no squeezing.
    double squeeze;
};

void PrintTo(const GripCase& c, std::ostream* os) { *os << c.bpm << " bpm after a " << caseName(c.before); }

class GripCompression : public ::testing::TestWithParam<GripCase> {};

// A grip after a short note fits its three gracenotes into 40 % of the room
// the note leaves, down to 40 % of their normal length.
TEST_P(GripCompression, SqueezesTheGracenotesBehindAShortNote) {
    const GripCase& c = GetParam();
    const Note before = note(Pitch::e, c.before), grip = note(Pitch::c, Value::quarter, Ornament::grip);
    const SequencedTune t = sequence(tuneOf({before, grip}), c.bpm);
    const std::vector<PlaySegment> events = eventsOf(t, grip.id);
    // Three gracenotes and the note itself, which starts where the last gracenote ends; the
    // distance from the first event to it is therefore the length of all three.
    ASSERT_EQ(events.size(), 4u);
    const double beat = melodyStart(t, grip.id);
    EXPECT_NEAR(beat - seconds(events[0].start), 0.135 * c.squeeze, tick);
    EXPECT_NEAR(seconds(events[1].start - events[0].start), 0.045 * c.squeeze, tick);
}

INSTANTIATE_TEST_SUITE_P(Tempos, GripCompression,
                         ::testing::Values(GripCase{80, Value::sixteenth, 0.075 / 0.135},
                                           GripCase{60, Value::sixteenth, 0.1 / 0.135},
                                           GripCase{200, Value::sixteenth, 0.4},
                                           GripCase{40, Value::sixteenth, 1.0},
                                           GripCase{80, Value::quarter, 1.0}));

}  // namespace
}  // namespace skerrowin
