// Unusable edit scripts and documents, run as a user would run them. A run
// that meets one ends in order: exit code 0, nothing printed, no state file
// (and never a partial one). Values the rules read leniently run on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>
#include <vector>

#include "EditScriptRun.h"

namespace skerrowin::testing {
namespace {

using nlohmann::json;

using EditScriptFaults = EditScriptRun;

// Selects measure 0 with the select tool.
const std::string selectFirst = R"({"op":"tool","v":"select"},{"op":"tapMeasure","m":0})";

// Most of the scripts fail for one reason each, so that a missing state file points to the rule
// named in `what`. Where a measure must be selected first, the script begins with selectFirst.
TEST_F(EditScriptFaults, AnUnusableOperationEndsTheRunWithoutAStateFile) {
    struct Case {
        const char* what;
        std::string script;
    };
    // The fixture has 3 measures and the cap is 10,000: inserting 9,998 would give 10,001, while
    // inserting 9,997 fills the tune exactly, so that the following addMeasure or addStaffLine is
    // what fails. 9223372036854775808 is 2^63, which fits an unsigned 64-bit integer but not a
    // signed one. For the nesting depth the outer list and the operation count too: 1 + 1 + 63
    // lists make 65.
    const std::vector<Case> cases{
        {"a time signature over 0", R"([{"op":"time","n":3,"d":0}])"},
        {"a time signature without denominator", R"([{"op":"time","n":3}])"},
        {"10^15 measures inserted",
         "[" + selectFirst + R"(,{"op":"insertMeasures","count":1000000000000000}])"},
        {"one measure past the cap", "[" + selectFirst + R"(,{"op":"insertMeasures","count":9998}])"},
        {"a measure added to a full tune",
         "[" + selectFirst + R"(,{"op":"insertMeasures","count":9997},{"op":"addMeasure"}])"},
        {"a system added to a full tune",
         "[" + selectFirst + R"(,{"op":"insertMeasures","count":9997},{"op":"addStaffLine"}])"},
        {"an integer beyond 64 bits", R"([{"op":"num","v":1e19}])"},
        {"an unsigned integer beyond 64 bits", R"([{"op":"tapEnd","m":9223372036854775808,"pitch":1}])"},
        {"a negative integer beyond 64 bits", R"([{"op":"perLine","v":-1e300}])"},
        {"an integer too large for a double", R"([{"op":"insertMeasures","count":1e400}])"},
        {"a pitch above high A", R"([{"op":"tapEnd","m":0,"pitch":9}])"},
        {"a pitch below low G", R"([{"op":"grace","v":-1}])"},
        {"a value that is no note value", R"([{"op":"value","v":3}])"},
        {"a missing value", R"([{"op":"value"}])"},
        {"a pickup without value", R"([{"op":"pickup","dot":true}])"},
        {"the text tool", R"([{"op":"tool","v":"text"}])"},
        {"a tool that is no string", R"([{"op":"tool","v":1}])"},
        {"no tool", R"([{"op":"tool"}])"},
        {"an embellishment of no name", R"([{"op":"orn","v":"trill"}])"},
        {"an empty key", R"([{"op":"key","v":""}])"},
        {"no key", R"([{"op":"key","v":7}])"},
        {"a barline of no name", R"([{"op":"barline","v":"heavy"}])"},
        {"a page text of no name", R"([{"op":"pageText","field":"subtitle","v":"x"}])"},
        {"a page text without its text", R"([{"op":"pageText","field":"title"}])"},
        {"a page text that is no string", R"([{"op":"pageText","field":"title","v":5}])"},
        {"a free text without its text", R"([{"op":"freeAdd","page":0,"x":5,"y":5}])"},
        {"a page text moved that is none", R"([{"op":"fieldMove","field":"header","dx":1}])"},
        {"a font for no page text", R"([{"op":"textFont","v":"Serif"}])"},
        {"a style for a page text named by a number", R"([{"op":"textStyle","field":0,"size":9}])"},
        {"an operation without op", R"([{"v":1}])"},
        {"an op that is no string", R"([{"op":5}])"},
        {"an infinite zoom, which the state file cannot hold", R"([{"op":"zoom","v":1e400}])"},
        {"an infinite spacing", R"([{"op":"spacing","v":1e400}])"},
        {"an infinite top margin", R"([{"op":"topMargin","v":-1e400}])"},
        {"an object at the top", R"({"op":"undo"})"},
        {"a string at the top", R"("undo")"},
        {"a list holding a number", R"([{"op":"undo"},2])"},
        {"a list holding a list", R"([[{"op":"undo"}]])"},
        {"no JSON", R"([{"op":"undo"})"},
        {"an empty file", ""},
        {"a text that is no UTF-8", "[{\"op\":\"pageText\",\"field\":\"title\",\"v\":\"\xff\"}]"},
        {"lists nested a hundred thousand deep", std::string(100'000, '[') + std::string(100'000, ']')},
        {"a member nested 65 deep",
         R"([{"op":"undo","note":)" + std::string(63, '[') + std::string(63, ']') + "}]"},
    };
    // stateAfter itself checks the exit code and the empty output, so only the absence of the file
    // is left to test here. It also removes a state file it could read, which keeps one case from
    // being mistaken for the next.
    for (const Case& c : cases)
        EXPECT_FALSE(stateAfter(editFixture("small.skwin"), c.script, c.what)) << c.what;
}

// The accepted side of the cap: 3 measures and 9,997 more make exactly 10,000.
TEST_F(EditScriptFaults, TheCapLetsATuneGrowToTenThousandMeasures) {
    const std::optional<json> state = stateAfter(
        editFixture("small.skwin"), "[" + selectFirst + R"(,{"op":"insertMeasures","count":9997}])");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->at("measures").size(), 10'000u);
}

TEST_F(EditScriptFaults, TooLongAScriptEndsTheRunBeforeItsFirstOperation) {
    // At 14 characters an operation this script is about 1.4 million bytes long, far below the 16
    // MiB limit, so only the number of operations can stop it.
    std::string manyOperations = "[";
    for (int i = 0; i < 100'001; ++i) manyOperations += R"({"op":"undo"},)";
    // Overwrites the comma after the last operation, which makes the text valid JSON; otherwise it
    // would be refused for its syntax and not for its length.
    manyOperations.back() = ']';
    EXPECT_FALSE(stateAfter(editFixture("small.skwin"), manyOperations, "100 001 operations"));

    // 16 MiB and more, however few the operations.
    const std::string padded = "[" + std::string(16 << 20, ' ') + "]";
    // Without the padding this is the empty list, which runs and writes a state file, so the size
    // alone decides here.
    EXPECT_FALSE(stateAfter(editFixture("small.skwin"), padded, "more than 16 MiB"));
}

// The same document is run twice: a click on a measure works, but a pickup has to be compared with
// the length of a measure, and that length cannot be worked out from these time signatures.
TEST_F(EditScriptFaults, AnUnusableTimeSignatureEndsThePickupCheck) {
    // A measure lasts numerator * 32 / denominator units, so 4/4 gives 32. 288230376151711744 is
    // 2^58, and times 32 it becomes 2^63, one more than a signed 64-bit integer holds. The
    // negative numerator gives -2^63, which still fits, but dividing that by -1 gives 2^63 again.
    for (const auto& [what, time] :
         {std::pair{"denominator 0", R"("timeNumerator": 4, "timeDenominator": 0)"},
          std::pair{"numerator * 32 beyond 64 bits",
                    R"("timeNumerator": 288230376151711744, "timeDenominator": 4)"},
          std::pair{"-2^63 / -1, the one quotient beyond 64 bits",
                    R"("timeNumerator": -288230376151711744, "timeDenominator": -1)"}}) {
        // One file name serves the three passes, so the file is emptied before it is written
        // again.
        QFile document(path("odd-time.skwin"));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Starting from a QByteArray makes + join the texts; `time` is a plain character pointer.
        document.write(QByteArray("{") + time + R"(, "measures": [{"notes": []}]})");
        document.close();
        // The document itself opens: its measures simply hold nothing.
        EXPECT_TRUE(stateAfter(path("odd-time.skwin"), R"([{"op":"tapMeasure","m":0}])", what)) << what;
        EXPECT_FALSE(stateAfter(path("odd-time.skwin"), R"([{"op":"pickup","value":8}])", what)) << what;
    }
}

TEST_F(EditScriptFaults, UnreadableFilesAndAnUnwritablePlaceWriteNothing) {
    // This script is valid, so in the cases below only a path or the document can be the cause of
    // the failure.
    QFile script(path("script.json"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(R"([{"op":"undo"}])");
    script.close();
    // A folder exists under its name but cannot be read as a file, which is a different failure
    // from a missing path.
    QDir(path(".")).mkdir("folder");

    struct Case {
        const char* what;
        QString document;
        QString script;
        QString output;
    };
    const QString state = path("state.json");
    const std::vector<Case> cases{
        {"a missing document", path("missing.skwin"), path("script.json"), state},
        {"a folder as document", path("folder"), path("script.json"), state},
        {"a document with a note lacking a key", fixture("note-without-dotted.skwin"), path("script.json"),
         state},
        {"a missing script", editFixture("small.skwin"), path("missing.json"), state},
        {"a folder as script", editFixture("small.skwin"), path("folder"), state},
        {"a state file in a missing folder", editFixture("small.skwin"), path("script.json"),
         path("no-such-folder/state.json")},
    };
    for (const Case& c : cases) {
        // Calls the program directly because stateAfter always uses its own script and output
        // paths, while these cases vary them.
        const ProgramResult result = run({"--edit-script", c.document, c.script, c.output});
        EXPECT_TRUE(result.finished) << c.what;
        EXPECT_EQ(result.exitCode, 0) << c.what;
        EXPECT_EQ(result.out, "") << c.what;
        EXPECT_FALSE(QFile::exists(state)) << c.what;
        // The program must not create the missing folder in order to place its file there.
        EXPECT_FALSE(exists("no-such-folder")) << c.what;
    }
}

// The old content has to survive a run that fails halfway. Opening the state file for writing
// before the script has finished would already empty it.
TEST_F(EditScriptFaults, AFailedRunLeavesAnOldStateFileAsItWas) {
    QFile old(path("state.json"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QFile script(path("script.json"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The first operation succeeds and changes the tune; the second then fails, since 3 is no note
    // value. The run thus has a changed document in hand when it stops.
    script.write(R"([{"op":"tapEnd","m":0,"pitch":5},{"op":"value","v":3}])");
    script.close();

    run({"--edit-script", editFixture("small.skwin"), path("script.json"), path("state.json")});
    // The same QFile can be opened again because it was closed after writing; reading starts at
    // the beginning.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

// Members of another JSON type read as missing ones: the run goes on, and
// ends with the state of the same script without them.
TEST_F(EditScriptFaults, MembersOfAnotherTypeReadAsMissing) {
    struct Case {
        const char* what;
        std::string withWrongTypes;
        std::string withoutMembers;
    };
    // The second script of a pair leaves out what the first gives in a wrong type, so no expected
    // values have to be written down. In the clicks, "m" as a string or a list is not converted to
    // a number. The deepest case counts the outer list, the operation and 62 inner lists, which
    // makes 64, one less than the depth that ends a run.
    const std::vector<Case> cases{
        {"numbers and flags of a click", R"([{"op":"tapEnd","m":"1","pitch":[5],"shift":"true"}])",
         R"([{"op":"tapEnd"}])"},
        {"a click point", R"([{"op":"tap","x":"40","y":{"y":1}}])", R"([{"op":"tap"}])"},
        {"a count and a flag", "[" + selectFirst + R"(,{"op":"insertMeasures","count":"3","after":null}])",
         "[" + selectFirst + R"(,{"op":"insertMeasures"}])"},
        {"page values", R"([{"op":"zoom","v":"2"},{"op":"landscape","v":[true]},{"op":"spacing","v":null}])",
         R"([{"op":"zoom"},{"op":"landscape"},{"op":"spacing"}])"},
        {"nested values as members", R"([{"op":"tapEnd","m":[[0]],"pitch":3,"note":{"a":{"b":[[[1]]]}}}])",
         R"([{"op":"tapEnd","pitch":3}])"},
        {"a member nested 64 deep, the most a script may nest",
         R"([{"op":"tapEnd","pitch":3,"note":)" + std::string(62, '[') + std::string(62, ']') + "}]",
         R"([{"op":"tapEnd","pitch":3}])"},
    };
    for (const Case& c : cases) {
        const std::optional<json> lenient = stateAfter(editFixture("small.skwin"), c.withWrongTypes, c.what);
        const std::optional<json> plain = stateAfter(editFixture("small.skwin"), c.withoutMembers, c.what);
        // Both results are dereferenced below, so an absent one must end the test here; the cases
        // after it are then not run.
        ASSERT_TRUE(lenient && plain) << c.what;
        EXPECT_EQ(*lenient, *plain) << c.what;
    }
}

// Counts and kinds the dialogs never offer, and lifts beyond any page.
TEST_F(EditScriptFaults, RepeatCountsKindsLiftsAndPlacesOutOfRange) {
    const std::string selectFirst2 = R"({"op":"tool","v":"select"},{"op":"tapMeasure","m":0})";
    struct Case {
        const char* what;
        std::string script;
        std::vector<Field> fields;
    };
    // The fixture's last measure has index 2, so a huge count has to be cut there without first
    // being added to a start index, which would overflow. A count below one still leaves one
    // measure, which then carries both repeat signs. The lift cases end at 150, the highest lift,
    // although the sums on the way are near the limit of a double. The new free text has index 1
    // because the fixture already holds one at index 0.
    const std::vector<Case> cases{
        {"a repeat of 2^63 - 1 measures ends at the last",
         "[" + selectFirst2 + R"(,{"op":"openRepeat","count":9223372036854775807}])",
         {{"/measures/2/re", true}, {"/state/selectedMeasures", {0, 1, 2}}}},
        {"a repeat of -2^63 measures is one measure",
         "[" + selectFirst2 + R"(,{"op":"openRepeat","count":-9223372036854775808}])",
         {{"/measures/0/re", true}, {"/measures/0/rs", true}}},
        {"an ending of 2^63 - 1 measures ends at the last",
         "[" + selectFirst2 + R"(,{"op":"closeRepeat","kind":2,"count":9223372036854775807}])",
         {{"/measures/2/end", 2}, {"/state/selectedMeasures", {0, 1, 2}}}},
        {"a negative kind is refused like kind 5",
         "[" + selectFirst2 +
             R"(,{"op":"closeRepeat","kind":-1},{"op":"closeRepeat","kind":-9223372036854775808},
             {"op":"closeRepeat","kind":5}])",
         {{"/measures/0/end", 0}, {"/measures/0/et", ""}, {"/measures/0/re", false}}},
        {"a lift beyond any page",
         "[" + selectFirst2 + R"(,{"op":"closeRepeat","kind":1},{"op":"dragEnding","m":0,"lift":1e300},
             {"op":"lift","d":-1e308},{"op":"lift","d":1e308}])",
         {{"/measures/0/el", 150.0}}},
        {"a free text put far off the page stays where it was put",
         R"([{"op":"freeAdd","page":0,"x":-1e300,"y":1e300,"text":"x"}])",
         {{"/doc/free/1/x", -1e300}, {"/doc/free/1/y", 1e300}}},
    };
    for (const Case& c : cases) {
        const std::optional<json> state = stateAfter(editFixture("small.skwin"), c.script, c.what);
        ASSERT_TRUE(state) << c.what;
        // A missing field ends expectFields but not this loop, so the later cases still run.
        expectFields(*state, c.fields, c.what);
    }
}

TEST_F(EditScriptFaults, NumbersReadByTheScriptsRules) {
    struct Case {
        const char* what;
        std::string script;
        std::vector<Field> fields;
    };
    // Measure 0 starts with two notes, so an entered note appears at index 2. There 0.9 names
    // measure 0 and 5.7 gives pitch 5. The flag case turns the dot on first, so that reading 2 as
    // false is visible as a change. The key "f" alone chooses a doubling; "ff" leaves the ornament
    // at "none", so a key is not read by its first letter.
    const std::vector<Case> cases{
        {"true counts as 1", R"([{"op":"value","v":true}])", {{"/state/inputValue", 1}}},
        {"integers are truncated toward zero",
         R"([{"op":"tapEnd","m":0.9,"pitch":5.7}])",
         {{"/measures/0/notes/2/p", 5}}},
        {"the number 1 is a true flag", R"([{"op":"dot","v":1}])", {{"/state/inputDotted", true}}},
        {"any other number is a false flag",
         R"([{"op":"dot","v":true},{"op":"dot","v":2}])",
         {{"/state/inputDotted", false}}},
        {"a missing pitch is low G", R"([{"op":"tapEnd","m":0}])", {{"/measures/0/notes/2/p", 0}}},
        {"a key of two letters does nothing",
         R"([{"op":"key","v":"ff"}])",
         {{"/state/inputOrnament", "none"}}},
    };
    for (const Case& c : cases) {
        // A new run on the untouched fixture for each script, so no input value or flag carries
        // over from the case before.
        const std::optional<json> state = stateAfter(editFixture("small.skwin"), c.script, c.what);
        ASSERT_TRUE(state) << c.what;
        expectFields(*state, c.fields, c.what);
    }
}

}  // namespace
}  // namespace skerrowin::testing
