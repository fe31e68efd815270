// A save that cannot be completed keeps the old document byte for byte: from
// the document's own file it fails without a message (the Save command then
// offers the save panel), from the save panel it is reported with the
// system's reason.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFileInfo>
#include <functional>
#include <iostream>

#include "StoreFixtures.h"
#include "model/ScoreCoding.h"
#include "model/Translations.h"
#include "tests/engraving/RichTune.h"

namespace skerrowin::store_test {
namespace {

// A condition under which writing beside the old document fails, imposed
// after it was written and lifted before its folder is removed. `impose`
// gives false where this system cannot make the condition.
struct Failure {
    const char* name;
    // The folder and the file name of the old document.
    QString folder;
    QString file;
    std::function<bool(const QString& folder)> impose;
    std::function<void(const QString& folder)> lift;
};

// The immutable flag keeps even root from adding files to a folder.
bool setImmutable(const QString& folder, bool on) {
    const int fd = open(folder.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
}

// Root writes into folders without write permission; for root the folder
// is made immutable instead.
bool lockFolder(const QString& folder, bool locked) {
    if (geteuid() == 0) return setImmutable(folder, locked);
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    return QFile::setPermissions(folder, locked ? open & ~QFile::Permissions(QFile::WriteOwner) : open);
}

rlimit fileSizeLimit;

const Failure failures[] = {
    {"a folder nobody may write into", "locked", "tune.skwin",
     [](const QString& f) { return lockFolder(f, true); }, [](const QString& f) { lockFolder(f, false); }},
    // The disk fills up halfway: writes beyond 1 KiB fail. The new document
    // (about 12 KiB) fits the write buffer, so this also covers a flush that
    // writes only part of it.
    {"a write that stops halfway", "full", "tune.skwin",
     [](const QString&) {
         signal(SIGXFSZ, SIG_IGN);
         getrlimit(RLIMIT_FSIZE, &fileSizeLimit);
         rlimit small = fileSizeLimit;
         small.rlim_cur = 1024;
         return setrlimit(RLIMIT_FSIZE, &small) == 0;
     },
     [](const QString&) {
         setrlimit(RLIMIT_FSIZE, &fileSizeLimit);
         signal(SIGXFSZ, SIG_DFL);
     }},
    // The temporary file's longer name does not fit beside a name of 250 bytes.
    {"no room for the temporary name", "long", QString(244, QLatin1Char('n')) + ".skwin",
     [](const QString&) { return true; }, [](const QString&) {}},
};

TEST(SaveFailures, TheOldDocumentStaysAndThePanelReportsWhy) {
    for (const Failure& failure : failures) {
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

        if (!failure.impose(folder)) {
            std::cout << "not run here: " << failure.name << "\n";
            continue;
        }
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
