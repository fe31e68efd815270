// What the playback window shows and allows: the tempo units per time
// signature, the beat symbol, the enabled states and the transport actions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "playback/Player.h"
#include "store/InputState.h"
#include "store/PlaybackSettings.h"
#include "tests/ui/document/PlaybackFixtures.h"
#include "ui/document/PlaybackRules.h"

namespace skerrowin::ui_test {
namespace {

using PlaybackRules::BeatSymbol;
using PlaybackRules::Transport;

// The note the playback sounds first (a silence may come before it).
std::optional<Uuid> firstSounding(ScoreStore& store) {
    // The segments are searched in their stored order, and those without a note id are the
    // silences to pass over.
    for (const PlaySegment& segment : store.player().state().segments)
        if (segment.noteID) return segment.noteID;
    // No segment names a note. An empty optional equals no real id, so a comparison with an
    // expected note then fails instead of crashing.
    return std::nullopt;
}

// The factor is the number of shown units in a beat: 1 for beats, 2 for simple and 3 for compound
// subdivisions. The slider's range is 40 to 200 times that factor, so 6/8 in subdivisions runs
// from 120 to 600.
TEST(PlaybackRulesTest, TempoUnitsAndBeatSymbolFollowTheTimeSignature) {
    struct Case {
        std::int64_t numerator;
        std::int64_t denominator;
        bool subdivisions;
        int factor;
        PlaybackRules::TempoRange range;
        BeatSymbol symbol;
    };
    const BeatSymbol half{PlaybackRules::halfNote, false};
    const BeatSymbol quarter{PlaybackRules::quarterNote, false};
    const BeatSymbol dottedQuarter{PlaybackRules::quarterNote, true};
    const BeatSymbol eighth{PlaybackRules::eighthNote, false};
    // 6/8, 9/8 and 12/8 count as compound. 3/8 and 5/8 do not, and show a plain quarter as their
    // beat; 6/4 is split in two like the simple ones, although its numerator is a multiple of
    // three.
    const std::vector<Case> cases{
        {4, 4, false, 1, {40, 200}, quarter},       {4, 4, true, 2, {80, 400}, eighth},
        {6, 8, false, 1, {40, 200}, dottedQuarter}, {6, 8, true, 3, {120, 600}, eighth},
        {9, 8, true, 3, {120, 600}, eighth},        {12, 8, false, 1, {40, 200}, dottedQuarter},
        {2, 2, false, 1, {40, 200}, half},          {2, 2, true, 2, {80, 400}, quarter},
        {5, 8, false, 1, {40, 200}, quarter},       {5, 8, true, 2, {80, 400}, eighth},
        {3, 8, false, 1, {40, 200}, quarter},       {3, 8, true, 2, {80, 400}, eighth},
        {6, 4, true, 2, {80, 400}, eighth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.numerator) + "/" + std::to_string(c.denominator) +
                     (c.subdivisions ? " subdivisions" : " beats"));
        const int factor = PlaybackRules::factor(c.numerator, c.denominator, c.subdivisions);
        EXPECT_EQ(factor, c.factor);
        // The range depends on the factor alone, while the symbol below needs the time signature
        // as well: factor 2 stands for quarters in 2/2 but for eighths in 4/4.
        EXPECT_EQ(PlaybackRules::range(factor), c.range);
        EXPECT_EQ(PlaybackRules::beatSymbol(c.numerator, c.denominator, c.subdivisions), c.symbol);
    }
}

// The store keeps the tempo in beats; shown() multiplies it by the factor and stored() divides it
// again. The slider position is limited to the range, the label is not: 20 beats in halves show as
// 40 while the handle rests at 80.
TEST(PlaybackRulesTest, ShownTempoCountsTheUnitsWithoutChangingTheStoredOne) {
    struct Case {
        const char* what;
        double stored;
        int factor;
        int slider;
        const char* label;
    };
    const std::vector<Case> cases{
        {"80 in beats", 80, 1, 80, "80"},
        {"80 in simple subdivisions", 80, 2, 160, "160"},
        {"80 in compound subdivisions", 80, 3, 240, "240"},
        {"above the slider: the handle stops at its end, the label keeps the tempo", 250, 1, 200, "250"},
        {"below the slider", 20, 2, 80, "40"},
        {"a half rounds away from zero", 80.5, 1, 81, "81"},
        {"a third of a subdivision", 241.0 / 3, 3, 241, "241"},
        {"beyond any int: no overflow", 1e300, 1, 200, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double shown = PlaybackRules::shown(c.stored, c.factor);
        const PlaybackRules::TempoRange range = PlaybackRules::range(c.factor);
        EXPECT_EQ(PlaybackRules::sliderPosition(shown, range), c.slider);
        // The label of 1e300 is too long to spell out here; its length is checked at the end.
        if (c.label != nullptr) {
            EXPECT_EQ(PlaybackRules::tempoLabel(shown), QString::fromUtf8(c.label));
        }
    }
    // The way back keeps the fraction: 241 thirds are 80.333 beats, and rounding them to 80 would
    // make the slider jump back to 240.
    EXPECT_DOUBLE_EQ(PlaybackRules::stored(241, 3), 241.0 / 3);
    EXPECT_DOUBLE_EQ(PlaybackRules::stored(160, 2), 80);
    // Not a number compares false with everything, so limiting alone does not settle it: the label
    // is empty and the handle goes to the low end.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(PlaybackRules::tempoLabel(nan), QString());
    EXPECT_EQ(PlaybackRules::sliderPosition(nan, PlaybackRules::range(1)), 40);
    // A one followed by 300 zeros: the label is written in full, without an exponent.
    EXPECT_EQ(PlaybackRules::tempoLabel(1e300).size(), 301);
}

TEST(PlaybackRulesTest, TransportButtonsFollowThePlayingState) {
    struct Case {
        const char* what;
        bool playing;
        // A paused playback still counts as playing, so both flags are set in the paused case.
        bool paused;
        // back, stop, play, pause
        std::array<bool, 4> enabled;
        const char* playHelp;
    };
    const std::vector<Case> cases{
        {"stopped",
         false,
         false,
         {true, false, true, false},
         "Ascolta dalla nota selezionata (o dall'inizio)"},
        {"playing", true, false, {true, true, false, true}, "Ascolta dalla nota selezionata (o dall'inizio)"},
        {"paused", true, true, {true, true, true, false}, "Riprendi"},
    };
    PlaybackFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Setting the flags directly is enough, as the rules read them from the store; no sound is
        // started.
        f.store->playback.isPlaying = c.playing;
        f.store->playback.isPaused = c.paused;
        // The order of transports has to match that of the enabled array: back, stop, play, pause.
        for (std::size_t i = 0; i < PlaybackRules::transports.size(); ++i)
            EXPECT_EQ(PlaybackRules::enabled(PlaybackRules::transports[i], *f.store), c.enabled[i]) << i;
        EXPECT_EQ(PlaybackRules::help(Transport::play, *f.store), QString::fromUtf8(c.playHelp));
    }
}

// Intro rolls need both a tune and the drones, the other controls just the tune.
TEST(PlaybackRulesTest, ControlsNeedATuneAndIntroRollsNeedTheDrones) {
    PlaybackFixture f;
    EXPECT_TRUE(PlaybackRules::controlsEnabled(*f.store));
    EXPECT_TRUE(PlaybackRules::introRollsEnabled(*f.store));
    f.store->playback.dronesOn = false;
    EXPECT_FALSE(PlaybackRules::introRollsEnabled(*f.store));
    // With the drones on again, the missing tune alone is what disables the rolls below.
    f.store->playback.dronesOn = true;
    f.store->discardScore();
    EXPECT_FALSE(PlaybackRules::controlsEnabled(*f.store));
    EXPECT_FALSE(PlaybackRules::introRollsEnabled(*f.store));
}

TEST(PlaybackRulesTest, BackToTheStartRestartsASoundingPlaybackFromTheBeginning) {
    PlaybackFixture f;
    // The last of the four notes, so that a start from the selection cannot be mistaken for one
    // from the beginning.
    f.store->input.selection = f.noteID(1, 1);
    f.store->play();
    ASSERT_TRUE(f.store->playback.isPlaying());
    // From the selected note: the last one.
    EXPECT_EQ(firstSounding(*f.store), f.noteID(1, 1));

    PlaybackRules::press(Transport::backToStart, *f.store);
    EXPECT_TRUE(f.store->playback.isPlaying());
    EXPECT_FALSE(f.store->playback.isPaused());
    EXPECT_EQ(firstSounding(*f.store), f.noteID(0, 0));
    // Going back starts the output a second time; the running one is not merely moved.
    EXPECT_EQ(f.audio->starts, 2);
}

// Unlike a sounding playback, a paused one is ended and not restarted. The next play then begins
// at the first note, although the last one had been selected for the first start.
TEST(PlaybackRulesTest, BackToTheStartOnlyRewindsAPausedPlayback) {
    PlaybackFixture f;
    f.store->input.selection = f.noteID(1, 1);
    f.store->play();
    PlaybackRules::press(Transport::pause, *f.store);
    ASSERT_TRUE(f.store->playback.isPaused());
    EXPECT_FALSE(f.audio->running);

    PlaybackRules::press(Transport::backToStart, *f.store);
    EXPECT_FALSE(f.store->playback.isPlaying());
    EXPECT_FALSE(f.store->playback.isPaused());
    // Still the one start from play().
    EXPECT_EQ(f.audio->starts, 1);
    PlaybackRules::press(Transport::play, *f.store);
    EXPECT_EQ(firstSounding(*f.store), f.noteID(0, 0));
}

// Pause is no toggle: pressed while stopped or already paused it changes nothing, and the output
// is asked to pause once.
TEST(PlaybackRulesTest, PauseActsOnlyOnASoundingPlayback) {
    PlaybackFixture f;
    PlaybackRules::press(Transport::pause, *f.store);
    EXPECT_FALSE(f.store->playback.isPaused());
    EXPECT_EQ(f.audio->pauses, 0);
    f.store->play();
    PlaybackRules::press(Transport::pause, *f.store);
    PlaybackRules::press(Transport::pause, *f.store);
    EXPECT_TRUE(f.store->playback.isPaused());
    EXPECT_EQ(f.audio->pauses, 1);
}

TEST(PlaybackRulesTest, ChoicesAreNamedInTheirOrder) {
    // The position in this list is also the sound's raw value, so an index chosen in the window
    // can stand for the sound: 3 is the drum.
    const std::vector<const char*> sounds{"Click", "Legno", "Campanaccio", "Tamburo", "Schiocco"};
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        EXPECT_EQ(ClickSounds::rawValue(PlaybackRules::clickSounds[i]), static_cast<int>(i));
        EXPECT_EQ(PlaybackRules::clickSoundName(PlaybackRules::clickSounds[i]), QString::fromUtf8(sounds[i]));
    }
    // Zero measures of count-in read as a word, other counts as their number.
    EXPECT_EQ(PlaybackRules::countInLabel(0), QStringLiteral("Nessuna"));
    EXPECT_EQ(PlaybackRules::countInLabel(3), QStringLiteral("3"));
}

}  // namespace
}  // namespace skerrowin::ui_test
