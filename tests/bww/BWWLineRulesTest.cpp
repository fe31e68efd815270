/*
 * Gives whole texts to the parser and checks what happens to a line as a whole: where lines break,
 * which of them are skipped, and how header and tempo lines set the texts and the tempo. The
 * header and tempo tables put the same plain 2/4 measure after the lines under test, so that there
 * is a tune to carry the result. The last test spreads tempo lines over three tunes to show which
 * tune each one reaches.
 */
#include <gtest/gtest.h>

#include <optional>

#include "BWWTestSupport.h"

namespace skerrowin {
namespace {

using namespace std::string_literals;

BWWResult parseIt(std::string_view text) { return BWWImporter::parse(text, "it"); }

// Lines after the one with & are music without a sign of their own. The mark ,( makes a settings
// line skipped as a whole, but on a line that starts with & it is part of a token: "x,(" is then
// counted as unknown and the notes around it are kept.
TEST(BWWLineRules, LinesAndTheirBreaks) {
    struct Case {
        const char* name;
        // A std::string and not a char pointer, as is `ignored`: the NUL case would end at its \0
        // if it were measured as a C string.
        std::string text;
        const char* expected;
        std::string ignored;
    };
    const Case cases[] = {
        {"LF", "& 2_4\nLA_4 LA_4 !\nB_4 B_4 !", "LA4 LA4 | B4 B4", ""},
        {"CR LF", "& 2_4\r\nLA_4 LA_4 !\r\nB_4 B_4 !\r\n", "LA4 LA4 | B4 B4", ""},
        {"CR, VT and FF", "& 2_4\rLA_4 LA_4 !\vB_4 B_4 !\f", "LA4 LA4 | B4 B4", ""},
        {"NEL, LINE and PARAGRAPH SEPARATOR", "& 2_4\u0085LA_4 LA_4 !\u2028B_4 B_4 !\u2029",
         "LA4 LA4 | B4 B4", ""},
        {"tabs and spaces around and between tokens", " \t& 2_4\t\n\t LA_4\t\tLA_4  ! \t", "LA4 LA4", ""},
        {"program lines are skipped", "Bagpipe Reader:1.0\nBagpipe Music Writer Gold:1.0\n& 2_4 LA_4 LA_4 !",
         "LA4 LA4", ""},
        {"settings lines with ,( are skipped",
         "MIDINoteMappings,(54,56)\nTuneFormat,(1,0,F,L)\n& 2_4 LA_4 LA_4 !", "LA4 LA4", ""},
        {"a music line may hold ,(", "& 2_4 x,( LA_4 LA_4 !", "LA4 LA4", "x,( \u00D71"},
        {"a NUL byte is an ordinary character", "& 2_4 LA_4 \0 LA_4 !"s, "LA4 LA4", "\0 \u00D71"s},
        {"binary garbage", "& 2_4 LA_4 \xFF\xFE\x01 LA_4 !", "LA4 LA4", "\xFF\xFE\x01 \u00D71"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bwwtest::expectFirstTune(parseIt(c.text), c.expected, c.ignored);
    }
}

// The letter after ,( chooses the field: T the title, Y the tune type, M the composer. The text
// runs from the first quote to the last one before ,( and so may hold quotes itself. A pair of
// quotes with nothing between them clears the field, whereas a lone quote before ,( leaves the
// earlier text alone.
TEST(BWWLineRules, HeaderLines) {
    struct Case {
        const char* name;
        const char* headers;
        const char* title;
        const char* tuneType;
        const char* composer;
    };
    const Case cases[] = {
        {"title, tune type and composer",
         "\"Cullen Bay\",(T,L,0,0,Times New Roman,16)\n\"March\",(Y,C,0,0)\n\"I.Duncan\",(M,R,0,0)",
         "Cullen Bay", "March", "I.Duncan"},
        {"a later line of the same letter replaces the text", "\"One\",(T,L)\n\"Two\",(T,L)", "Two", "", ""},
        {"quotes inside the text", "\"He said \"hi\"\",(T,L)", "He said \"hi\"", "", ""},
        {"footers and inline texts set nothing", "\"Footer\",(F,R)\n\"Seconds\",(I,L)", "Senza titolo", "",
         ""},
        {"no closing quote and bracket", "\"just a comment\"\n\"T\"", "Senza titolo", "", ""},
        {"an empty text before the bracket", "\"Kept\",(T,L)\n\",(T,L)", "Kept", "", ""},
        {"nothing after the bracket", "\"Kept\",(T,L)\n\"Lost\",(", "Kept", "", ""},
        {"an empty quoted text clears", "\"Gone\",(M,R)\n\"\",(M,R)", "Senza titolo", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BWWResult result = parseIt(std::string(c.headers) + "\n& 2_4 LA_4 LA_4 !");
        ASSERT_EQ(result.tunes.size(), 1u);
        const Score& score = result.tunes[0].score;
        EXPECT_EQ(score.title, c.title);
        EXPECT_EQ(score.tuneType, c.tuneType);
        EXPECT_EQ(score.composer, c.composer);
        // Header lines that set nothing are passed over without being counted among the items left
        // out.
        EXPECT_TRUE(result.ignored.empty());
    }
}

// The number must start right after the comma and be finite and above zero. Otherwise the line
// sets no tempo, and the tune is still imported.
TEST(BWWLineRules, TempoLines) {
    struct Case {
        const char* name;
        const char* line;
        std::optional<double> tempo;
    };
    const Case cases[] = {
        {"a whole number", "TuneTempo,90", 90},
        {"a real number", "TuneTempo,72.5", 72.5},
        {"with a plus sign", "TuneTempo,+60", 60},
        {"not a number", "TuneTempo,fast", std::nullopt},
        {"a space before the number", "TuneTempo, 90", std::nullopt},
        {"nothing after the comma", "TuneTempo,", std::nullopt},
        {"zero", "TuneTempo,0", std::nullopt},
        {"negative", "TuneTempo,-80", std::nullopt},
        {"infinity", "TuneTempo,inf", std::nullopt},
        {"not a number", "TuneTempo,nan", std::nullopt},
        {"beyond the range of reals", "TuneTempo,1e999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BWWResult result = parseIt(std::string(c.line) + "\n& 2_4 LA_4 LA_4 !");
        ASSERT_EQ(result.tunes.size(), 1u);
        EXPECT_EQ(result.tunes[0].tempo, c.tempo);
    }
}

// 90 is the tempo in force at the first note, so the first tune keeps it although B_4 B_4 comes
// after the line with 70. The line with 0 is refused and changes nothing. 70 then goes to the 6/8
// tune and on to the last one, which has no tempo line of its own.
TEST(BWWLineRules, TempoAfterNotesAppliesToTheNextTune) {
    const BWWResult result = parseIt(
        "TuneTempo,90\n& 2_4 LA_4 LA_4 !\nTuneTempo,0\nTuneTempo,70\nB_4 B_4 !\n"
        "& 6_8 C_4 C_8 C_4 C_8 !\n& 2_4 D_4 D_4 !");
    ASSERT_EQ(result.tunes.size(), 3u);
    EXPECT_EQ(result.tunes[0].tempo, 90);
    EXPECT_EQ(result.tunes[1].tempo, 70);
    EXPECT_EQ(result.tunes[2].tempo, 70);
}

}  // namespace
}  // namespace skerrowin
