/*
 * Checks which embellishment the importer puts on a melody note for each token written before it.
 * The outcome depends on the token and the note together, and a token that does not fit is left
 * off and counted in the result's ignored list, while the note itself is kept. Tables of short
 * measures are parsed and compared as text through the shared test helpers.
 */
#include <gtest/gtest.h>

#include "BWWTestSupport.h"

namespace skerrowin {
namespace {

using bwwtest::describe;

TEST(BWWEmbellishments, EachTokenOnItsNote) {
    struct Case {
        const char* music;     // one measure after "& 2_4"
        const char* expected;  // bwwtest::describe of the tune
        const char* ignored;   // under the Italian interface
    };
    // The same token can give different results: "gg" is graceG on E but a free grace on high A,
    // and "strlg" keeps its low G on D but is a plain strike on E. A known token on an unsuitable
    // note is reported with that note, as in "thr su Mi"; an unknown one such as "dbx" is reported
    // alone. The ignored list comes out in alphabetical order, not in the order of the text.
    const Case cases[] = {
        {"gg E_4", "E4+graceG", ""},
        {"gg HA_4", "HA4+freeGrace(highG)", ""},
        {"dg C_4", "C4+graceD", ""},
        {"dg D_4", "D4+freeGrace(d)", ""},
        {"eg D_4", "D4+graceE", ""},
        {"eg E_4", "E4+freeGrace(e)", ""},
        {"tg E_4", "E4+graceHiA", ""},
        {"tg HA_4", "HA4+freeGrace(highA)", ""},
        {"ag B_4 fg B_4 cg B_4 bg B_4 lg B_4",
         "B4+freeGrace(lowA) B4+freeGrace(f) B4+freeGrace(c) B4+freeGrace(b) B4+freeGrace(lowG)", ""},
        {"grp LG_4 grpb B_4 lem C_4 lemb D_4 bub E_4 rodin HA_4",
         "LG4+grip B4+grip C4+grip D4+grip E4+grip HA4+grip", ""},
        {"tar LG_4 tarb F_4 tad HA_4", "LG4+taorluath F4+taorluath HA4+taorluath", ""},
        {"bubly B_4 darodo B_4 hub B_4", "B4+darado B4+darado B4+darado", ""},
        {"bubly C_4", "C4", "bubly su Do \u00D71"},
        {"thr D_4 thrd D_4 hvthrd D_4", "D4+throwD D4+throwD D4+closeThrowD", ""},
        {"thr E_4 hvthrd C_4", "E4 C4", "hvthrd su Do \u00D71, thr su Mi \u00D71"},
        {"gbr B_4", "B4", "gbr su Si \u00D71"},
        {"lst2d D_4", "D4+doubleStrike(lowG)", ""},
        {"lst2d LG_4", "LG4", "lst2d su Sol basso \u00D71"},
        {"hdbhg HG_4 hdbe E_4", "HG4+doubling E4+halfDoubling", ""},
        {"tdbe E_4 tdbha HA_4", "E4+highADoubling HA4+doubling", ""},
        {"dbe E_4 dbha HA_4", "E4+doubling HA4+doubling", ""},
        {"strlg D_4 strc D_4 strd D_4 strlg E_4", "D4+strike(lowG) D4+strike(c) D4+strike E4+strike", ""},
        {"gst2d D_4 gst2hg LG_4", "D4+doubleStrike LG4", "gst2hg su Sol basso \u00D71"},
        {"gstd D_4 gste E_4", "D4+fullStrike E4", "gste su Mi \u00D71"},
        {"lhstd D_4 lstd D_4 lste E_4", "D4+strike(lowG) D4+strike(lowG) E4+strike", ""},
        {"hstd D_4 ste E_4", "D4+strike E4+strike", ""},
        {"lgstd D_4 lgstd HA_4", "D4+fullStrike(lowG) HA4", "lgstd su La alto \u00D71"},
        {"dbx E_4 strx E_4 db E_4", "E4 E4 E4", "db \u00D71, dbx \u00D71, strx \u00D71"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music);
        bwwtest::expectFirstTune(bwwtest::parse24(std::string(c.music) + " !"), c.expected, c.ignored);
    }
}

TEST(BWWEmbellishments, RefusalsAreInTheInterfaceLanguage) {
    // The two identical refusals on E share one entry with a count of 2. Only the joining word and
    // the note names change with the language; the tokens stay as written.
    const char* const music = "& 2_4\nthr E_4 thr E_4 lst2d LG_4 !";
    EXPECT_EQ(describe(BWWImporter::parse(music, "it").ignored),
              "lst2d su Sol basso \u00D71, thr su Mi \u00D72");
    EXPECT_EQ(describe(BWWImporter::parse(music, "en").ignored), "lst2d on Low G \u00D71, thr on E \u00D72");
}

TEST(BWWEmbellishments, BirlsFitTheNoteBefore) {
    struct Case {
        const char* music;
        const char* expected;
    };
    // Only a low A right before gives the plain birl; after another note, or at the start of the
    // tune, the same kind of token becomes birl4. In the first row the second low A stays bare, as
    // the token belongs to the note that follows it.
    const Case cases[] = {
        {"gbr LA_4 LA_4", "LA4+birl4 LA4"},  // no note before
        {"LA_4 gbr LA_4", "LA4 LA4+birl"},
        {"HA_4 abr LA_4", "HA4 LA4+birl4"},
        {"E_4 brl LA_4", "E4 LA4+birl4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music);
        bwwtest::expectFirstTune(bwwtest::parse24(std::string(c.music) + " !"), c.expected, "");
    }
}

}  // namespace
}  // namespace skerrowin
