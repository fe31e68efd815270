/*
 * Checks what is settled once a tune is complete and not token by token: titles and other texts,
 * tempo, pickups, the place of a shared ending in the playing order and the page's orientation. A
 * tune is complete when a time signature starts the next one or the text ends, so several tests
 * put more than one tune in a text to see what is carried over and what is not. Results are read
 * from the score's fields, or from its short description where the shape of the measures matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BWWTestSupport.h"

namespace skerrowin {
namespace {

using bwwtest::describe;
using bwwtest::firstTune;

BWWResult parseIt(std::string_view text) { return BWWImporter::parse(text, "it"); }

// Each line ends with a line break, so that a test can append more lines directly.
const char* const headers = "\"Cullen Bay\",(T,L)\n\"March\",(Y,C)\n\"I.Duncan\",(M,R)\n";

// The later tune takes over the title, with its time appended, and the tempo, but not the tune
// type or the composer. The tempo is still the file's number at this stage: 90 in 6/8 too, not yet
// turned into beats.
TEST(BWWTuneFinishing, LaterTunesAreTitledWithTheirTime) {
    const BWWResult result =
        parseIt(std::string(headers) + "TuneTempo,90\n& 2_4 LA_4 LA_4 !\n& 6_8 B_4 B_8 B_4 B_8 !");
    ASSERT_EQ(result.tunes.size(), 2u);
    const Score& first = result.tunes[0].score;
    EXPECT_EQ(first.title, "Cullen Bay");
    EXPECT_EQ(first.tuneType, "March");
    EXPECT_EQ(first.composer, "I.Duncan");
    EXPECT_EQ(first.measuresPerLine, 4);
    const Score& second = result.tunes[1].score;
    EXPECT_EQ(second.title, "Cullen Bay (6/8)");
    EXPECT_EQ(second.tuneType, "");
    EXPECT_EQ(second.composer, "");
    EXPECT_EQ(second.timeNumerator, 6);
    EXPECT_EQ(second.timeDenominator, 8);
    // The tempo read before the first tune goes on to the tune the time change started.
    EXPECT_EQ(result.tunes[1].tempo, 90);

    const char* const untitled = "& 2_4 LA_4 LA_4 !\n& 6_8 B_4 B_8 B_4 B_8 !";
    EXPECT_EQ(parseIt(untitled).tunes.at(0).score.title, "Senza titolo");
    EXPECT_EQ(parseIt(untitled).tunes.at(0).score.tuneType, "");
    EXPECT_EQ(parseIt(untitled).tunes.at(1).score.title, "Senza titolo (6/8)");
    EXPECT_EQ(BWWImporter::parse(untitled, "en").tunes.at(1).score.title, "Untitled (6/8)");
}

TEST(BWWTuneFinishing, EachTuneKeepsTheHeaderTextsOfItsFirstNote) {
    // The second set of header lines comes after the first tune's notes but
    // before the time change that finishes it.
    const BWWResult result =
        parseIt(std::string(headers) + "& 2_4 LA_4 LA_4 !\n\"Second\",(T,L)\n\"Reel\",(Y,C)\n" +
                "& 2_2 B_2 B_2 !\n\"Template title\",(T,L)\n\"Composer\",(M,R)\n& 2_2");
    // No note follows the last & 2_2, so there is no third tune, and the template texts that come
    // after the second tune's notes do not replace its title.
    ASSERT_EQ(result.tunes.size(), 2u);
    EXPECT_EQ(result.tunes[0].score.title, "Cullen Bay");
    EXPECT_EQ(result.tunes[0].score.tuneType, "March");
    EXPECT_EQ(result.tunes[0].score.composer, "I.Duncan");
    EXPECT_EQ(result.tunes[1].score.title, "Second (2/2)");
}

// A pickup is a measure shorter than the time signature at the start of a part, with another
// measure after it. A short measure inside a part, at the end of the tune or alone in it is left
// unmarked. A repeat sign moves to the measure after the pickup, since the pickup would otherwise
// be played again with each repeat.
TEST(BWWTuneFinishing, Pickups) {
    struct Case {
        const char* name;
        const char* music;  // after "& 2_4": a full measure holds 16 units
        const char* expected;
    };
    // A quarter is 8 units and an eighth 4. Variants are alternatives, so only the longer counts:
    // 4 + max(4, 8) = 12 gives p12. A triplet of eighths is 3 × 4 × 2/3 = 8, hence p8. A first
    // measure without notes is a pickup of 0.
    const Case cases[] = {
        {"a short first measure", "LA_4 ! B_4 B_4 ! C_4 C_4 !", "p8 LA4 | B4 B4 | C4 C4"},
        {"a part opening with an eighth", "B_4 B_4 ! I! LA_8 ! C_4 C_4 !", "B4 B4 | p4 LA8 | C4 C4"},
        {"a full measure is never a pickup", "I!'' B_4 B_4 ! C_4 C_4 ''!I", "|: B4 B4 | C4 C4 :|"},
        {"the repeat sign moves after the pickup", "I!'' LA_4 ! B_4 B_4 ! C_4 C_4 ''!I",
         "p8 LA4 | |: B4 B4 | C4 C4 :|"},
        {"a short measure in the middle", "B_4 B_4 ! LA_4 ! C_4 C_4 !", "B4 B4 | LA4 | C4 C4"},
        {"a short last measure", "B_4 B_4 ! I! LA_4 !", "B4 B4 | LA4"},
        {"a one-measure tune", "LA_4 !", "LA4"},
        {"the longer version counts", "LA_8 '1 B_8 _' '2 C_4 _' ! D_4 D_4 !", "p12 LA8 B8'1 C4'2 | D4 D4"},
        {"a triplet counts two thirds", "^3s B_8 C_8 D_8 ^3e ! D_4 D_4 !", "p8 B8* C8* D8* | D4 D4"},
        {"an empty first measure", "''!I LA_4 LA_4 !", "p0 :| | LA4 LA4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(firstTune(bwwtest::parse24(c.music)), c.expected);
    }
}

TEST(BWWTuneFinishing, PartStartsDoNotLeakIntoTheNextTune) {
    // Music before the first time signature is dropped, with its part start at
    // measure 1; the tune that follows has no part start at its measure 1.
    const char* const texts[] = {
        "LA_4 LA_4 ! I! B_8 !\n& 2_4 LA_4 LA_4 ! B_8 ! C_4 C_4 !",
        "& 0_4 LA_4 LA_4 ! I! B_8 !\n& 2_4 LA_4 LA_4 ! B_8 ! C_4 C_4 !",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // B8 is 4 units of 16, so a part start left over from the dropped music would show here as
        // "p4 B8".
        EXPECT_EQ(firstTune(parseIt(text)), "LA4 LA4 | B8 | C4 C4");
    }
}

// '22 is the second ending of part 2, which consists of measures 4 to 7. Its own two measures, 8
// and 9, replace the last two of that part the second time: 4 5 6 7, then 4 5 8 9. The expected
// order then has 8 9 once more.
TEST(BWWTuneFinishing, SharedEndingTakesItsPlaceInThePlayingOrder) {
    const BWWResult result = parseIt(
        "& 2_4\n"
        "I!'' LA_4 LA_4 ! B_4 B_4 ! C_4 C_4 ! D_4 D_4 ''!I\n"
        "I!'' E_4 E_4 ! F_4 F_4 ! HG_4 HG_4 ! HA_4 HA_4 ''!I\n"
        "'22 LG_4 LG_4 ! B_4 B_4 !I\n");
    ASSERT_EQ(result.tunes.size(), 1u);
    const Score& score = result.tunes[0].score;
    ASSERT_EQ(score.measures.size(), 10u);
    EXPECT_EQ(score.measures[8].endingText, "2 di 2");
    EXPECT_EQ(score.measures[9].ending, 2);
    std::vector<std::size_t> played;
    // Playback gives notes and not measures, so each note is traced back to its measure by its id.
    for (const Note& note : score.playbackNotes()) {
        const auto holds = [&](const Measure& m) {
            return std::any_of(m.notes.begin(), m.notes.end(),
                               [&](const Note& n) { return n.id == note.id; });
        };
        const auto index = static_cast<std::size_t>(
            std::find_if(score.measures.begin(), score.measures.end(), holds) - score.measures.begin());
        // Notes from one measure follow each other and are reduced to a single entry. A measure
        // played twice in a row would also appear once, which does not occur in this tune.
        if (played.empty() || played.back() != index) played.push_back(index);
    }
    EXPECT_EQ(played, (std::vector<std::size_t>{0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7, 4, 5, 8, 9, 8, 9}));
}

// The page stays upright when the measures fit four to a line and turns when their width forbids
// it.
TEST(BWWTuneFinishing, OrientationFollowsTheMeasuresPerLine) {
    std::string narrow = "& 2_4";
    // Each piece starts with a space, so its first token stays apart from what is already in the
    // text.
    for (int i = 0; i < 12; ++i) narrow += " LA_4 B_4 !";
    const BWWResult portrait = parseIt(narrow);
    ASSERT_EQ(portrait.tunes.size(), 1u);
    EXPECT_FALSE(portrait.tunes[0].score.landscape);

    // Sixteen sixteenths with a taorluath each cannot stand four to a line.
    std::string wide = "& 4_4";
    // 16 sixteenths of 2 units fill the 32 units of a 4/4 measure, so these are full measures and
    // their width comes from the number of notes and embellishments.
    for (int i = 0; i < 8; ++i) {
        for (int n = 0; n < 16; ++n) wide += " tar B_16";
        wide += " !";
    }
    const BWWResult landscape = parseIt(wide);
    ASSERT_EQ(landscape.tunes.size(), 1u);
    EXPECT_TRUE(landscape.tunes[0].score.landscape);

    // The last line never decides: one wide measure after four narrow ones.
    std::string lastWide = "& 4_4";
    // Four measures fill the first line, and the wide fifth stands alone on the last. It has no
    // barline of its own: the end of the text closes it.
    for (int i = 0; i < 4; ++i) lastWide += " LA_2 B_2 !";
    for (int n = 0; n < 16; ++n) lastWide += " tar B_16";
    EXPECT_FALSE(parseIt(lastWide).tunes.at(0).score.landscape);
}

}  // namespace
}  // namespace skerrowin
