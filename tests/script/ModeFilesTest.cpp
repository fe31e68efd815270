// The command-line modes' file reads and their atomic writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include "script/ModeFiles.h"
#include "tests/engraving/FileFixtures.h"
#include "tests/engraving/WriteFailures.h"

namespace skerrowin {
namespace {

using test::contents;
using test::local;

TEST(ModeFiles, WritesReplaceTheWholeFileOrLeaveNothingBehind) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString replaced = folder.filePath(QStringLiteral("replaced.pdf"));
    QFile old(replaced);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(1 << 16, 'x'));  // longer than what replaces it
    old.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("a-folder")));

    struct Case {
        const char* name;
        QString file;
        QByteArray bytes;
        bool written;
    };
    const Case cases[] = {
        {"a new file", QStringLiteral("new.pdf"), QByteArrayLiteral("%PDF-1.4 new"), true},
        {"an older, longer file", QStringLiteral("replaced.pdf"), QByteArrayLiteral("%PDF-1.4 short"), true},
        {"no bytes", QStringLiteral("empty.pdf"), QByteArray(), true},
        {"a name outside ASCII", QStringLiteral("Brano è.pdf"), QByteArrayLiteral("%PDF-1.4 è"), true},
        {"a folder that does not exist", QStringLiteral("missing/x.pdf"), QByteArrayLiteral("%PDF"), false},
        {"a path that is a folder", QStringLiteral("a-folder"), QByteArrayLiteral("%PDF"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(c.file);
        EXPECT_EQ(ModeFiles::write(local(path), c.bytes), c.written);
        if (c.written) {
            EXPECT_EQ(contents(path), c.bytes);
        }
    }
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("a-folder"))).isDir());
    // Every write went through a temporary file; none of them stays.
    QStringList left = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QStringList expected{"a-folder", "Brano è.pdf", "empty.pdf", "new.pdf", "replaced.pdf"};
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

// The PDFs and state files of the modes under a full disk, a locked folder
// or a name too long for the temporary file: false, the old file whole.
TEST(ModeFiles, AWriteThatFailsKeepsTheOldFile) {
    const QByteArray bytes(16 * test::fullDiskBytes, 'n');
    test::expectOldFileKept(QStringLiteral(".json"), "{\"old\": true}",
                            [&](const QString& path) { EXPECT_FALSE(ModeFiles::write(local(path), bytes)); });
}

TEST(ModeFiles, ADocumentThatCannotBeReadOrDecodedIsNoScore) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string fifo = local(folder.filePath(QStringLiteral("pipe")));
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A valid document, and a BWW tune then a hole: only the cap refuses them.
    const QString document = folder.filePath(QStringLiteral("over-cap.skwin"));
    const QString bww = folder.filePath(QStringLiteral("over-cap.bww"));
    ASSERT_TRUE(test::makeLongFile(
        document, contents(QStringLiteral(SKERROWIN_TEST_DATA "/context/grip-after-d.skwin")), ' '));
    ASSERT_TRUE(test::makeLongFile(bww, "& 2_4 LA_4 B_4 !t\n"));
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"a missing file", SKERROWIN_TEST_DATA "/context/missing.skwin"},
        {"a folder", SKERROWIN_TEST_DATA "/context"},
        {"a file that is no document", SKERROWIN_TEST_DATA "/context/README.md"},
        // Read to its end, these would fill the memory or wait forever.
        {"a device that never ends", "/dev/zero"},
        {"a pipe nobody writes into", fifo},
        {"a document one byte over the size cap", local(document)},
        {"a BWW file one byte over the size cap", local(bww)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ModeFiles::readDocument(c.path)) << c.name;
        EXPECT_TRUE(ModeFiles::readBWW(c.path).tunes.empty()) << c.name;
        EXPECT_FALSE(ModeFiles::readFirstBWWTune(c.path)) << c.name;
    }
    EXPECT_TRUE(ModeFiles::readDocument(SKERROWIN_TEST_DATA "/context/grip-after-d.skwin"));
}

TEST(ModeFiles, TheFirstTuneOfABWWFileIsTheOneReadFirst) {
    const std::string twoTunes = SKERROWIN_TEST_DATA "/app/two-tunes.bww";
    const BWWResult all = ModeFiles::readBWW(twoTunes);
    ASSERT_EQ(all.tunes.size(), 2U);
    const std::optional<BWWTune> first = ModeFiles::readFirstBWWTune(twoTunes);
    ASSERT_TRUE(first);
    // Each read makes new measure ids: the tunes are compared by what they hold.
    EXPECT_EQ(first->score.title, all.tunes.front().score.title);
    EXPECT_NE(first->score.title, all.tunes.back().score.title);
    EXPECT_EQ(first->score.measures.size(), all.tunes.front().score.measures.size());
    EXPECT_EQ(first->tempo, all.tunes.front().tempo);
}

}  // namespace
}  // namespace skerrowin
