/*
 * Feeds the importer malformed, huge and random text and checks that what comes back can still be
 * used. Most tests pass their result through one shared check, which asks for a valid time
 * signature and at least one measure in each tune, whatever the text was. The tests on size also
 * pin exact or upper counts, so that neither lost notes nor runaway growth goes unnoticed.
 */
#include <gtest/gtest.h>

#include <random>

#include "BWWTestSupport.h"

namespace skerrowin {
namespace {

BWWResult parseIt(std::string_view text) { return BWWImporter::parse(text, "it"); }

// What every tune must satisfy whatever the text: a usable time signature and
// at least one measure.
void expectUsableTunes(const BWWResult& result) {
    // An empty result passes this loop, since garbage may hold no tune at all. Tests that need a
    // tune check the count themselves.
    for (const BWWTune& tune : result.tunes) {
        EXPECT_GT(tune.score.timeNumerator, 0);
        EXPECT_TRUE(tune.score.timeDenominator == 2 || tune.score.timeDenominator == 4 ||
                    tune.score.timeDenominator == 8);
        EXPECT_FALSE(tune.score.measures.empty());
        if (tune.tempo) {
            EXPECT_GT(*tune.tempo, 0);
        }
    }
    // An empty key would mean that the reader had reported a token without any text.
    EXPECT_EQ(result.ignored.count(""), 0u);
}

TEST(BWWBadInput, UnbalancedMarks) {
    const char* const cases[] = {
        "^3s ^3s ^3e ^3e LA_4 ^3e !",
        "^3s LA_8 LA_8 LA_8 LA_8 ^3e !",
        "'1 '1 '2 _' _' _' LA_4 _' _' '1 B_4 '2 C_4 '1 D_4 !",
        "_' _' ! ! I! I!'' ''!I ''!I !I",
        "^ts ^ts ^te ^te LA_4 ^te ^ts B_4",
        "'1 LA_4 ! '2 B_4 ! '24 '13 '1 C_4 ''!I",
        "gg dg tar ^tla ^tla 'la 'la '2 LA_4",
    };
    for (const char* music : cases) {
        SCOPED_TRACE(music);
        const BWWResult result = bwwtest::parse24(music);
        expectUsableTunes(result);
        EXPECT_EQ(result.tunes.size(), 1u);
    }
}

TEST(BWWBadInput, AMegabyteOnOneLine) {
    std::string text = "& 2_4 ";
    while (text.size() < (1u << 20)) text += "gg LA_8 ";
    const BWWResult result = parseIt(text);
    expectUsableTunes(result);
    ASSERT_EQ(result.tunes.size(), 1u);
    ASSERT_EQ(result.tunes[0].score.measures.size(), 1u);
    // The opening takes 6 characters and each "gg LA_8 " takes 8, so the loop adds (2^20 - 6) / 8
    // notes rounded up, which is 131072. The 7 does the rounding. With no bar line in the text
    // they all land in one measure.
    EXPECT_EQ(result.tunes[0].score.measures[0].notes.size(), ((1u << 20) - 6 + 7) / 8);
}

TEST(BWWBadInput, BinaryGarbage) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(13);
    std::string bytes(1u << 19, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    // Also garbage that is mostly tokens the reader knows.
    const char* const words[] = {"& 2_4", "C",   "6_8", "LA_8", "HG_16", "!",   "I!''",     "''!I",
                                 "!I",    "'1",  "'2",  "_'",   "'24",   "^3s", "^3e",      "^te",
                                 "^ts",   "gbr", "dbe", "'e",   "\n",    "\r",  "\"T\",(T", "TuneTempo,80"};
    std::string tokens;
    while (tokens.size() < (1u << 19)) tokens += std::string(words[random() % std::size(words)]) + " ";
    for (const std::string& text : {bytes, BWWImporter::decode(bytes), tokens}) {
        const BWWResult result = parseIt(text);
        expectUsableTunes(result);
    }
}

TEST(BWWBadInput, SharedEndingsThatWouldMakeThePlayingOrderExplode) {
    // Thousands of sections without a repeat start all count as part 1, and
    // each second pass would play the long shared ending "2 di 1".
    std::string text = "& 2_4\n";
    for (int i = 0; i < 3000; ++i) text += "LA_4 LA_4 ''!I\n";
    text += "'21";
    for (int i = 0; i < 20000; ++i) text += " B_32";
    text += " !I\n";
    const BWWResult result = parseIt(text);
    ASSERT_EQ(result.tunes.size(), 1u);
    // Played in full, 3000 second passes over a 20000-note ending would come to 60 million notes;
    // the bound shows that the playing order is cut off long before that.
    EXPECT_LE(result.tunes[0].score.playbackNotes().size(), 200000u);
}

}  // namespace
}  // namespace skerrowin
