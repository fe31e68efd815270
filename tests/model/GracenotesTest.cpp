/*
 * Runs tables of ornament, pitch and preceding pitch through the gracenote code and compares the
 * results with sequences written as letters. spelled() turns a result into those letters, and
 * label() names the failing row. The first two tests ask both Ornaments::graces() and
 * Note::graces(), which must agree as long as the note carries no choices of its own. The other
 * two go through Note alone, because gracePitch, skipFirstGrace and moreGraces are set there, and
 * beatIndex() is asked of it. These notes belong to no tune, so each test sets prevPitch by hand
 * before it asks for a result.
 */
#include <gtest/gtest.h>

#include <string>

#include "ModelFixtures.h"
#include "model/Note.h"

namespace skerrowin {
namespace {

using O = Ornament;
using P = Pitch;

// Gracenotes written as letters: G A B C D E F for low G to F, g and a for
// high G and high A; "" is no gracenote.
std::string spelled(const std::vector<P>& graces) {
    std::string text;
    // The raw value of a pitch is its index in this string, so the letters must stay in raw order:
    // low G is 0, d is 4 ('D') and high A is 8 ('a'). A raw value above 8 would have no letter
    // here.
    for (P p : graces) text += "GABCDEFga"[rawValue(p)];
    return text;
}

std::string label(O o, P pitch, std::optional<P> after) {
    return std::string(rawValue(o)) + " on " + std::string(caseName(pitch)) + " after " +
           (after ? std::string(caseName(*after)) : "nothing");
}

// One expected sequence for an ornament on a pitch, given the pitch before it.
struct SequenceCase {
    O ornament;
    P pitch;
    // Empty when no note comes before. That is a case of its own: fullStrike on high G gives "agF"
    // after f but nothing without a previous note.
    std::optional<P> after;
    const char* expected;
};

// Stands for "no previous note" in the tables. It is separate from O::none, the ornament value,
// and both can occur in one row.
constexpr auto none = std::nullopt;

// The previous pitch often decides how a sequence opens. fullStrike on d is "gDC" after e, "aDC"
// after high G and just "DC" after high A. An empty string is a real expectation: the ornament
// yields no gracenotes for that pair of pitches, as with fullStrike on e after d.
const SequenceCase sequences[] = {
    {O::none, P::d, P::c, ""},
    {O::gde, P::d, none, ""},
    {O::graceG, P::c, P::d, "g"},
    {O::graceG, P::highG, none, ""},
    {O::graceD, P::c, none, "D"},
    {O::graceD, P::e, none, ""},
    {O::graceE, P::d, P::e, "E"},
    {O::graceHiA, P::highG, none, "a"},
    {O::graceHiA, P::highA, none, ""},
    {O::strike, P::lowG, P::lowG, "A"},
    {O::strike, P::lowA, none, "G"},
    {O::strike, P::b, P::b, "G"},
    {O::strike, P::c, P::c, "G"},
    {O::strike, P::d, P::d, "C"},
    {O::strike, P::e, P::e, "A"},
    {O::strike, P::f, P::f, "E"},
    {O::strike, P::highG, P::highG, "F"},
    {O::strike, P::highA, P::highA, "g"},
    {O::fullStrike, P::d, P::e, "gDC"},
    {O::fullStrike, P::d, P::highA, "DC"},
    {O::fullStrike, P::d, P::highG, "aDC"},
    {O::fullStrike, P::d, none, "gDC"},
    {O::fullStrike, P::lowA, P::b, "gAG"},
    {O::fullStrike, P::e, P::highA, "EA"},
    {O::fullStrike, P::f, P::highA, "FE"},
    {O::fullStrike, P::highG, P::highA, "gF"},
    {O::fullStrike, P::highG, P::f, "agF"},
    {O::fullStrike, P::highG, none, ""},
    {O::fullStrike, P::e, P::d, ""},
    {O::fullStrike, P::lowG, P::highA, ""},
    {O::fullStrike, P::highA, P::highA, ""},
    {O::doubleStrike, P::f, P::highG, "aFgFE"},
    {O::doubleStrike, P::c, P::c, "gCECG"},
    {O::doubleStrike, P::lowA, P::highA, "AEAG"},
    {O::doubleStrike, P::b, P::b, "gBEBG"},
    {O::doubleStrike, P::d, P::e, "gDEDC"},
    {O::doubleStrike, P::e, none, "gEFEA"},
    {O::doubleStrike, P::highG, P::highA, "gagF"},
    {O::doubleStrike, P::highG, P::f, "agagF"},
    {O::doubleStrike, P::highG, P::highG, "agagF"},
    {O::doubleStrike, P::lowG, P::d, ""},
    {O::doubleStrike, P::highA, P::d, ""},
    {O::freeGrace, P::e, P::d, "g"},
    {O::doubling, P::c, none, "gCD"},
    {O::doubling, P::lowG, P::d, "gGD"},
    {O::doubling, P::d, P::lowA, "gDE"},
    {O::doubling, P::e, P::highG, "EF"},
    {O::doubling, P::d, P::highA, "DE"},
    {O::doubling, P::f, P::highA, "Fg"},
    {O::doubling, P::f, none, "gFg"},
    {O::doubling, P::highG, P::highG, "gF"},
    {O::doubling, P::highG, P::highA, "F"},
    {O::doubling, P::highA, P::highA, "g"},
    {O::doubling, P::highA, P::highG, "ag"},
    {O::doubling, P::highA, none, "ag"},
    {O::halfDoubling, P::f, P::highG, "Fg"},
    {O::halfDoubling, P::c, P::highA, "CD"},
    {O::halfDoubling, P::d, P::highA, "DE"},
    {O::halfDoubling, P::e, P::highG, "EF"},
    {O::halfDoubling, P::highG, P::highA, ""},
    {O::highADoubling, P::f, P::highG, "aFg"},
    {O::highADoubling, P::b, P::highG, "aBD"},
    {O::highADoubling, P::d, P::highG, "aDE"},
    {O::highADoubling, P::e, P::highG, "aEF"},
    {O::highADoubling, P::highA, P::highG, ""},
    {O::throwD, P::d, P::lowG, "DC"},
    {O::throwD, P::d, P::e, "GDC"},
    {O::throwD, P::d, none, "GDC"},
    {O::throwD, P::c, P::lowG, ""},
    {O::closeThrowD, P::d, P::lowG, "GDGC"},
    {O::grip, P::e, P::d, "GBG"},
    {O::grip, P::e, P::c, "GDG"},
    {O::grip, P::e, none, "GDG"},
    {O::taorluath, P::b, P::c, "GDGE"},
    {O::taorluath, P::b, P::d, "GBGE"},
    {O::darado, P::b, P::c, "GDGCG"},
    {O::darado, P::b, P::lowG, "DGCG"},
    {O::darado, P::c, P::c, ""},
    // The rule on the previous note is the caller's: a birl with no note
    // before still has its gracenotes.
    {O::birl, P::lowA, none, "GAG"},
    {O::birl, P::b, P::lowA, ""},
    {O::birl4, P::lowA, P::d, "AGAG"},
    {O::birl5, P::lowA, P::highG, "aAGAG"},
    {O::birl5, P::lowA, P::b, "gAGAG"},
    {O::birl5, P::lowA, none, "gAGAG"},
};

// Rows are checked with EXPECT, so one wrong sequence does not hide the rows after it.
TEST(Gracenotes, SequenceOfEveryEmbellishment) {
    std::set<O> covered;
    for (const SequenceCase& c : sequences) {
        EXPECT_EQ(spelled(Ornaments::graces(c.ornament, c.pitch, c.after)), c.expected)
            << label(c.ornament, c.pitch, c.after);
        // With no choices made, a note plays exactly the ornament's sequence.
        Note note(c.pitch, Value::quarter, false, c.ornament);
        // The constructor is given no previous pitch, so it has to be set before graces() is
        // called; otherwise the rows that depend on it would be tested without their context.
        note.prevPitch = c.after;
        EXPECT_EQ(spelled(note.graces()), c.expected) << label(c.ornament, c.pitch, c.after);
        covered.insert(c.ornament);
    }
    // The set counts an ornament once however many rows it has. An ornament added to ornamentCount
    // without a row in the table makes this fail, so new ornaments need at least one expected
    // sequence here.
    EXPECT_EQ(covered.size(), static_cast<std::size_t>(ornamentCount));
}

// The pitch-dependent sequences on every pitch, low G to high A, "-" where
// the ornament gives nothing on that pitch.
const struct {
    O ornament;
    std::optional<P> after;
    // Nine words parted by single spaces, in the raw order of the pitches. In the first row the
    // fifth word, "C", is therefore the strike on d.
    const char* onEveryPitch;
} perPitch[] = {
    {O::strike, P::c, "A G G G C A E F g"},
    {O::doubling, none, "gGD gAD gBD gCD gDE gEF gFg gF ag"},
    {O::doubling, P::d, "gGD gAD gBD gCD gDE gEF gFg gF ag"},
    {O::doubling, P::highG, "GD AD BD CD DE EF Fg gF ag"},
    {O::doubling, P::highA, "GD AD BD CD DE EF Fg F g"},
    {O::halfDoubling, none, "GD AD BD CD DE EF Fg - -"},
    {O::halfDoubling, P::highA, "GD AD BD CD DE EF Fg - -"},
    {O::highADoubling, none, "aGD aAD aBD aCD aDE aEF aFg - -"},
    {O::highADoubling, P::highG, "aGD aAD aBD aCD aDE aEF aFg - -"},
    {O::fullStrike, none, "- gAG gBG gCG gDC - - - -"},
    {O::fullStrike, P::c, "- gAG gBG gCG gDC - - agF -"},
    {O::fullStrike, P::highG, "- aAG aBG aCG aDC - - agF -"},
    {O::fullStrike, P::highA, "- AG BG CG DC EA FE gF -"},
    {O::doubleStrike, none, "- gAEAG gBEBG gCECG gDEDC gEFEA gFgFE agagF -"},
    {O::doubleStrike, P::highG, "- aAEAG aBEBG aCECG aDEDC aEFEA aFgFE agagF -"},
    {O::doubleStrike, P::highA, "- AEAG BEBG CECG DEDC EFEA FgFE gagF -"},
    {O::graceG, P::c, "g g g g g g g - -"},
    {O::graceD, P::c, "D D D D - - - - -"},
    {O::graceE, P::c, "E E E E E - - - -"},
    {O::graceHiA, P::c, "a a a a a a a a -"},
    {O::throwD, P::c, "- - - - GDC - - - -"},
    {O::grip, P::e, "GDG GDG GDG GDG GDG GDG GDG GDG GDG"},
    {O::birl5, P::highG, "- aAGAG - - - - - - -"},
};

TEST(Gracenotes, PitchDependentSequencesOnEveryPitch) {
    for (const auto& row : perPitch) {
        std::vector<std::string> expected;
        std::string word;
        // The loop has no end condition because the terminating zero still has work to do: it
        // closes the last word, which no space follows, and only then leaves the loop.
        for (const char* c = row.onEveryPitch;; ++c) {
            if (*c == ' ' || *c == '\0') {
                // "-" becomes the empty string, which is what spelled() returns for no gracenotes.
                // The birl5 row thus expects "" on low G and "aAGAG" on low A.
                expected.push_back(word == "-" ? "" : word);
                word.clear();
                if (*c == '\0') break;
            } else {
                word += *c;
            }
        }
        // A missing word or a doubled space changes the count. ASSERT ends the test at that point,
        // before the lookup below could read past the end of the list or compare shifted words.
        ASSERT_EQ(expected.size(), allPitches.size()) << rawValue(row.ornament);
        for (P pitch : allPitches) {
            const std::string& want = expected[static_cast<std::size_t>(rawValue(pitch))];
            EXPECT_EQ(spelled(Ornaments::graces(row.ornament, pitch, row.after)), want)
                << label(row.ornament, pitch, row.after);
            Note note(pitch, Value::quarter, false, row.ornament);
            note.prevPitch = row.after;
            EXPECT_EQ(spelled(note.graces()), want) << label(row.ornament, pitch, row.after);
        }
    }
}

// A note with choices of its own, and the sequence that results from them.
struct ChoiceCase {
    const char* name;
    O ornament;
    P pitch;
    std::optional<P> after;
    // What the choice does depends on the ornament. On a strike it is the gracenote itself, on a
    // full or double strike it replaces the last one, and on a doubling high A can take the place
    // of the opening g.
    std::optional<P> gracePitch;
    bool skipFirst;
    // Further gracenotes for freeGrace. They follow gracePitch, and without a gracePitch they are
    // not played: the last row gives "g", not "gD".
    std::optional<std::vector<P>> moreGraces;
    const char* expected;
};

// Choices can combine: fullStrike on d after high G is "aDC", gracePitch b makes it "aDB", and
// leaving out the first gives "DB". Several rows hold choices that must have no effect, such as
// skipFirst on a grip or on a doubleStrike on c after c, where the sequence stays whole. A choice
// can also empty a sequence: doubling on high G after high A is "F", and choosing high A there
// removes it.
const ChoiceCase choices[] = {
    {"high G strike cancelled", O::doubling, P::highG, P::highA, P::highA, false, {}, ""},
    {"high G strike kept", O::doubling, P::highG, P::highA, P::e, false, {}, "F"},
    {"high-A doubling", O::doubling, P::d, P::e, P::highA, false, {}, "aDE"},
    {"high-A doubling, no note before", O::doubling, P::f, none, P::highA, false, {}, "aFg"},
    {"high-A variant on high A", O::doubling, P::highA, P::highA, P::highA, false, {}, "g"},
    {"high-A variant refused on high G", O::doubling, P::highG, P::f, P::highA, false, {}, ""},
    {"half doubling ignores the choice", O::doubling, P::c, P::highA, P::highA, false, {}, "CD"},
    {"other grace pitch on a doubling", O::doubling, P::c, P::e, P::d, false, {}, "gCD"},
    {"strike grace chosen", O::strike, P::d, P::d, P::lowG, false, {}, "G"},
    {"full strike grace chosen", O::fullStrike, P::d, P::e, P::lowG, false, {}, "gDG"},
    {"empty full strike stays empty", O::fullStrike, P::e, P::d, P::c, false, {}, ""},
    {"double strike grace chosen", O::doubleStrike, P::f, P::e, P::lowG, false, {}, "gFgFG"},
    {"double strike, first left out", O::doubleStrike, P::f, P::highG, {}, true, {}, "FgFE"},
    {"double strike, choice not offered", O::doubleStrike, P::c, P::c, {}, true, {}, "gCECG"},
    {"full strike on high G, first left out", O::fullStrike, P::highG, P::f, {}, true, {}, "gF"},
    {"full strike on D after high G, first left out", O::fullStrike, P::d, P::highG, P::b, true, {}, "DB"},
    {"grip ignores skipFirstGrace", O::grip, P::e, P::c, {}, true, {}, "GDG"},
    {"free gracenote with more", O::freeGrace, P::b, none, P::e, false, std::vector<P>{P::d, P::c}, "EDC"},
    {"free gracenote without pitch", O::freeGrace, P::b, none, {}, false, std::vector<P>{P::d}, "g"},
};

// Works through Note, since Ornaments::graces() is called with just the ornament and the two
// pitches and so cannot see these choices.
TEST(Gracenotes, NoteChoicesChangeTheSequence) {
    for (const ChoiceCase& c : choices) {
        Note note(c.pitch, Value::quarter, false, c.ornament);
        note.prevPitch = c.after;
        note.gracePitch = c.gracePitch;
        note.moreGraces = c.moreGraces;
        // Set for the rows that ask for it; the others keep whatever the constructor gave, so they
        // also test the default.
        if (c.skipFirst) note.skipFirstGrace = true;
        EXPECT_EQ(spelled(note.graces()), c.expected) << c.name;
    }
}

// The index counts into the note's sequence, so it moves when the sequence loses its opening.
// throwD on d is "GDC" after e with index 2, and "DC" after low G with index 1: the C both times.
// darado on b shifts the same way, from 1 in "GDGCG" to 0 in "DGCG".
TEST(Gracenotes, BeatIndex) {
    const struct {
        O ornament;
        P pitch;
        std::optional<P> after;
        // Empty differs from 0. A grip has gracenotes yet expects no index, while throwD on c
        // expects 0 although the tables above give it no gracenotes after low G or c. An index of
        // 0 is therefore no proof that graces() has an element.
        std::optional<std::int64_t> expected;
    } cases[] = {
        {O::graceG, P::c, none, 0},
        {O::strike, P::d, P::d, 0},
        {O::fullStrike, P::d, P::e, 0},
        {O::doubleStrike, P::f, P::highG, 0},
        {O::freeGrace, P::b, none, 0},
        {O::halfDoubling, P::e, P::highA, 0},
        {O::highADoubling, P::d, P::highG, 0},
        {O::doubling, P::c, none, 0},
        {O::doubling, P::highG, P::highG, 1},
        {O::doubling, P::highG, none, 1},
        {O::doubling, P::highG, P::highA, 0},
        {O::doubling, P::highA, P::d, 0},
        {O::throwD, P::d, P::lowG, 1},
        {O::throwD, P::d, P::e, 2},
        {O::throwD, P::c, P::e, 0},
        {O::closeThrowD, P::d, P::c, 3},
        {O::taorluath, P::b, P::c, 3},
        {O::darado, P::b, P::c, 1},
        {O::darado, P::b, P::lowG, 0},
        {O::darado, P::e, P::c, 0},
        {O::birl, P::lowA, P::lowA, 0},
        {O::birl5, P::lowA, P::d, 0},
        {O::birl4, P::lowA, P::d, 1},
        {O::grip, P::d, P::c, std::nullopt},
        {O::none, P::d, P::c, std::nullopt},
        {O::gde, P::d, P::c, std::nullopt},
    };
    for (const auto& c : cases) {
        Note note(c.pitch, Value::quarter, false, c.ornament);
        note.prevPitch = c.after;
        EXPECT_EQ(note.beatIndex(), c.expected) << label(c.ornament, c.pitch, c.after);
    }
}

}  // namespace
}  // namespace skerrowin
