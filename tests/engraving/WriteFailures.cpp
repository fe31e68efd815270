#include "WriteFailures.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <iostream>

namespace skerrowin::test {
namespace {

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

}  // namespace

const std::vector<WriteFailure>& writeFailures() {
    static const std::vector<WriteFailure> failures{
        {"a folder nobody may write into", "locked", false,
         [](const QString& f) { return lockFolder(f, true); },
         [](const QString& f) { lockFolder(f, false); }},
        // Writes beyond fullDiskBytes fail; a new file that fits the write
        // buffer also covers a flush that writes only part of it.
        {"a write that stops halfway", "full", false,
         [](const QString&) {
             signal(SIGXFSZ, SIG_IGN);
             getrlimit(RLIMIT_FSIZE, &fileSizeLimit);
             rlimit small = fileSizeLimit;
             small.rlim_cur = fullDiskBytes;
             return setrlimit(RLIMIT_FSIZE, &small) == 0;
         },
         [](const QString&) {
             setrlimit(RLIMIT_FSIZE, &fileSizeLimit);
             signal(SIGXFSZ, SIG_DFL);
         }},
        // The temporary file's longer name does not fit beside a name of 250 bytes.
        {"no room for the temporary name", "long", true, [](const QString&) { return true; },
         [](const QString&) {}},
    };
    return failures;
}

void expectOldFileKept(const QString& extension, const QByteArray& old,
                       const std::function<void(const QString& path)>& write) {
    ASSERT_LT(old.size(), fullDiskBytes);
    for (const WriteFailure& failure : writeFailures()) {
        SCOPED_TRACE(failure.name);
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        ASSERT_TRUE(QDir(scratch.path()).mkdir(failure.folder));
        const QString folder = scratch.filePath(failure.folder);
        const QString file = failure.file(extension);
        const QString path = folder + "/" + file;
        {
            QFile oldFile(path);
            ASSERT_TRUE(oldFile.open(QIODevice::WriteOnly));
            ASSERT_EQ(oldFile.write(old), old.size());
        }
        if (!failure.impose(folder)) {
            std::cout << "not run here: " << failure.name << "\n";
            continue;
        }
        write(path);
        failure.lift(folder);

        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), old);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{file});  // nothing left behind
    }
}

}  // namespace skerrowin::test
