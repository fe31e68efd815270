/*
 * Checks the rules for single tokens in music: notes and dots, barlines and endings, variants,
 * ties, triplets, embellishments and time signatures. Most cases go through expectCases, which
 * puts the text after a 2/4 signature and compares both the tune and the items left out. That
 * second comparison tells a token skipped on purpose from one that no rule takes, since only the
 * latter is counted. The time signature cases bring their own signatures and call the parser
 * directly.
 */
#include <gtest/gtest.h>

#include "BWWTestSupport.h"

namespace skerrowin {
namespace {

using bwwtest::describe;
using bwwtest::parse24;

struct TokenCase {
    const char* name;
    const char* music;     // after "& 2_4" (a measure holds 16 units)
    const char* expected;  // bwwtest::describe of the first tune
    const char* ignored;   // bwwtest::describe of the ignored items
};

// The trace names the failing row, as the comparison itself is made in a shared helper.
void expectCases(const std::vector<TokenCase>& cases) {
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        bwwtest::expectFirstTune(parse24(c.music), c.expected, c.ignored);
    }
}

// A refused token leaves its neighbours alone: LA_3 is counted, and the two quarters after it
// still fill the measure. Letters r and l after the pitch are dropped, another letter spoils the
// token. Staff and key signs are skipped without a count.
TEST(BWWTokenRules, Notes) {
    // A dot goes to the note before it whatever pitch it names, so 'la dots E_8. The token ''e is
    // not taken as a dot: the note stays E8 and the token is counted. Ignored items are listed in
    // text order, which puts Q before ^x although ^x is read first.
    expectCases({
        {"beam letters are dropped", "LAr_8 LAl_8 LA_4 !", "LA8 LA8 LA4", ""},
        {"every value", "HG_16 HA_32 LG_2 !", "HG16 HA32 LG2", ""},
        {"a whole note", "B_1 !", "B1", ""},
        {"no such duration", "LA_3 LA_4 LA_4 !", "LA4 LA4", "LA_3 \u00D71"},
        {"duration beyond 64 bits", "LA_99999999999999999999999 LA_4 LA_4 !", "LA4 LA4",
         "LA_99999999999999999999999 \u00D71"},
        {"upper-case name that is no pitch", "X_4 LA_4 LA_4 !", "LA4 LA4", "X_4 \u00D71"},
        {"other letter after the pitch", "LAx_8 LA_4 LA_4 !", "LA4 LA4", "LAx_8 \u00D71"},
        {"key signature and staff marks are skipped", "sharpf flatc & &x LA_4 LA_4 !", "LA4 LA4", ""},
        {"a dot, whatever its pitch", "E_8 'la B_8 B_4 !", "E8. B8 B4", ""},
        {"a dot before any note does nothing", "'la LA_4 LA_4 !", "LA4 LA4", ""},
        {"a double dot is one dot", "E_8 ''e B_8 B_4 !", "E8 B8 B4", "''e \u00D71"},
        {"other signs are counted", "^x Q LA_4 LA_4 !", "LA4 LA4", "Q \u00D71, ^x \u00D71"},
    });
}

// A plain barline closes a measure only when it has notes, so "! !" adds none, but a repeat end
// with no notes still makes an empty measure to hold its sign. I!'' opens a repeat when no note is
// waiting; after notes it only closes the measure, and the next one starts without "|:".
TEST(BWWTokenRules, BarlinesAndEndings) {
    // An ending stays in force over barlines until a repeat end, a double barline, a part sign or
    // _'. In '24 the first digit is the ending and the rest the part: the first measure is
    // labelled "2 di 4" and the next just 2. An ending above 2, a part of 0 or a number too long
    // is counted and opens nothing.
    expectCases({
        {"a part with a repeat", "I!'' LA_4 LA_4 ''!I", "|: LA4 LA4 :|", ""},
        {"a double barline", "LA_4 LA_4 !I", "LA4 LA4 ||", ""},
        {"a part sign after notes closes plainly", "LA_4 LA_4 I!'' B_4 B_4 !", "LA4 LA4 | B4 B4", ""},
        {"a repeat end alone is an empty measure", "LA_4 LA_4 ! ''!I", "LA4 LA4 | :|", ""},
        {"barlines with no notes close nothing", "! ! LA_4 LA_4 !", "LA4 LA4", ""},
        {"first and second time", "LA_4 LA_4 ! '1 B_4 B_4 ''!I '2 C_4 C_4 !I D_4 D_4 !",
         "LA4 LA4 | [1] B4 B4 :| | [2] C4 C4 || | D4 D4", ""},
        {"a first ending runs on to its repeat", "'1 LA_4 LA_4 ! B_4 B_4 ''!I C_4 C_4 !",
         "[1] LA4 LA4 | [1] B4 B4 :| | C4 C4", ""},
        {"a second ending ends at a double barline", "'2 LA_4 LA_4 ! B_4 B_4 !I C_4 C_4 !",
         "[2] LA4 LA4 | [2] B4 B4 || | C4 C4", ""},
        {"_' after notes ends the ending with the measure", "'1 LA_4 LA_4 _' ! B_4 B_4 !",
         "[1] LA4 LA4 | B4 B4", ""},
        {"_' before notes ends the ending at once", "'2 _' LA_4 LA_4 !", "LA4 LA4", ""},
        {"a shared ending labels its first measure", "'24 LA_4 LA_4 ! B_4 B_4 !I",
         "[2 di 4] LA4 LA4 | [2] B4 B4 ||", ""},
        {"a cancelled shared ending leaves no label", "'24 _' '1 LA_4 LA_4 !", "[1] LA4 LA4", ""},
        {"endings beyond the second", "'3 '34 ' LA_4 LA_4 !", "LA4 LA4",
         "' (finale oltre la 2\u00AA volta) \u00D71, '3 (finale oltre la 2\u00AA volta) \u00D71, "
         "'34 (finale oltre la 2\u00AA volta) \u00D71"},
        {"a shared ending of part 0", "'10 LA_4 LA_4 !", "LA4 LA4",
         "'10 (finale oltre la 2\u00AA volta) \u00D71"},
        {"a 30-digit shared ending", "'2123456789012345678901234567890 LA_4 LA_4 !", "LA4 LA4",
         "'2123456789012345678901234567890 (finale oltre la 2\u00AA volta) \u00D71"},
        {"a part sign ends an ending", "'1 LA_4 LA_4 ! I! B_4 B_4 !", "[1] LA4 LA4 | B4 B4", ""},
    });
}

// '1 opens an ending at the start of a measure, but after a note it marks a variant inside it,
// which ends at _' or at the barline. A lone ^te ties the note before it to the next one. After
// ^ts it closes the pair already between the marks, so in "^ts D_4 D_4 ^te D_4" the third D is
// free although its pitch is the same.
TEST(BWWTokenRules, VariantsTiesAndTriplets) {
    // A triplet is judged at ^3e: three notes in one measure, of equal value, no longer than a
    // quarter. If it fails, the notes stay as plain ones and an item is counted. A barline inside
    // counts one item, and the ^3e left without a start counts another. A second ^3s starts
    // afresh, so LA_4 before it stays outside. Of two embellishments before a note the later one
    // is kept and the earlier counted; one still waiting at the end of the text goes uncounted.
    expectCases({
        {"an in-measure variant", "LA_4 '1 B_4 _' '2 C_4 _' !", "LA4 B4'1 C4'2", ""},
        {"a variant ends at the barline", "LA_4 '1 B_4 ! C_4 C_4 !", "LA4 B4'1 | C4 C4", ""},
        {"a tie between equal pitches", "E_4 ^te E_4 !", "E4~ E4", ""},
        {"a tie between different pitches", "E_4 ^te D_4 !", "E4 D4", "legatura tra note diverse \u00D71"},
        {"a tie across a barline", "LA_4 E_4 ! ^te E_4 E_4 !", "LA4 E4~ | E4 E4", ""},
        {"a tie before the first note", "^te E_4 E_4 !", "E4 E4", "legatura senza nota precedente \u00D71"},
        {"a tie written ^ts ... ^te", "^ts D_4 D_4 ^te D_4 D_4 !", "D4~ D4 D4 D4", ""},
        {"^ts ... ^te across a barline", "B_4 ^ts D_4 ! D_4 ^te B_4 !", "B4 D4~ | D4 B4", ""},
        {"a triplet of eighths", "^3s B_8 C_8 D_8 ^3e LA_4 !", "B8* C8* D8* LA4", ""},
        {"a triplet of different values", "^3s B_8 C_8 D_4 ^3e !", "B8 C8 D4",
         "terzina non valida (valori diversi o pi\u00F9 lunghi di una semiminima) \u00D71"},
        {"a triplet of halves", "^3s B_2 C_2 D_2 ^3e !", "B2 C2 D2",
         "terzina non valida (valori diversi o pi\u00F9 lunghi di una semiminima) \u00D71"},
        {"a triplet cut by a barline", "LA_4 ^3s B_8 C_8 ! D_4 ^3e D_4 !", "LA4 B8 C8 | D4 D4",
         "terzina interrotta da una stanghetta \u00D71, terzina non valida (non tre note nella battuta) "
         "\u00D71"},
        {"a triplet end without start", "^3e LA_4 LA_4 !", "LA4 LA4",
         "terzina non valida (non tre note nella battuta) \u00D71"},
        {"a second start restarts the triplet", "^3s LA_4 ^3s B_8 C_8 D_8 ^3e !", "LA4 B8* C8* D8*", ""},
        {"two embellishments before one note", "gg dbe E_4 E_4 !", "E4+doubling E4", "gg \u00D71"},
        {"an embellishment no row knows", "xyz LA_4 LA_4 !", "LA4 LA4", "xyz \u00D71"},
        {"an embellishment and a tie at the end are dropped", "LA_4 LA_4 ! gg ^tla", "LA4 LA4", ""},
    });
}

// C and a written 4_4 give the same time but act differently: C starts a tune even when the time
// is already 4/4, while 4_4 does so only if it changes the time. A numerator of 0 is accepted
// without a count, yet the music under it gives no tune.
TEST(BWWTokenRules, TimeSignaturesSplitTunes) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> times;  // of the tunes found, in order
        const char* ignored;
    };
    // The limit on the numerator comes from lengths counted in thirty-seconds. 576460752303423488
    // is 2^59, and times 32 it passes the largest signed 64-bit number, 2^63 - 1.
    // 288230376151711743 is 2^58 - 1, and times 32 it gives 2^63 - 32, which still fits.
    const Case cases[] = {
        {"C twice gives two tunes", "& C\nLA_4 !\n& C\nB_4 !", {"4/4", "4/4"}, ""},
        {"4_4 twice gives one", "& 4_4\nLA_4 !\n& 4_4\nB_4 !", {"4/4"}, ""},
        {"4_4 after C is the same tune", "& C\nLA_4 !\n& 4_4\nB_4 !", {"4/4"}, ""},
        {"C after 4_4 starts a tune", "& 4_4\nLA_4 !\n& C\nB_4 !", {"4/4", "4/4"}, ""},
        {"C_ is cut time", "& C_\nLA_2 !", {"2/2"}, ""},
        {"a change of time starts a tune", "& 6_8\nLA_4 !\n& 2_4\nB_4 !", {"6/8", "2/4"}, ""},
        {"3_3 is no time signature", "& 3_3 2_4\nLA_4 !", {"2/4"}, "3_3 \u00D71"},
        {"a numerator beyond 64 bits",
         "& 2_4 999999999999999999999999999999_4\nLA_4 !",
         {"2/4"},
         "999999999999999999999999999999_4 \u00D71"},
        {"a numerator whose length overflows",
         "& 2_4 576460752303423488_4\nLA_4 !",
         {"2/4"},
         "576460752303423488_4 \u00D71"},
        {"a huge numerator that still fits", "& 288230376151711743_4\nLA_4 !", {"288230376151711743/4"}, ""},
        {"music before any time signature is dropped", "LA_4 !\n& 2_4\nB_4 !", {"2/4"}, ""},
        {"no time signature, no tune", "LA_4 B_4 !", {}, ""},
        {"a numerator of 0 gives no tune", "& 0_4\nLA_4 !", {}, ""},
        {"an empty text", "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Not parse24, whose own 2/4 signature would come before the one under test.
        const BWWResult result = BWWImporter::parse(c.text, "it");
        std::vector<std::string> times;
        for (const BWWTune& tune : result.tunes)
            times.push_back(std::to_string(tune.score.timeNumerator) + "/" +
                            std::to_string(tune.score.timeDenominator));
        EXPECT_EQ(times, c.times);
        EXPECT_EQ(describe(result.ignored), c.ignored);
    }
}

// Only the word between the digits is translated. The number of the ending is kept apart from the
// label, so playback need not read the text: '13 gives ending 1 and the label "1 di 3".
TEST(BWWTokenRules, SharedEndingLabelFollowsTheLanguage) {
    const BWWResult english = BWWImporter::parse("& 2_4\n'24 LA_4 LA_4 !", "en");
    ASSERT_EQ(english.tunes.size(), 1u);
    EXPECT_EQ(english.tunes[0].score.measures[0].endingText, "2 of 4");
    const BWWResult italian = BWWImporter::parse("& 2_4\n'13 LA_4 LA_4 !", "it");
    ASSERT_EQ(italian.tunes.size(), 1u);
    EXPECT_EQ(italian.tunes[0].score.measures[0].ending, 1);
    EXPECT_EQ(italian.tunes[0].score.measures[0].endingText, "1 di 3");
}

}  // namespace
}  // namespace skerrowin
