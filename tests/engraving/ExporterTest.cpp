// PDF data read back with poppler's tools: page count, page size, texts and
// their places; saving through the save panel; printing through QPrinter's
// PDF output.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "DrawingFixtures.h"
#include "PdfTools.h"
#include "RichTune.h"
#include "WriteFailures.h"
#include "engraving/Exporter.h"
#include "model/Translations.h"
#include "platform/headless/HeadlessExportDialogs.h"
#include "platform/headless/UserPrintMarginSettings.h"

namespace skerrowin {
namespace {

using namespace drawing_test;

// Expected texts are named by their Italian source string and go through the same lookup as the
// program's texts, so no expectation spells out a translation.
QString translated(const char* italian) { return QString::fromStdString(Translations::translate(italian)); }

// Gives a path in the scratch folder with no file left at it, so a later check cannot pass on the
// output of an earlier run. Each call deletes the file, so take the path before writing to it. A
// folder of that name stays, since QFile::remove only removes files.
QString scratchPath(const QString& name) {
    QDir().mkpath(QStringLiteral(SKERROWIN_DRAWING_SCRATCH));
    const QString path = QStringLiteral(SKERROWIN_DRAWING_SCRATCH "/") + name;
    QFile::remove(path);
    return path;
}

// Each score is exported in memory, written to a scratch file and measured by the PDF tools. A4 is
// 595 x 842 points here, and landscape swaps the two numbers. A score of no measures still has to
// give one page.
TEST(PdfOutput, OneA4PagePerLayoutPage) {
    struct Case {
        const char* file;
        Score score;
        QSizeF size;
        int pages;
    };
    Score shortLandscape = plainScore(2);
    shortLandscape.landscape = true;
    const Case cases[] = {
        {"short-portrait.pdf", plainScore(2), {595, 842}, 1},
        {"short-landscape.pdf", shortLandscape, {842, 595}, 1},
        {"rich-portrait.pdf", richTune(false, 3), {595, 842}, 2},
        {"rich-landscape.pdf", richTune(true, 2), {842, 595}, 2},
        {"empty.pdf", plainScore(0), {595, 842}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = Exporter::pdfData(c.score);
        // Stops at data that is no PDF, such as the empty array of a failed export, before the
        // tools are run on it.
        ASSERT_TRUE(bytes.startsWith("%PDF"));
        const PdfInfo info = pdfInfo(writeScratch(bytes, QString::fromLatin1(c.file)));
        EXPECT_EQ(info.pages, c.pages);
        EXPECT_EQ(info.pageSize, c.size);
    }
}

// The texts must be found as characters in the PDF, which would fail if they were drawn as
// outlines. The second half exports a score with empty texts and checks that no prompt for them is
// printed.
TEST(PdfOutput, PageTextsComeOutAsTextWithoutPlaceholders) {
    const QString path = writeScratch(Exporter::pdfData(richTune(false, 3)), QStringLiteral("texts.pdf"));
    const QString text = pdfText(path);
    for (const char* expected :
         {"The Skerrowin March", "2/4 March", "Trad. arr. Test", "Left footer", "Right footer", "Free text"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    // Page 2 carries its number at the top right: right edge at 20 + (W - 20) * zoom.
    const QRectF number = wordBox(path, QStringLiteral("2"), 2);
    // An empty box has its top at 0 and would pass the check on the top edge below, so the word
    // has to be found first.
    ASSERT_FALSE(number.isEmpty());
    // With the page width W = 740 and the zoom 0.75 this is 20 + 720 * 0.75 = 560 points.
    EXPECT_NEAR(number.right(), 20 + (740 - 20) * 0.75, 1.5);
    EXPECT_LT(number.top(), 25);

    const QString plain =
        pdfText(writeScratch(Exporter::pdfData(plainScore(1)), QStringLiteral("plain.pdf")));
    // The prompts are looked up by their Italian source strings, so the check holds in the
    // language the program would show.
    for (const char* placeholder :
         {"Titolo", "Tipo di brano", "Autore", "Testo a sinistra", "Testo a destra"})
        EXPECT_FALSE(plain.contains(translated(placeholder))) << placeholder;
}

// Where the title's centre lands on the page, points from the top left.
QPointF titleCentre(const QByteArray& pdf, const QString& name) {
    // Searches for one word, so the score handed in needs the title "Margined". Writing under
    // `name` replaces the scratch file of that name.
    return wordBox(writeScratch(pdf, name), QStringLiteral("Margined")).center();
}

// The place a point of an unmargined page takes on a page with margins.
QPointF shrunk(const QPointF& p, const PrintMargins& margins) {
    // Upright A4 only; a landscape page would need the two sides swapped.
    const QRectF page(0, 0, 595, 842);
    const QRectF r = margins.contentRect(page);
    // One scale for both directions, taken from the widths, so the page keeps its proportions.
    const double s = r.width() / page.width();
    // The content rectangle counts y upwards from the bottom of the page, while word boxes count
    // downwards from the top. A rectangle at y 40 and 700 high on the 842 page therefore starts
    // 842 - 40 - 700 = 102 points below the top edge.
    return {r.x() + p.x() * s, (page.height() - r.y() - r.height()) + p.y() * s};
}

// The title's place on an unmargined page is measured once, then moved by shrunk() for each set of
// margins and compared with where the margined PDF really has it.
TEST(PdfOutput, MarginedPagesAreShrunkIntoTheMargins) {
    Score score = plainScore(2);
    score.title = "Margined";
    const QPointF plain = titleCentre(Exporter::pdfData(score), QStringLiteral("unmargined.pdf"));
    // Half of 595. This also proves that the title was found, without which the comparisons below
    // would mean nothing.
    ASSERT_NEAR(plain.x(), 297.5, 1) << "the title is centred on the page";
    // Zero margins must leave the title where it was, a single margin shifts and shrinks the page,
    // and four margins show that the sides are not mixed up.
    const PrintMargins cases[] = {{0, 0, 0, 0}, {30, 0, 0, 0}, {10, 10, 40, 5}};
    for (const PrintMargins& margins : cases) {
        const QByteArray bytes = Exporter::marginedPDF(score, margins);
        const QString path = writeScratch(bytes, QStringLiteral("margined.pdf"));
        // The margins shrink the content, never the sheet.
        EXPECT_EQ(pdfInfo(path).pageSize, QSizeF(595, 842));
        const QPointF at = titleCentre(bytes, QStringLiteral("margined.pdf"));
        const QPointF expected = shrunk(plain, margins);
        EXPECT_NEAR(at.x(), expected.x(), 0.5) << margins.left;
        EXPECT_NEAR(at.y(), expected.y(), 0.5) << margins.left;
    }
}

// An empty title and the default titles in Italian and English give the translated word for a
// tune. Other titles are kept, apart from the slash, which becomes a hyphen; a lone space counts
// as a title and is not trimmed.
TEST(SavePdf, ProposesTheTitleOrTune) {
    const QString tune = translated("Brano");
    const std::pair<const char*, QString> cases[] = {
        {"", tune},
        {"Senza titolo", tune},
        {"Untitled", tune},
        {"Scotland the Brave", QStringLiteral("Scotland the Brave")},
        {"6/8 March", QStringLiteral("6-8 March")},      // never a path
        {"Reel \\ Jig", QStringLiteral("Reel \\ Jig")},  // a backslash is a plain character here
        {" ", QStringLiteral(" ")},
    };
    for (const auto& [title, expected] : cases) {
        Score score;
        score.title = title;
        EXPECT_EQ(Exporter::proposedName(score), expected) << title;
    }
}

TEST(SavePdf, WritesTheChosenFileOrReportsWhyNot) {
    Score score = plainScore(2);
    score.title = "Saved";
    const QString path = scratchPath(QStringLiteral("saved.pdf"));
    // The first argument is the path the save panel answers with, the second the file that
    // printing goes to. No value stands for a cancelled dialog.
    platform::HeadlessExportDialogs dialogs(path, std::nullopt);
    Exporter::savePDF(score, dialogs);
    // The panel must have been asked exactly once, and the list is indexed below, so a wrong count
    // ends the test here.
    ASSERT_EQ(dialogs.panelRequests().size(), 1u);
    EXPECT_EQ(dialogs.panelRequests()[0].title, translated("Esporta PDF"));
    EXPECT_EQ(dialogs.panelRequests()[0].proposedName, QStringLiteral("Saved"));
    EXPECT_TRUE(dialogs.alerts().empty());
    EXPECT_EQ(pdfInfo(path).pages, 1);

    // Cancelling is no failure, so no alert may appear.
    platform::HeadlessExportDialogs cancelled(std::nullopt, std::nullopt);
    Exporter::savePDF(score, cancelled);
    EXPECT_TRUE(cancelled.alerts().empty());

    // A name with another extension is written as a PDF of that name.
    const QString text = scratchPath(QStringLiteral("export.txt"));
    QFile::remove(text);
    platform::HeadlessExportDialogs typed(text, std::nullopt);
    Exporter::savePDF(score, typed);
    EXPECT_TRUE(typed.alerts().empty());
    // The extension is added to the whole name, giving export.txt.pdf, and nothing is written
    // under the name as typed.
    EXPECT_EQ(pdfInfo(text + QStringLiteral(".pdf")).pages, 1);
    EXPECT_FALSE(QFileInfo::exists(text));

    // A folder that does not exist, and a path that is a folder: an alert
    // with the system's reason, and nothing left behind.
    const QString folder = scratchPath(QStringLiteral("a-folder.pdf"));
    // The folder's name already ends in .pdf, so the save aims at the folder itself and not at a
    // longer name beside it.
    QDir().mkpath(folder);
    // scratchPath makes only the scratch folder, so the subfolder "missing" does not exist and the
    // file in it cannot be created.
    for (const QString& bad : {scratchPath(QStringLiteral("missing/x.pdf")), folder}) {
        platform::HeadlessExportDialogs failing(bad, std::nullopt);
        Exporter::savePDF(score, failing);
        ASSERT_EQ(failing.alerts().size(), 1u) << bad.toStdString();
        EXPECT_EQ(failing.alerts()[0].message, translated("Impossibile salvare il PDF"));
        EXPECT_FALSE(failing.alerts()[0].informative.isEmpty());
        // Asks for a file and not for mere existence, because one of the two paths is a folder
        // that is still there.
        EXPECT_FALSE(QFileInfo(bad).isFile());
    }
}

// Calls writePDF directly with chosen bytes and paths, which reaches cases the save panel cannot
// bring about, such as a PDF with no bytes.
TEST(SavePdf, WritesThePdfAndReportsWhatCannotBeMadeOrWritten) {
    const QString replaced = scratchPath(QStringLiteral("replaced.pdf"));
    QFile old(replaced);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older export");
    // Closing flushes the old bytes to the disk before the cases replace them.
    old.close();
    const QString folder = scratchPath(QStringLiteral("written-folder"));
    QDir().mkpath(folder);
    struct Case {
        const char* name;
        QByteArray data;
        QString path;
        bool written;
    };
    // The order matters: the second case replaces the older export, and the fourth then tries to
    // write nothing over it. The check after the loop expects the bytes of the second case.
    const Case cases[] = {
        {"a PDF", QByteArrayLiteral("%PDF-1.4 bytes"), scratchPath(QStringLiteral("written.pdf")), true},
        {"an existing file is replaced", QByteArrayLiteral("%PDF-1.4 new"), replaced, true},
        {"a PDF that could not be made", QByteArray(), scratchPath(QStringLiteral("never-made.pdf")), false},
        {"no bytes never replace an existing file", QByteArray(), replaced, false},
        {"the target is a folder", QByteArrayLiteral("%PDF-1.4 bytes"), folder, false},
    };
    QFile::remove(scratchPath(QStringLiteral("never-made.pdf")));
    for (const Case& c : cases) {
        // The path is passed in, so neither dialog needs an answer; the object only collects the
        // alerts. A new one for each case keeps their counts apart.
        platform::HeadlessExportDialogs dialogs(std::nullopt, std::nullopt);
        Exporter::writePDF(c.data, c.path, dialogs);
        if (c.written) {
            EXPECT_TRUE(dialogs.alerts().empty()) << c.name;
            QFile file(c.path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
            EXPECT_EQ(file.readAll(), c.data) << c.name;
            continue;
        }
        ASSERT_EQ(dialogs.alerts().size(), 1u) << c.name;
        EXPECT_EQ(dialogs.alerts()[0].message, translated("Impossibile salvare il PDF")) << c.name;
        // With no bytes only the message is required. The system's reason is expected just where
        // writing was really tried.
        if (c.data.isEmpty()) continue;
        EXPECT_FALSE(dialogs.alerts()[0].informative.isEmpty()) << c.name;
        // The failed write must not have replaced the folder with a file.
        EXPECT_TRUE(QFileInfo(c.path).isDir()) << c.name;
    }
    // What could not be made left nothing behind and the older export intact.
    EXPECT_FALSE(QFileInfo::exists(scratchPath(QStringLiteral("never-made.pdf"))));
    QFile kept(replaced);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArrayLiteral("%PDF-1.4 new"));
}

// A full disk, a locked folder or a name too long for the temporary file:
// the older export stays whole and the alert gives the system's reason.
TEST(SavePdf, AWriteThatFailsKeepsTheOlderExport) {
    const Score score = richTune(false);
    // The PDF has to be far larger than the space on the full disk, or it might fit and the write
    // would not fail.
    ASSERT_GT(Exporter::pdfData(score).size(), 4 * test::fullDiskBytes);
    // The dialogs are made inside the callback, so each run starts with no alerts and must add
    // exactly one. A failed ASSERT in the callback leaves only the callback, not the test.
    test::expectOldFileKept(QStringLiteral(".pdf"), "%PDF-1.4 an older export", [&](const QString& path) {
        platform::HeadlessExportDialogs dialogs(path, std::nullopt);
        Exporter::savePDF(score, dialogs);
        ASSERT_EQ(dialogs.alerts().size(), 1u);
        EXPECT_EQ(dialogs.alerts()[0].message, translated("Impossibile salvare il PDF"));
        EXPECT_FALSE(dialogs.alerts()[0].informative.isEmpty());
    });
}

TEST(Printing, PrintsEveryPageInsideTheStoredMargins) {
    platform::UserPrintMarginSettings settings;
    const PrintMargins margins{30, 0, 10, 0};
    // print() takes the margins from the settings and not as an argument, so they have to be
    // stored before it is called.
    margins.save(settings);
    for (const bool landscape : {false, true}) {
        Score score = plainScore(2);
        score.title = "Margined";
        score.landscape = landscape;
        const QString path =
            scratchPath(landscape ? QStringLiteral("printed-landscape.pdf") : QStringLiteral("printed.pdf"));
        // Printing uses the second answer, the output file; the save panel plays no part.
        platform::HeadlessExportDialogs dialogs(std::nullopt, path);
        Exporter::print(score, dialogs, settings);
        const PdfInfo info = pdfInfo(path);
        EXPECT_EQ(info.pages, 1);
        // One point of tolerance, where the exported PDFs had to match exactly, since the size
        // comes from the printer's page here.
        EXPECT_NEAR(info.pageSize.width(), landscape ? 842 : 595, 1);
        EXPECT_NEAR(info.pageSize.height(), landscape ? 595 : 842, 1);
        if (landscape) continue;
        // The printed page is the margined PDF page.
        const QPointF printed = wordBox(path, QStringLiteral("Margined")).center();
        // The same score and margins through the other route: both must put the title at the same
        // place.
        const QPointF expected = titleCentre(Exporter::marginedPDF(score, margins), QStringLiteral("m.pdf"));
        EXPECT_NEAR(printed.x(), expected.x(), 1);
        EXPECT_NEAR(printed.y(), expected.y(), 1);
    }
    // No printer (or the dialog cancelled): nothing happens.
    platform::HeadlessExportDialogs none(std::nullopt, std::nullopt);
    Exporter::print(plainScore(1), none, settings);
    EXPECT_TRUE(none.alerts().empty());
}

}  // namespace
}  // namespace skerrowin
