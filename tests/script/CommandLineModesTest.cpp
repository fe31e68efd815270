#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "EditScriptRun.h"
#include "ProgramRun.h"
#include "tests/engraving/FileFixtures.h"

namespace skerrowin::testing {
namespace {

const std::string portraitA4 = "595 x 842 pts";
const std::string landscapeA4 = "842 x 595 pts";

const std::string demoOrderOutput =
    "misure suonate: [0, 0, 0, 1, 1, 1, 1, 2, 2, 0, 0, 0, 1, 1, 1, 1, 3]\n"
    "2 di 2: [1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, "
    "9, 10, 11, 12, 13, 14, 15, 16, 9, 10, 11, 12, 5, 6, 7, 8]\n";

// Every run ends by itself with exit code 0, whatever it met.
void expectCleanEnd(const ProgramResult& result) {
    EXPECT_TRUE(result.finished) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
}

using OptionRules = ProgramRun;

TEST_F(OptionRules, FirstApplyingOptionInTableOrderRunsAndTheRestIsIgnored) {
    // The runs where no option applies start the windowed application:
    // tests/program/WindowedStartTest.cpp.
    struct Case {
        const char* what;
        QStringList arguments;
        std::string out;      // what is printed
        QStringList written;  // files that appear in the working directory
    };
    const QString missing = QStringLiteral("missing.skwin");
    const std::vector<Case> cases{
        {"another option serves as the argument", {"--demo-pdf", "--demo-order"}, "", {"--demo-order"}},
        {"table order, not list order", {"--demo-order", "--demo-pdf", "demo.pdf"}, "", {"demo.pdf"}},
        {"short of arguments, the next option applies",
         {"--demo-order", "--score-pdf", missing},
         demoOrderOutput,
         {}},
        {"an applying option takes what follows even when it is unusable",
         {"--score-pdf", missing, "--demo-order"},
         "",
         {}},
        {"arguments that are no option are ignored",
         {"stray", "--DEMO-ORDER", "--demo-order=1", "--demo-order", "--Demo-Pdf", "x.pdf"},
         demoOrderOutput,
         {}},
    };
    for (const Case& c : cases) {
        const ProgramResult result = run(c.arguments);
        expectCleanEnd(result);
        EXPECT_EQ(result.out, c.out) << c.what;
        for (const QString& name : c.written) {
            EXPECT_TRUE(exists(name)) << c.what << ": " << name.toStdString();
            QFile::remove(path(name));
        }
        for (const QString& name : {QStringLiteral("--demo-order"), missing, QStringLiteral("x.pdf")})
            EXPECT_FALSE(exists(name)) << c.what << ": " << name.toStdString();
    }
}

TEST_F(OptionRules, OnlyTheFirstOccurrenceOfAnOptionCounts) {
    // The first "--score-pdf" takes the second one and the document as its
    // arguments; reading a file named "--score-pdf" fails, so nothing happens.
    const ProgramResult result =
        run({"--score-pdf", "--score-pdf", fixture("two-measure-repeat.skwin"), "out.pdf"});
    expectCleanEnd(result);
    EXPECT_EQ(result.out, "");
    EXPECT_FALSE(exists("out.pdf"));
}

// The windowed start writes it too: tests/program/WindowedStartTest.cpp.
TEST_F(OptionRules, EveryModeWritesTheTooltipDelay) {
    const ProgramResult result = run({"--demo-order"});
    expectCleanEnd(result);
    EXPECT_EQ(setting("NSInitialToolTipDelay"), "150");

    // A start that finds the delay stored leaves the file alone (every
    // rewrite makes a new file); one that finds another value replaces it.
    const QString file = path(QStringLiteral("config/skerrowin/skerrowin.conf"));
    const auto identity = [&] {
        struct stat status {};
        return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino : ino_t(0);
    };
    const ino_t written = identity();
    expectCleanEnd(run({"--demo-order"}));
    EXPECT_EQ(identity(), written);
    QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("NSInitialToolTipDelay"), 90);
    expectCleanEnd(run({"--demo-order"}));
    EXPECT_EQ(setting("NSInitialToolTipDelay"), "150");
}

// A damaged settings file, far over the settings' cap, is passed over at the
// start and replaced by the tooltip delay's new file.
TEST_F(OptionRules, ADamagedSettingsFileIsReplacedAtTheStart) {
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("config/skerrowin"))));
    const QString file = path(QStringLiteral("config/skerrowin/skerrowin.conf"));
    ASSERT_TRUE(test::makeLongFile(file, "[General]\nlanguage=en\n", '\0', qint64(1) << 30));
    const ProgramResult result = run({"--demo-order"});
    expectCleanEnd(result);
    EXPECT_EQ(result.out, demoOrderOutput);
    EXPECT_LT(QFileInfo(file).size(), 1024);
    EXPECT_EQ(setting("NSInitialToolTipDelay"), "150");
    EXPECT_EQ(setting("language"), std::nullopt);
}

// A folder where the settings file goes cannot be read: the modes run with
// the defaults, and nothing replaces the folder.
TEST_F(OptionRules, ASettingsFolderInPlaceOfTheFileLeavesTheModesRunning) {
    const QString file = path(QStringLiteral("config/skerrowin/skerrowin.conf"));
    ASSERT_TRUE(QDir().mkpath(file));
    const ProgramResult order = run({"--demo-order"});
    expectCleanEnd(order);
    EXPECT_EQ(order.out, demoOrderOutput);
    expectCleanEnd(run({"--demo-pdf", "demo.pdf"}));
    expectOnePagePdf(QStringLiteral("demo.pdf"), "595 x 842 pts", "the demo tune");
    EXPECT_TRUE(QFileInfo(file).isDir());
}

using DemoModes = ProgramRun;

TEST_F(DemoModes, DemoOrderPrintsBothPlayingOrders) {
    const ProgramResult result = run({"--demo-order"});
    expectCleanEnd(result);
    EXPECT_EQ(result.out, demoOrderOutput);
}

TEST_F(DemoModes, DemoPdfWritesTheDemoTuneOnOnePortraitPage) {
    const ProgramResult result = run({"--demo-pdf", "demo.pdf"});
    expectCleanEnd(result);
    EXPECT_EQ(result.out, "");
    const std::optional<PdfInfo> info = pdfInfo("demo.pdf");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pages, 1);
    EXPECT_EQ(info->pageSize.rfind(portraitA4, 0), 0u) << info->pageSize;
}

TEST_F(DemoModes, DemoPdfIntoAnUnwritablePlaceSaysNothing) {
    const ProgramResult result = run({"--demo-pdf", "no-such-folder/demo.pdf"});
    expectCleanEnd(result);
    EXPECT_EQ(result.out, "");
    EXPECT_FALSE(exists("no-such-folder"));
}

TEST_F(DemoModes, DemoPlayPrintsTwelveProgressLinesAndEndsByItself) {
    const ProgramResult result = run({"--demo-play"});
    expectCleanEnd(result);
    std::istringstream lines(result.out);
    const std::regex progress(R"(pos=(\d+) seg=(\d+) finished=(true|false))");
    int count = 0;
    long long previous = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, progress)) << line;
        // The render thread only moves forward.
        const long long pos = std::stoll(match[1]);
        EXPECT_GE(pos, previous) << line;
        previous = pos;
        // Half a second into a tune of six is far from its end, and a run
        // without a sound device never leaves the start. (Only the last lines
        // of a run with a device come near the end, by how late the sleeps wake.)
        if (count == 0 || pos == 0) {
            EXPECT_EQ(match[3], "false") << line;
        }
    }
    EXPECT_EQ(count, 12);
}

using DemoTail = ProgramRun;

// two-measure-repeat.skwin: measures 0 (low A, D) and 1 (E, low A), repeated.
TEST_F(DemoTail, PrintsThePlayingOrderAfterTheTailIsMade) {
    struct Case {
        const char* what;
        QStringList arguments;
        std::string out;
    };
    const QString repeat = fixture("two-measure-repeat.skwin");
    const std::vector<Case> cases{
        {"the last note of measure 1 becomes its first-time version",
         {"--demo-tail", repeat, "1"},
         "battute suonate: 0 1 1v1 0 1\n"},
        {"a version note has its own entry, the others one per measure",
         {"--demo-tail", repeat, "+0"},
         "battute suonate: 0 0v1 1 0 1\n"},
        {"marks after the arguments, the unknown and malformed ones passed over",
         {"--demo-tail", repeat, "0", "e1=0", "==end==0==", "e2=1", "E1=1", "e1", "=", "e1=0=1", "e2=x"},
         "battute suonate: 0 0v1 1\n"},
        {"e1 and then e2 on one measure leave ending 2",
         {"--demo-tail", repeat, "1", "e1=1", "e2=1"},
         "battute suonate: 0 1 1v1 0 1\n"},
        {"a measure without notes: nothing selected, the tail refused",
         {"--demo-tail", fixture("landscape.skwin"), "1"},
         "battute suonate: 0\n"},
        {"a mark naming no measure ends the mode without a line", {"--demo-tail", repeat, "1", "e2=2"}, ""},
    };
    for (const Case& c : cases) {
        const ProgramResult result = run(c.arguments);
        expectCleanEnd(result);
        EXPECT_EQ(result.out, c.out) << c.what;
    }
}

TEST_F(DemoTail, ATuneWithoutNotesPlaysNothing) {
    QFile document(path("silent.skwin"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write(R"({"measures": [{}]})");
    document.close();
    const ProgramResult result = run({"--demo-tail", "silent.skwin", "0"});
    expectCleanEnd(result);
    EXPECT_EQ(result.out, "battute suonate: \n");
}

TEST_F(DemoTail, PassesOnWhenItsDocumentOrMeasureDoesNotApply) {
    const QString repeat = fixture("two-measure-repeat.skwin");
    const std::vector<std::pair<const char*, QStringList>> cases{
        {"a document that cannot be read", {path("missing.skwin"), "0"}},
        {"a document that cannot be decoded", {fixture("note-without-dotted.skwin"), "0"}},
        {"a measure past the last", {repeat, "2"}},
        {"a negative measure", {repeat, "-1"}},
        {"a measure that is no number", {repeat, "uno"}},
        {"a measure with two signs", {repeat, "+-1"}},
        {"a measure with a fraction", {repeat, "1.0"}},
        {"a measure beyond 64 bits", {repeat, "99999999999999999999"}},
        {"an empty measure argument", {repeat, ""}},
    };
    for (const auto& [what, arguments] : cases) {
        const ProgramResult result =
            run(QStringList{"--demo-tail"} + arguments + QStringList{"--demo-order"});
        expectCleanEnd(result);
        EXPECT_EQ(result.out, demoOrderOutput) << what;
    }
}

using ScorePdf = ProgramRun;

TEST_F(ScorePdf, PrintsTheMeasuresPlayedAndWritesTheTuneAsAnA4Pdf) {
    struct Case {
        const char* document;
        std::string out;
        std::string pageSize;
    };
    const std::vector<Case> cases{
        {"two-measure-repeat.skwin", "misure suonate: [0, 0, 1, 1, 0, 0, 1, 1]\n", portraitA4},
        {"landscape.skwin", "misure suonate: [0, 0]\n", landscapeA4},
    };
    for (const Case& c : cases) {
        const ProgramResult result = run({"--score-pdf", fixture(c.document), "tune.pdf"});
        expectCleanEnd(result);
        EXPECT_EQ(result.out, c.out) << c.document;
        expectOnePagePdf("tune.pdf", c.pageSize, c.document);
    }
}

TEST_F(ScorePdf, ALongTuneRunsOverSeveralPages) {
    // Sixty-four measures at four a line are sixteen systems, more than the
    // height of one portrait page holds.
    QString measures;
    for (int m = 0; m < 64; ++m) {
        if (m > 0) measures += ',';
        measures +=
            QStringLiteral(
                R"({"notes":[{"id":"0B7A4C1E-0004-4000-8000-%1","pitch":4,"value":16,"dotted":false,"ornament":"none"}]})")
                .arg(m, 12, 10, QLatin1Char('0'));
    }
    QFile document(path("long.skwin"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write(QStringLiteral(R"({"measuresPerLine":4,"measures":[%1]})").arg(measures).toUtf8());
    document.close();

    const ProgramResult result = run({"--score-pdf", "long.skwin", "long.pdf"});
    expectCleanEnd(result);
    EXPECT_EQ(result.out.rfind("misure suonate: [0, 1, 2, ", 0), 0u) << result.out;
    const std::optional<PdfInfo> info = pdfInfo("long.pdf");
    ASSERT_TRUE(info);
    EXPECT_GT(info->pages, 1);
    EXPECT_EQ(info->pageSize.rfind(portraitA4, 0), 0u) << info->pageSize;
}

TEST_F(ScorePdf, BothPdfModesReplaceAnOldFileAndDropAFailedWriteSilently) {
    const QString tune = fixture("two-measure-repeat.skwin");
    for (const QStringList& arguments :
         {QStringList{"--score-pdf", tune, "old.pdf"}, QStringList{"--demo-pdf", "old.pdf"}}) {
        // Longer than any PDF of these tunes: a write that does not truncate
        // leaves its tail behind the new file's end marker.
        QFile old(path("old.pdf"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(1 << 20, 'x'));
        old.close();

        expectCleanEnd(run(arguments));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        const QByteArray written = old.readAll();
        EXPECT_TRUE(written.startsWith("%PDF")) << arguments.join(' ').toStdString();
        EXPECT_TRUE(written.trimmed().endsWith("%%EOF")) << arguments.join(' ').toStdString();
    }

    // The listing comes before the write; a write that fails adds nothing to it.
    const ProgramResult result = run({"--score-pdf", tune, "no-such-folder/tune.pdf"});
    expectCleanEnd(result);
    EXPECT_EQ(result.out, "misure suonate: [0, 0, 1, 1, 0, 0, 1, 1]\n");
    EXPECT_FALSE(exists("no-such-folder"));
}

TEST_F(ScorePdf, AnUnusableDocumentStopsTheModeWithoutOutput) {
    for (const QString& document : {fixture("note-without-dotted.skwin"), path("missing.skwin"), path(".")}) {
        const ProgramResult result = run({"--score-pdf", document, "tune.pdf"});
        expectCleanEnd(result);
        EXPECT_EQ(result.out, "") << document.toStdString();
        EXPECT_FALSE(exists("tune.pdf")) << document.toStdString();
    }
}

using FileCap = ProgramRun;

// A file one byte over the cap of every document and BWW file is unreadable
// input to every mode that reads one, each doing what it does for a missing
// file. Read, these files would be a valid document and a tune.
TEST_F(FileCap, EveryModeTakesAFileOverTheCapForAnUnreadableOne) {
    QFile tune(fixture("two-measure-repeat.skwin"));
    ASSERT_TRUE(tune.open(QIODevice::ReadOnly));
    ASSERT_TRUE(test::makeLongFile(path("over-cap.skwin"), tune.readAll(), ' '));
    ASSERT_TRUE(test::makeLongFile(path("over-cap.bww"), "& 2_4 LA_4 B_4 !t\n"));
    QFile script(path("script.json"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(R"([{"op":"undo"}])");
    script.close();

    struct Case {
        const char* what;
        QStringList arguments;
        std::string out;
    };
    const std::vector<Case> cases{
        {"--score-pdf", {"--score-pdf", "over-cap.skwin", "out.pdf"}, ""},
        {"--bww-test prints its empty table", {"--bww-test", "over-cap.bww"}, "ignorati: [:]\n"},
        {"--bww-pdf", {"--bww-pdf", "over-cap.bww", "out.pdf"}, ""},
        {"--bww-arrange", {"--bww-arrange", "over-cap.bww", "1", "0", "0"}, ""},
        {"--arrange-test goes on with the empty tune",
         {"--arrange-test", "over-cap.skwin", "1", "0", "0"},
         "prima: [[0]]\ndopo:  [[0]]\n"},
        {"--edit-script", {"--edit-script", "over-cap.skwin", "script.json", "out.json"}, ""},
        {"--demo-tail passes on", {"--demo-tail", "over-cap.skwin", "0", "--demo-order"}, demoOrderOutput},
    };
    for (const Case& c : cases) {
        const ProgramResult result = run(c.arguments);
        expectCleanEnd(result);
        EXPECT_EQ(result.out, c.out) << c.what;
        EXPECT_FALSE(exists("out.pdf")) << c.what;
        EXPECT_FALSE(exists("out.json")) << c.what;
    }
}

using OutputPaths = ProgramRun;

// Standard output named as the PDF file, as `--demo-pdf /dev/stdout | cat`:
// the bytes go down the pipe, directly or through a link, which stays.
TEST_F(OutputPaths, APdfNamedAsStandardOutputGoesDownThePipe) {
    // /proc/self/fd/1 rather than /dev/stdout, which links to it: nothing
    // this test runs can replace a file of /proc.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/fd/1"), path("out-link.pdf")));
    for (const QString& target : {QStringLiteral("/proc/self/fd/1"), path("out-link.pdf")}) {
        const ProgramResult result = run({"--demo-pdf", target});
        expectCleanEnd(result);
        EXPECT_EQ(result.out.rfind("%PDF", 0), 0u) << target.toStdString();
        EXPECT_NE(result.out.find("%%EOF"), std::string::npos) << target.toStdString();
    }
    EXPECT_TRUE(QFileInfo(path("out-link.pdf")).isSymLink());
    EXPECT_EQ(QFileInfo(path("out-link.pdf")).symLinkTarget(), QStringLiteral("/proc/self/fd/1"));
}

// Standard output named as the output, in the shell forms users write: the
// bytes join what the shell's redirection holds, after what the mode printed,
// and nothing the file held before or gets after is lost.
TEST_F(OutputPaths, StandardOutputNamedAsTheOutputJoinsTheRedirection) {
    const QString mode =
        QStringLiteral("\"$SKERROWIN\" --score-pdf '%1' ").arg(fixture("two-measure-repeat.skwin"));
    // The same run into a file of its own, to compare with.
    const ProgramResult single = run({"--score-pdf", fixture("two-measure-repeat.skwin"), "single.pdf"});
    expectCleanEnd(single);
    const QByteArray printed = QByteArray::fromStdString(single.out);
    ASSERT_FALSE(printed.isEmpty());
    const QByteArray pdf = test::contents(path("single.pdf"));
    const std::optional<PdfInfo> singleInfo = pdfInfo("single.pdf");
    ASSERT_TRUE(singleInfo);

    struct Case {
        QString script;
        QString output;  // the file the shell writes
        QByteArray before, after;
    };
    const std::vector<Case> cases{
        {"printf 'held text\\n' > log; " + mode + "/dev/stdout >> log", "log", "held text\n", ""},
        {"{ echo HEADER; " + mode + "/dev/stdout; echo FOOTER; } > grouped", "grouped", "HEADER\n",
         "FOOTER\n"},
        {mode + "/dev/stdout | cat > piped", "piped", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.toStdString());
        const ProgramResult result = runShell(c.script);
        expectCleanEnd(result);
        const QByteArray written = test::contents(path(c.output));
        ASSERT_EQ(written.size(), c.before.size() + printed.size() + pdf.size() + c.after.size());
        EXPECT_TRUE(written.startsWith(c.before + printed + "%PDF-"));
        EXPECT_TRUE(written.endsWith("%%EOF\n" + c.after));
        // The PDF in the middle is whole.
        QFile extracted(path("extracted.pdf"));
        ASSERT_TRUE(extracted.open(QIODevice::WriteOnly));
        extracted.write(written.mid(c.before.size() + printed.size(), pdf.size()));
        extracted.close();
        const std::optional<PdfInfo> info = pdfInfo("extracted.pdf");
        ASSERT_TRUE(info);
        EXPECT_EQ(info->pages, singleInfo->pages);
        EXPECT_EQ(info->pageSize, singleInfo->pageSize);
    }
}

// A descriptor the shell gives the mode takes the PDF where it stands, as
// standard output does; a number it did not give (closed, or never opened)
// takes nothing, whatever the program opened under that number itself.
TEST_F(OutputPaths, OnlyTheDescriptorsAModeIsGivenTakeItsOutput) {
    const QString mode = QStringLiteral("\"$SKERROWIN\" --demo-pdf ");
    ProgramResult result =
        runShell("printf 'held\\n' > log; " + mode + "/dev/fd/3 3>>log; " + mode + "/proc/self/fd/3 3>>log");
    expectCleanEnd(result);
    const QByteArray log = test::contents(path("log"));
    ASSERT_TRUE(log.startsWith("held\n%PDF-"));
    EXPECT_EQ(log.count("%PDF-"), 2);
    EXPECT_EQ(log.count("%%EOF"), 2);
    EXPECT_TRUE(log.endsWith("%%EOF\n"));

    const QStringList before = QDir(path(QString())).entryList(QDir::Files);
    for (const QString& script : {mode + "/dev/fd/3 3>&-", mode + "/dev/fd/9 9>&-", mode + "/dev/stdout >&-",
                                  mode + "/proc/self/fd/1 >&-"}) {
        SCOPED_TRACE(script.toStdString());
        result = runShell(script + "; echo \"status $?\" >&2");
        expectCleanEnd(result);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "status 0\n");
    }
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files), before);
}

// Two runs appending their state files to one: both states, in order.
TEST_F(OutputPaths, StateFilesAppendedToStandardOutputFollowEachOther) {
    QFile script(path("script.json"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("[]");
    script.close();
    const QString mode = QStringLiteral("\"$SKERROWIN\" --edit-script '%1' script.json /dev/stdout >> all")
                             .arg(editFixture("small.skwin"));
    expectCleanEnd(runShell(mode + "; " + mode));
    const QByteArray state = test::contents(editFixture("small-state.json"));
    EXPECT_EQ(test::contents(path("all")), state + state);
}

// A pipe whose reader has left before the PDF comes: the write fails and
// the mode ends as after any failed write, not killed by SIGPIPE.
TEST_F(OutputPaths, StandardOutputWithoutAReaderIsAFailedWrite) {
    // The FIFO's only reader is closed once the writer holds it open.
    const ProgramResult result = runShell(
        "mkfifo gone && exec 3<>gone 4>gone 3<&- && "
        "\"$SKERROWIN\" --demo-pdf /dev/stdout >&4; echo \"status $?\"");
    expectCleanEnd(result);
    EXPECT_EQ(result.out, "status 0\n");
}

}  // namespace
}  // namespace skerrowin::testing
