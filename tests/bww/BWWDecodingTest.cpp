/*
 * Checks how raw file bytes become UTF-8 text and that the text survives into a tune's title.
 * Bytes that form valid UTF-8 pass through, less a leading byte-order mark; if any sequence is
 * invalid, the bytes are read one by one as Windows-1252. The second test runs decode and then
 * parse, the order in which the importer expects them.
 */
#include <gtest/gtest.h>

#include "bww/BWWImporter.h"

namespace skerrowin {
namespace {

using namespace std::string_literals;

TEST(BWWDecoding, Encodings) {
    struct Case {
        const char* name;
        // A std::string and not a char pointer, because the row with a NUL byte would otherwise
        // end at that byte.
        std::string bytes;
        std::string text;
    };
    // Some literals are split because a hex escape takes in every hex digit after it: "\xE9"
    // followed directly by "e" would be read as one longer escape. The invalid rows show the
    // fallback byte by byte: ED A0 80 becomes U+00ED, U+00A0 and U+20AC.
    const Case cases[] = {
        {"ASCII", "& 2_4 LA_4", "& 2_4 LA_4"},
        {"UTF-8 stays as it is", "Caf\xC3\xA9 \xE2\x80\x9CJig\xE2\x80\x9D \xF0\x9F\x8E\xB5",
         "Caf\u00E9 \u201CJig\u201D \U0001F3B5"},
        {"a UTF-8 byte-order mark is dropped", "\xEF\xBB\xBF\"T\",(T", "\"T\",(T"},
        {"Latin-1 accents",
         "Calixa Lavall\xE9"
         "e \xE0 \xFF",
         "Calixa Lavall\u00E9"
         "e \u00E0 \u00FF"},
        {"Windows-1252 quotes and dashes", "\x93Jig\x94 \x96 \x97 \x85 \x80 \x99",
         "\u201CJig\u201D \u2013 \u2014 \u2026 \u20AC \u2122"},
        {"bytes Windows-1252 leaves unassigned", "\x81\x8D\x8F\x90\x9D \xE9",
         "\u0081\u008D\u008F\u0090\u009D \u00E9"},
        {"NUL bytes are kept", "a\0b"s, "a\0b"s},
        {"an overlong form is no UTF-8", "\xC0\xAF", "\u00C0\u00AF"},
        {"a surrogate is no UTF-8", "\xED\xA0\x80", "\u00ED\u00A0\u20AC"},
        {"a sequence cut short is no UTF-8", "ok \xE2\x80", "ok \u00E2\u20AC"},
        {"above U+10FFFF is no UTF-8", "\xF4\x90\x80\x80", "\u00F4\u0090\u20AC\u20AC"},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BWWImporter::decode(c.bytes), c.text);
    }
}

TEST(BWWDecoding, DecodedTitlesKeepTheirCharacters) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* title;
    };
    // The first and last rows hold the same title in two encodings and must end up identical.
    const Case cases[] = {
        {"Latin-1", "\"Marche de l'\xC9t\xE9\",(T,L)\n& 2_4 LA_4 LA_4 !", "Marche de l'\u00C9t\u00E9"},
        {"Windows-1252",
         "\"The \x93"
         "Brave\x94 \x96 March\",(T,L)\n& 2_4 LA_4 LA_4 !",
         "The \u201CBrave\u201D \u2013 March"},
        {"UTF-8", "\"Marche de l'\xC3\x89t\xC3\xA9\",(T,L)\n& 2_4 LA_4 LA_4 !", "Marche de l'\u00C9t\u00E9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BWWResult result = BWWImporter::parse(BWWImporter::decode(c.bytes), "it");
        ASSERT_EQ(result.tunes.size(), 1u);
        EXPECT_EQ(result.tunes[0].score.title, c.title);
    }
}

}  // namespace
}  // namespace skerrowin
