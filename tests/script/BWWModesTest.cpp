/*
 * Drives the program's BWW and arrangement modes through command-line arguments and judges them by
 * the text they print and the PDFs they leave behind. A shared fixture stores the language, places
 * input files where the program will look, then runs it and hands back what it printed. Settings
 * and files have to be in place before the run that reads them. Unusable input must still end with
 * exit code 0, so a refused request shows as empty output or an absent file, not as an error. The
 * larger tests are tables of cases, each run on its own, and the last one pins which option wins
 * when several are given.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace skerrowin::testing {
namespace {

using namespace std::string_literals;

// The BWW and arrangement modes, run as a user would, in Italian unless a
// test says otherwise.
class BWWModeRun : public ProgramRun {
protected:
    void SetUp() override { setLanguage("it"); }

    // Can be called again in the middle of a test: the new language holds for the runs that
    // follow.
    void setLanguage(const char* language) {
        // The QSettings object is a temporary, and its destructor writes the change to disk. The
        // file is therefore complete before the next run starts; a longer-lived object could still
        // be holding the value back.
        QSettings(path("config/skerrowin/skerrowin.conf"), QSettings::IniFormat)
            .setValue(QStringLiteral("language"), QString::fromLatin1(language));
    }

    // Replaces a file of the same name. A failed ASSERT leaves only this helper, not the calling
    // test, and the bytes are flushed when the local QFile is destroyed on return.
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // What the mode printed; it must end by itself with exit code 0.
    std::string output(const QStringList& arguments) {
        const ProgramResult result = run(arguments);
        // EXPECT rather than ASSERT, because ASSERT macros need a function returning void. After a
        // failure the text is still returned, so the caller's comparison is reported too.
        EXPECT_TRUE(result.finished) << result.err;
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    }
};

// Units are thirty-second notes: 2/4 holds 16 of them and 6/8 holds 24, so the leading 8 is a
// half-filled measure. Endings read as measure:ending with measures counted from 0, so "5:2" is
// the last of the six measures.
const std::string reportOutput =
    "Report | March | Trad. | 2/4 | tempo 80.0 | battute 6\n"
    "  unità per battuta (capacità 16): [8, 16, 16, 16, 16, 16]\n"
    "  finali: [\"4:1\", \"5:2\"]\n"
    "  coda alternativa battuta 2: 1ª [d], 2ª [e, f]\n"
    "  note nel playback: 18\n"
    "  legature: [1]\n"
    "  ritornelli: [\"1[\", \"2]\", \"3[\", \"4]\"]\n"
    "Report (6/8) |  |  | 6/8 | tempo 80.0 | battute 2\n"
    "  unità per battuta (capacità 24): [24, 24]\n"
    "  finali: []\n"
    "  note nel playback: 3\n"
    "  legature: [0]\n"
    "  ritornelli: []\n"
    "ignorati: [\"X_4\": 1, \"terzina non valida (non tre note nella battuta)\": 1]\n";

// Twenty-four measures of four doubled eighths: four fit a portrait line, ten
// only a landscape one.
QByteArray doublings() {
    QByteArray text = "& 2_4";
    // Four eighths fill a 2/4 measure exactly.
    for (int m = 0; m < 24; ++m) text += " dbe El_8 dbf Fr_8 dbe El_8 dbf Fr_8 !";
    return text + "\n";
}

// A second-time ending of 2 000 notes shared by 1 000 repeated one-measure
// parts: played out in full it would be two million notes.
QByteArray sharedEndingBlowUp() {
    QByteArray text = "& 2_4 '21";
    for (int n = 0; n < 2000; ++n) text += " LA_8";
    text += " !I\n";
    // Each part adds one measure, so with the long ending the tune has 1001.
    for (int part = 0; part < 1000; ++part) text += "B_4 B_4 ''! ";
    return text + "\n";
}

using BWWTestMode = BWWModeRun;

TEST_F(BWWTestMode, ReportsEveryTuneThenTheSkippedItems) {
    EXPECT_EQ(output({"--bww-test", fixture("report.bww")}), reportOutput);

    // Only the reason for the skipped triplet follows the language; the label "ignorati" is the
    // same in both.
    setLanguage("en");
    const std::string english = output({"--bww-test", fixture("report.bww")});
    // The newlines at both ends of the searched text make it match a whole line.
    EXPECT_NE(
        english.find("\nignorati: [\"X_4\": 1, \"invalid triplet (not three notes in the measure)\": 1]\n"),
        std::string::npos)
        << english;
}

TEST_F(BWWTestMode, AFileWithoutTunesPrintsOnlyTheSkippedItems) {
    struct Case {
        const char* name;
        QByteArray bytes;  // none: the file does not exist
        std::string out;
    };
    // The garbage case gives its length, 9, and its expected text uses the s suffix, since a plain
    // C string would end at the first NUL. Byte FF comes out as C3 BF and byte 80 as E2 82 AC,
    // their UTF-8 forms when read as Windows-1252.
    const std::vector<Case> cases{
        {"missing file", {}, "ignorati: [:]\n"},
        {"header lines only", "\"Title\",(T,L,0,0,Times New Roman,16,700,0,0,18,0,0,0)\n", "ignorati: [:]\n"},
        {"music without a time signature", "LA_4 X_4 !\n", "ignorati: [\"X_4\": 1]\n"},
        // Not UTF-8, so read one character per byte; NUL bytes stay in the token.
        {"binary garbage", QByteArray("\x00\xff\x80\x00_4 '9", 9),
         "ignorati: [\"\x00\xC3\xBF\xE2\x82\xAC\x00_4\": 1, \"'9 (finale oltre la 2ª volta)\": 1]\n"s},
    };
    for (const Case& c : cases) {
        // Clears what an earlier case wrote, so that a case with null bytes really meets a missing
        // file wherever it stands in the table.
        QFile::remove(path("tune.bww"));
        if (!c.bytes.isNull()) writeFile("tune.bww", c.bytes);
        EXPECT_EQ(output({"--bww-test", "tune.bww"}), c.out) << c.name;
    }
}

TEST_F(BWWTestMode, ASharedEndingThatWouldBlowUpThePlayingOrderStopsAtItsLimit) {
    writeFile("blow-up.bww", sharedEndingBlowUp());
    const std::string out = output({"--bww-test", "blow-up.bww"});
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(out.rfind("Senza titolo |  |  | 2/4 | tempo 0.0 | battute 1001\n", 0), 0u)
        << out.substr(0, 200);
    // The playing order is cut at 200000 notes, a tenth of the full two million, and the report
    // still comes out.
    EXPECT_NE(out.find("\n  note nel playback: 200000\n"), std::string::npos);
    EXPECT_NE(out.find("\n  finali: [\"0:2\"]\n"), std::string::npos);

    // The PDF of the same tune: layout and drawing never unroll the repeats.
    EXPECT_EQ(output({"--bww-pdf", "blow-up.bww", "blow-up.pdf"}), "");
    const std::optional<PdfInfo> info = pdfInfo("blow-up.pdf");
    ASSERT_TRUE(info);
    EXPECT_GT(info->pages, 1);
}

using BWWPdfMode = BWWModeRun;

TEST_F(BWWPdfMode, WritesTheFirstTuneOnPagesOfItsOrientation) {
    writeFile("doublings.bww", doublings());
    // Eight sixteenths also fill a 2/4 measure, but with twice the notes of a measure in
    // doublings(), which is what forces the landscape page.
    QByteArray dense = "& 2_4";
    for (int m = 0; m < 16; ++m)
        dense += " dbe El_16 dbf Fr_16 dbe El_16 dbf Fr_16 dbe El_16 dbf Fr_16 dbe El_16 dbf Fr_16 !";
    writeFile("dense.bww", dense);
    struct Case {
        const char* name;
        QStringList arguments;
        std::string pageSize;
    };
    const std::vector<Case> cases{
        {"two tunes: the first", {"--bww-pdf", fixture("report.bww"), "tune.pdf"}, "595 x 842 pts"},
        {"ties between same pitches",
         {"--tie-same", "--bww-pdf", fixture("report.bww"), "tune.pdf"},
         "595 x 842 pts"},
        {"four measures fit a portrait line", {"--bww-pdf", "doublings.bww", "tune.pdf"}, "595 x 842 pts"},
        {"too dense for portrait", {"--bww-pdf", "dense.bww", "tune.pdf"}, "842 x 595 pts"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(output(c.arguments), "") << c.name;
        expectOnePagePdf("tune.pdf", c.pageSize, c.name);
    }
}

// Covers music that never opens a tune because no time signature precedes it, an input that does
// not exist, and a good tune whose target folder does not exist. The folder must not be created on
// the way.
TEST_F(BWWPdfMode, WritesNothingWithoutATuneOrAPlaceToWrite) {
    writeFile("no-time.bww", "LA_4 B_4 !\n");
    for (const QStringList& arguments :
         {QStringList{"--bww-pdf", "no-time.bww", "tune.pdf"},
          QStringList{"--bww-pdf", "missing.bww", "tune.pdf"},
          QStringList{"--bww-pdf", fixture("report.bww"), "no-such-folder/tune.pdf"}}) {
        EXPECT_EQ(output(arguments), "") << arguments.join(' ').toStdString();
        EXPECT_FALSE(exists("tune.pdf"));
        EXPECT_FALSE(exists("no-such-folder"));
    }
}

using ArrangeModes = BWWModeRun;

TEST_F(ArrangeModes, BWWArrangePrintsTheSystemsBeforeAndAfter) {
    struct Case {
        const char* name;
        // Measures count from 0 and last is inclusive, so the six measures allow 0 to 5. Numbers
        // that are refused print neither line, not even the layout before.
        QStringList numbers;  // measures per line, first, last
        std::string out;
    };
    const std::string before = "prima: [[0, 1, 2, 3, 4], [5]]\n";
    // Lines are counted from the first measure given, and no break is put in front of it. With 2,
    // 1, 4 the groups are 1-2 and 3-4; measure 0 stays on the line of 1 and 2, and 5 keeps its
    // own. With 3, 1, 5 the groups are 1-3 and 4-5, so the old break before 5 goes.
    const std::vector<Case> cases{
        {"two a line from measure 1", {"2", "1", "4"}, before + "dopo:  [[0, 1, 2], [3, 4], [5]]\n"},
        {"signs and leading zeros, to the last measure",
         {"+3", "01", "5"},
         before + "dopo:  [[0, 1, 2, 3], [4, 5]]\n"},
        {"a negative last", {"2", "0", "-0005"}, ""},
        {"none a line changes nothing", {"0", "0", "5"}, before + "dopo:  [[0, 1, 2, 3, 4], [5]]\n"},
        {"last is the measure count", {"2", "0", "6"}, ""},
        {"first after last", {"2", "3", "2"}, ""},
        {"first below 0", {"2", "-1", "2"}, ""},
        {"not an integer", {"2.0", "0", "2"}, ""},
        {"two signs", {"+-2", "0", "2"}, ""},
        {"a space", {"2", " 0", "2"}, ""},
        {"beyond 64 bits", {"2", "0", "9223372036854775808"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(output(QStringList{"--bww-arrange", fixture("report.bww")} + c.numbers), c.out) << c.name;

    // Without a tune there is nothing to arrange, so even the smallest range prints nothing;
    // --arrange-test differs here and falls back to an empty tune.
    writeFile("no-time.bww", "LA_4 B_4 !\n");
    EXPECT_EQ(output({"--bww-arrange", "no-time.bww", "2", "0", "0"}), "");
}

TEST_F(ArrangeModes, BWWArrangeOnLandscapePagesWhenAsked) {
    writeFile("doublings.bww", doublings());
    const std::string before =
        "prima: [[0, 1, 2, 3], [4, 5, 6, 7], [8, 9, 10, 11], [12, 13, 14, 15], [16, 17, 18, 19], [20, 21, "
        "22, "
        "23]]\n";
    // Ten a line asks for groups 0-9, 10-19 and 20-23. In portrait the two full groups are too
    // wide and each splits into three and seven; the last group of four fits as it is.
    EXPECT_EQ(output({"--bww-arrange", "doublings.bww", "10", "0", "23"}),
              before +
                  "dopo:  [[0, 1, 2], [3, 4, 5, 6, 7, 8, 9], [10, 11, 12], [13, 14, 15, 16, 17, 18, 19], "
                  "[20, 21, 22, 23]]\n");
    // The same request in landscape keeps both groups of ten whole. The layout before is still the
    // portrait one.
    EXPECT_EQ(output({"--landscape", "--bww-arrange", "doublings.bww", "10", "0", "23"}),
              before +
                  "dopo:  [[0, 1, 2, 3, 4, 5, 6, 7, 8, 9], [10, 11, 12, 13, 14, 15, 16, 17, 18, 19], "
                  "[20, 21, 22, 23]]\n");
}

TEST_F(ArrangeModes, ArrangeTestWorksOnTheDocumentOrTheEmptyTune) {
    EXPECT_EQ(output({"--arrange-test", fixture("two-measure-repeat.skwin"), "1", "0", "1"}),
              "prima: [[0, 1]]\ndopo:  [[0], [1]]\n");
    // A document that is missing or cannot be decoded gives way to a tune of one measure, so 0 to
    // 0 is a valid range.
    EXPECT_EQ(output({"--arrange-test", "missing.skwin", "2", "0", "0"}), "prima: [[0]]\ndopo:  [[0]]\n");
    EXPECT_EQ(output({"--arrange-test", fixture("note-without-dotted.skwin"), "2", "0", "0"}),
              "prima: [[0]]\ndopo:  [[0]]\n");
    // Measure 1 lies past the single measure of the empty tune, so the range is refused.
    EXPECT_EQ(output({"--arrange-test", "missing.skwin", "2", "0", "1"}), "");
}

TEST_F(ArrangeModes, AZoomOfZeroOrBelowLaysOutAsTheDefault) {
    // At the default 0.75 twelve measures stand on one line; a width divided
    // by such a zoom would give the narrowest layout, three lines, as at zoom 3.
    QByteArray measures;
    // Counting from 10 keeps the number at two digits, 10 to 21, which completes the twelve digits
    // of the last UUID group and makes each id different.
    for (int m = 0; m < 12; ++m)
        measures += QByteArray(m == 0 ? "" : ",") + R"({"notes":[{"id":"0B7A4C1E-0004-4000-8000-0000000000)" +
                    QByteArray::number(m + 10) +
                    R"(","pitch":4,"value":16,"dotted":false,"ornament":"none"}]})";
    const std::string oneLine = "[[0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]]";
    const std::string threeLines = "[[0, 1, 2, 3], [4, 5, 6, 7, 8, 9], [10, 11]]";
    for (const auto& [zoom, systems] : std::vector<std::pair<QByteArray, std::string>>{
             {"0.75", oneLine}, {"0", oneLine}, {"-2", oneLine}, {"3", threeLines}}) {
        writeFile("zoom.skwin", R"({"zoom":)" + zoom + R"(,"measures":[)" + measures + "]}");
        // Zero measures a line leaves the layout alone, so both printed lines show what the zoom
        // alone produces.
        EXPECT_EQ(output({"--arrange-test", "zoom.skwin", "0", "0", "11"}),
                  "prima: " + systems + "\ndopo:  " + systems + "\n")
            << zoom.toStdString();
    }
    EXPECT_EQ(output({"--arrange-test", fixture("two-measure-repeat.skwin"), "x", "0", "1"}), "");
}

using BWWOptionOrder = BWWModeRun;

TEST_F(BWWOptionOrder, TheRowsStandBetweenScorePdfAndDemoOrder) {
    // Holds no tune, yet its one unknown token gives --bww-test a line to print, which shows that
    // this mode ran.
    writeFile("no-time.bww", "X_4\n");
    const std::string bwwTest = "ignorati: [\"X_4\": 1]\n";
    const std::string arranged = "prima: [[0]]\ndopo:  [[0]]\n";
    // The three expected texts differ, so the output alone tells which mode ran. An option with
    // too few arguments is passed over: --bww-pdf needs two and --bww-arrange four, and the cases
    // give them one and three.
    struct Case {
        const char* what;
        QStringList arguments;
        std::string out;
    };
    const std::vector<Case> cases{
        {"--score-pdf comes first",
         {"--bww-test", "no-time.bww", "--score-pdf", fixture("two-measure-repeat.skwin"), "s.pdf"},
         "misure suonate: [0, 0, 1, 1, 0, 0, 1, 1]\n"},
        {"--bww-test before --bww-pdf",
         {"--bww-pdf", "no-time.bww", "t.pdf", "--bww-test", "no-time.bww"},
         bwwTest},
        {"--bww-pdf short of an argument",
         {"--arrange-test", "missing", "1", "0", "0", "--bww-pdf", "no-time.bww"},
         arranged},
        {"--arrange-test before --demo-order",
         {"--demo-order", "--arrange-test", "missing", "1", "0", "0"},
         arranged},
        {"--bww-arrange short of an argument, then --arrange-test",
         {"--arrange-test", "missing", "1", "0", "0", "--bww-arrange", "no-time.bww", "1", "0"},
         arranged},
    };
    for (const Case& c : cases) EXPECT_EQ(output(c.arguments), c.out) << c.what;
    EXPECT_FALSE(exists("t.pdf"));
}

}  // namespace
}  // namespace skerrowin::testing
