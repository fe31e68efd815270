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

struct Case {
    const char* what;
    QStringList arguments;
    std::string out;
    QStringList pdfs;  // one-page portrait PDF files the mode writes
};

TEST_F(SelfTestModes, PrintTheirLinesAndWriteTheirFiles) {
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
    };
    for (const Case& c : cases) {
        const ProgramResult result = run(c.arguments);
        EXPECT_TRUE(result.finished) << c.what << result.err;
        EXPECT_EQ(result.exitCode, 0) << c.what;
        EXPECT_EQ(result.out, c.out) << c.what;
        for (const QString& name : c.pdfs) {
            const std::optional<PdfInfo> info = pdfInfo(name);
            ASSERT_TRUE(info) << c.what << ": " << name.toStdString();
            EXPECT_EQ(info->pages, 1) << c.what;
            EXPECT_EQ(info->pageSize.rfind("595 x 842 pts", 0), 0u) << c.what << ": " << info->pageSize;
        }
    }
}

TEST_F(SelfTestModes, APdfThatCannotBeWrittenIsDroppedSilently) {
    for (const char* option : {"--demo-triplet-beam", "--demo-triplet-quarter"}) {
        const ProgramResult result = run({option, "no-such-folder/out.pdf"});
        EXPECT_TRUE(result.finished) << option;
        EXPECT_EQ(result.exitCode, 0) << option;
        EXPECT_FALSE(exists("no-such-folder")) << option;
    }
}

}  // namespace
}  // namespace skerrowin::testing
