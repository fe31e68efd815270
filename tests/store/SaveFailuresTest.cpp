// A save that cannot be completed keeps the old document byte for byte: from
// the document's own file it fails without a message (the Save command then
// offers the save panel), from the save panel it is reported with the
// system's reason.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFileInfo>
#include <functional>

#include "StoreFixtures.h"
#include "model/ScoreCoding.h"
#include "model/Translations.h"
#include "tests/engraving/RichTune.h"

namespace skerrowin::store_test {
namespace {

// A condition under which writing beside `path` fails, set up after the old
// document was written and lifted before the folder is removed.
struct Failure {
    const char* name;
    // The folder and the file name of the old document.
    QString folder;
    QString file;
    std::function<void(const QString& folder)> impose;
    std::function<void(const QString& folder)> lift;
};

rlimit fileSizeLimit;

std::vector<Failure> failures() {
    std::vector<Failure> list;
    // Root writes into any folder, so only other users see this one fail.
    if (geteuid() != 0)
        list.push_back(
            {"a folder without write permission", "locked", "tune.skwin",
             [](const QString& folder) { QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner); },
             [](const QString& folder) {
                 QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
             }});
    // The disk fills up halfway: writes beyond 1 KiB fail.
    list.push_back({"a write that stops halfway", "full", "tune.skwin",
                    [](const QString&) {
                        signal(SIGXFSZ, SIG_IGN);
                        getrlimit(RLIMIT_FSIZE, &fileSizeLimit);
                        rlimit small = fileSizeLimit;
                        small.rlim_cur = 1024;
                        setrlimit(RLIMIT_FSIZE, &small);
                    },
                    [](const QString&) {
                        setrlimit(RLIMIT_FSIZE, &fileSizeLimit);
                        signal(SIGXFSZ, SIG_DFL);
                    }});
    // The temporary file's longer name does not fit beside a name of 250 bytes.
    list.push_back({"no room for the temporary name", "long", QString(244, QLatin1Char('n')) + ".skwin",
                    [](const QString&) {}, [](const QString&) {}});
    return list;
}

TEST(SaveFailures, TheOldDocumentStaysAndThePanelReportsWhy) {
    for (const Failure& failure : failures()) {
        SCOPED_TRACE(failure.name);
        Scratch scratch;
        QDir(scratch.dir.path()).mkdir(failure.folder);
        const QString folder = scratch.path(failure.folder);
        const QString path = folder + "/" + failure.file;
        const QByteArray old = QByteArray::fromStdString(*ScoreCoding::encodeScoreText(Score(), true).value);
        ASSERT_LT(old.size(), 1024);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        StoreFixture f;
        ScoreStore& s = *f.store;
        ASSERT_TRUE(s.load(path));
        const std::optional<QByteArray> saved = s.savedData();
        s.score = drawing_test::richTune(false);  // far more than 1 KiB to write

        failure.impose(folder);
        const bool written = s.writeToCurrentFile();
        f.dialogs->setSavePath(path);
        const bool savedThroughPanel = s.runSavePanel();
        failure.lift(folder);

        EXPECT_FALSE(written);
        EXPECT_FALSE(savedThroughPanel);
        ASSERT_EQ(f.dialogs->alerts().size(), 1u);
        EXPECT_EQ(f.dialogs->alerts()[0].message,
                  QString::fromStdString(Translations::translate("Impossibile salvare il brano")));
        EXPECT_FALSE(f.dialogs->alerts()[0].informative.isEmpty());
        EXPECT_EQ(Scratch::read(path), old);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{failure.file});  // nothing left behind
        EXPECT_EQ(s.fileURL(), path);
        EXPECT_EQ(s.savedData(), saved);
        EXPECT_TRUE(s.isDirty());
    }
}

}  // namespace
}  // namespace skerrowin::store_test
