// The editing self-tests run as a user runs them: their exact lines and files.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace skerrowin::testing {
namespace {

using SelfTestModes = ProgramRun;

// One command line with all it must leave behind. The names in pdfs repeat the file arguments,
// since the program writes them relative to the working directory where pdfInfo looks for them.
struct Case {
    const char* what;
    QStringList arguments;
    std::string out;
    QStringList pdfs;  // one-page portrait PDF files the mode writes
};

// Runs each mode as its own process and compares standard output as a whole, so a changed space,
// line order or accent fails the case. An empty expected text, as for the beamed triplet, means
// that the mode must print nothing.
TEST_F(SelfTestModes, PrintTheirLinesAndWriteTheirFiles) {
    // Raw string literals carry the lines with quoted lists, and their line ends follow as
    // ordinary "\n" literals because a raw string would not turn the escape into a line break.
    const std::vector<Case> cases{
        {"the G-D-E figure: E refuses it, the last click finds the 3/4 measure full",
         {"--demo-gde"},
         "modo: gde\n"
         R"(note: ["c eighth graceG", "c eighth graceD", "lowA eighth graceG", "lowA eighth graceD", )"
         R"("lowA eighth graceE", "c eighth graceE"])"
         "\n"
         "dopo valore semiminima, note: 6\n",
         {}},
        {"the note-choice menu after entry and after a choice",
         {"--demo-menu"},
         "dopo inserimento: sel false menuID true menuNote doubling\n"
         "dopo scelta: sel false menuID true menuNote true\n"
         "clic su nota: sel true menuNote true\n"
         "dopo scelta: sel false menuID true menuNote true\n"
         "birl inserita: menuNote true\n"
         "birl dopo scelta: sel false menuID true menuNote true\n"
         "strike inserita: menuNote true\n"
         "strike dopo scelta: sel false menuID true menuNote true\n",
         {}},
        // Three quarters of a triplet count 16 of the 32 units; the fourth
        // click lands beyond the first measure's right barline.
        {"quarter-note triplet entry",
         {"--demo-triplet-quarter", "quarter.pdf"},
         R"(note: ["lowA quarter terzina", "b quarter terzina", "c quarter terzina"] unità: 16 di 32)"
         "\n",
         {"quarter.pdf"}},
        {"a beamed triplet, drawn only", {"--demo-triplet-beam", "beam.pdf"}, "", {"beam.pdf"}},
        {"two notes entered into the blank second-time version",
         {"--demo-tail-blank", "tail1.pdf", "tail2.pdf"},
         R"(dopo makeTail: note ["lowA/v0", "b/v0", "c/v1", "d/v1"])"
         "\n"
         "spazio riservato x: 193.4375 230.34375\n"
         R"(dopo clic: note ["lowA/v0", "b/v0", "c/v1", "d/v1", "e/v2"])"
         "\n"
         "spazio ancora libero dopo la 1ª nota: 213.34375 230.34375 barra a 247.25\n"
         R"(dopo 2 clic: note ["lowA/v0", "b/v0", "c/v1", "d/v1", "e/v2", "f/v2"])"
         "\n",
         {"tail1.pdf", "tail2.pdf"}},
        // Measures 6-7 are the first-time ending, 8-9 the second; the
        // template's own start repeat stands on 8.
        {"a repeat removed at four measures",
         {"--demo-remove"},
         "clic su 7 → ending: 00000000000 fine ritornello: [] inizio: [0, 8]\n"
         "clic su 8 → ending: 00000000000 fine ritornello: [] inizio: [0]\n"
         "clic su 6 → ending: 00000000000 fine ritornello: [] inizio: [0, 8]\n"
         "clic su 10 → ending: 00000011220 fine ritornello: [7] inizio: [0, 8]\n",
         {}},
        // Moving right at the note's own height never changes its pitch.
        {"a note dragged along the staff",
         {"--demo-drag"},
         "cap 16 units 16 x: [104.0, 271.5, 439.0, 606.5] y: [94.0, 89.0, 84.0, 104.0]\n"
         "0 [4, 5, 6, 2]\n10 [4, 5, 6, 2]\n20 [4, 5, 6, 2]\n30 [4, 5, 6, 2]\n40 [4, 5, 6, 2]\n"
         "50 [4, 5, 6, 2]\n60 [4, 5, 6, 2]\n70 [4, 5, 6, 2]\n80 [4, 5, 6, 2]\n90 [4, 5, 6, 2]\n"
         "100 [4, 5, 6, 2]\n110 [4, 5, 6, 2]\n120 [4, 5, 6, 2]\n",
         {}},
    };
    // The cases share one fixture and so one working directory and settings folder. PDF names
    // therefore differ between cases; a reused name could let a file from an earlier run pass for
    // a new one.
    for (const Case& c : cases) {
        const ProgramResult result = run(c.arguments);
        // Standard error is shown to explain a failure but is not compared, so extra diagnostics
        // there do not fail a case.
        EXPECT_TRUE(result.finished) << c.what << result.err;
        EXPECT_EQ(result.exitCode, 0) << c.what;
        EXPECT_EQ(result.out, c.out) << c.what;
        for (const QString& name : c.pdfs) {
            const std::optional<PdfInfo> info = pdfInfo(name);
            // Fatal because the next lines dereference info. It ends the whole test, so the cases
            // after a missing PDF are not run.
            ASSERT_TRUE(info) << c.what << ": " << name.toStdString();
            EXPECT_EQ(info->pages, 1) << c.what;
            EXPECT_EQ(info->pageSize.rfind("595 x 842 pts", 0), 0u) << c.what << ": " << info->pageSize;
        }
    }
}

// A target folder that does not exist must neither fail the mode nor be created by it: the run
// ends normally with exit code 0. The modes covered are the ones that take PDF paths, including
// the one that takes two.
TEST_F(SelfTestModes, APdfThatCannotBeWrittenIsDroppedSilently) {
    for (const QStringList& arguments :
         {QStringList{"--demo-triplet-beam", "no-such-folder/out.pdf"},
          QStringList{"--demo-triplet-quarter", "no-such-folder/out.pdf"},
          QStringList{"--demo-tail-blank", "no-such-folder/1.pdf", "no-such-folder/2.pdf"}}) {
        const std::string option = arguments.front().toStdString();
        const ProgramResult result = run(arguments);
        EXPECT_TRUE(result.finished) << option;
        EXPECT_EQ(result.exitCode, 0) << option;
        // The path is relative, so a folder made by the program would appear in the fixture's
        // working directory, which is where exists looks. The three runs share that directory, so
        // a folder created by one would also fail the ones after it.
        EXPECT_FALSE(exists("no-such-folder")) << option;
    }
}

}  // namespace
}  // namespace skerrowin::testing
