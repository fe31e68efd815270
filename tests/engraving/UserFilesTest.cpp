// The files the user names: read whole under one cap on their size, and
// written to whatever their path names, a regular file replaced atomically,
// a device or a pipe written into.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>
#include <thread>

#include "engraving/UserFiles.h"
#include "tests/engraving/FileFixtures.h"

namespace skerrowin {
namespace {

using test::contents;
using test::local;

// The kind of file at `path`, links not followed: S_IFREG, S_IFLNK, S_IFIFO, ...
mode_t kindOf(const QString& path) {
    struct stat status {};
    return lstat(local(path).c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

QStringList entries(const QString& folder) {
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    names.sort();
    return names;
}

TEST(ReadWhole, AFileOverTheCapIsRefusedAsAnUnreadableOne) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString atCap = folder.filePath(QStringLiteral("at-cap.skwin"));
    const QString over = folder.filePath(QStringLiteral("over.skwin"));
    ASSERT_TRUE(test::makeLongFile(atCap, {}, '\0', UserFiles::maxReadBytes));
    ASSERT_TRUE(test::makeLongFile(over));

    const std::optional<QByteArray> whole = UserFiles::readWhole(atCap);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), UserFiles::maxReadBytes);
    EXPECT_FALSE(UserFiles::readWhole(over));
    // A save asks the same question of the bytes it would write.
    EXPECT_TRUE(UserFiles::withinReadCap(QFileInfo(atCap).size()));
    EXPECT_FALSE(UserFiles::withinReadCap(QFileInfo(over).size()));

    // A caller's own cap counts the same way.
    const QString small = folder.filePath(QStringLiteral("small.bww"));
    ASSERT_TRUE(test::makeLongFile(small, "0123456789", '\0', 10));
    EXPECT_EQ(UserFiles::readWhole(small, 10), QByteArray("0123456789"));
    EXPECT_FALSE(UserFiles::readWhole(small, 9));
}

// A file that holds more than its size said when it was measured (one that
// grows while it is read) is cut off by the read itself. The kernel's files
// measure 0 bytes and hold more.
TEST(ReadWhole, TheReadStopsOnceAFileGrowsPastTheCap) {
    const QString status = QStringLiteral("/proc/self/status");
    ASSERT_EQ(QFileInfo(status).size(), 0);
    const std::optional<QByteArray> whole = UserFiles::readWhole(status);
    ASSERT_TRUE(whole);
    ASSERT_GT(whole->size(), 64);
    EXPECT_FALSE(UserFiles::readWhole(status, 64));
}

const QByteArray written = QByteArrayLiteral("%PDF-1.4 the new bytes");

// A regular file, named directly or through links, is replaced whole; the
// links stay links to it and no temporary file is left.
TEST(WriteTargets, RegularFilesAndTheLinksToThemAreReplaced) {
    struct Case {
        const char* name;
        std::function<void(const QString& folder)> make;  // what stands there before
        QString path;                                     // what is written
        QString file;                                     // the regular file that holds the bytes
        QStringList links;                                // links that stay links
    };
    const auto oldFile = [](const QString& folder) {
        QFile file(folder + "/tune.pdf");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1 << 16, 'o'));  // longer than what replaces it
    };
    const auto link = [](const QString& target, const QString& name) {
        ASSERT_EQ(symlink(local(target).c_str(), local(name).c_str()), 0) << name.toStdString();
    };
    const std::vector<Case> cases{
        {"a new file", [](const QString&) {}, "tune.pdf", "tune.pdf", {}},
        {"an older, longer file", oldFile, "tune.pdf", "tune.pdf", {}},
        {"a relative link to a file",
         [&](const QString& folder) {
             oldFile(folder);
             link("tune.pdf", folder + "/link.pdf");
         },
         "link.pdf",
         "tune.pdf",
         {"link.pdf"}},
        {"a chain of links, absolute then relative",
         [&](const QString& folder) {
             oldFile(folder);
             ASSERT_TRUE(QDir(folder).mkdir("inner"));
             link("../tune.pdf", folder + "/inner/second.pdf");
             link(folder + "/inner/second.pdf", folder + "/first.pdf");
         },
         "first.pdf",
         "tune.pdf",
         {"first.pdf", "inner/second.pdf"}},
        // As a shell's redirection does: the file the link names is made.
        {"a dangling link",
         [&](const QString& folder) { link("tune.pdf", folder + "/link.pdf"); },
         "link.pdf",
         "tune.pdf",
         {"link.pdf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const QString folder = scratch.path();
        c.make(folder);
        const QStringList before = entries(folder);
        std::vector<QString> targets;
        for (const QString& name : c.links) targets.push_back(QFileInfo(folder + "/" + name).symLinkTarget());

        EXPECT_EQ(UserFiles::writeAtomically(folder + "/" + c.path, written), std::nullopt);
        EXPECT_EQ(kindOf(folder + "/" + c.file), S_IFREG);
        EXPECT_EQ(contents(folder + "/" + c.file), written);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const QString name = folder + "/" + c.links[i];
            EXPECT_EQ(kindOf(name), S_IFLNK) << name.toStdString();
            EXPECT_EQ(QFileInfo(name).symLinkTarget(), targets[i]) << name.toStdString();
        }
        QStringList expected = before;
        if (!expected.contains(c.file)) expected.append(c.file);
        expected.sort();
        EXPECT_EQ(entries(folder), expected);
    }
}

// Nothing to write into and nothing to replace: the write fails with the
// system's reason and everything stays as it was.
TEST(WriteTargets, WhatCannotTakeTheBytesStaysAsItWas) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString folder = scratch.path();
    ASSERT_TRUE(QDir(folder).mkdir("a-folder"));
    ASSERT_EQ(symlink("a-folder", local(folder + "/folder-link").c_str()), 0);
    ASSERT_EQ(symlink("missing/tune.pdf", local(folder + "/nowhere-link").c_str()), 0);
    ASSERT_EQ(symlink("loop-b", local(folder + "/loop-a").c_str()), 0);
    ASSERT_EQ(symlink("loop-a", local(folder + "/loop-b").c_str()), 0);
    // Opening a socket's file fails: no file can take its place either.
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = local(folder + "/socket");
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);

    const struct {
        const char* name;
        mode_t kind;
    } cases[] = {
        {"a-folder", S_IFDIR}, {"folder-link", S_IFLNK}, {"nowhere-link", S_IFLNK},
        {"loop-a", S_IFLNK},   {"socket", S_IFSOCK},
    };
    const QStringList before = entries(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> reason = UserFiles::writeAtomically(folder + "/" + c.name, written);
        ASSERT_TRUE(reason);
        EXPECT_FALSE(reason->isEmpty());
        EXPECT_EQ(kindOf(folder + "/" + c.name), c.kind);
    }
    EXPECT_EQ(entries(folder), before);
    EXPECT_TRUE(entries(folder + "/a-folder").isEmpty());
    close(listening);
}

// An open file in a scratch folder, holding `held` and standing at `offset`.
struct OpenFile {
    OpenFile(const QString& path, const QByteArray& held, int flags, off_t offset) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(held);
        file.close();
        descriptor = open(local(path).c_str(), flags);
        if (descriptor >= 0) lseek(descriptor, offset, SEEK_SET);
    }
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int descriptor = -1;
};

ino_t inodeOf(const QString& path) {
    struct stat status {};
    return stat(local(path).c_str(), &status) == 0 ? status.st_ino : 0;
}

// What a write from another start came to: the probe's exit code (0 for a
// write done, 1 for a failed one, 3 for a SIGPIPE left pending) and reason.
struct StartWrite {
    int code = -1;
    std::string reason;
};

// Writes `text`, `repeat` times over, to `path` from a start of the program's
// file code (tests/engraving/WriteProbe.cpp): it is started with every
// descriptor of this process that is not closed on exec, as a shell hands
// on those it opened, and with `standardOutput` as its standard output when
// given, where it prints `printed` first. "%p" in `path` is its process id.
StartWrite writeFromAStart(const QString& path, const QByteArray& text, int repeat = 1,
                           int standardOutput = -1, const char* printed = "") {
    std::string program = SKERROWIN_WRITE_PROBE;
    std::string pathArgument = local(path);
    std::string textArgument = text.toStdString();
    std::string repeatArgument = std::to_string(repeat);
    std::string printedArgument = printed;
    std::array<char*, 6> arguments{program.data(),        pathArgument.data(),    textArgument.data(),
                                   repeatArgument.data(), printedArgument.data(), nullptr};
    std::array<int, 2> errors{};
    if (pipe2(errors.data(), O_CLOEXEC) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(errors[1], STDERR_FILENO);
        if (standardOutput >= 0) dup2(standardOutput, STDOUT_FILENO);
        execv(program.c_str(), arguments.data());
        _exit(127);
    }
    close(errors[1]);
    StartWrite result;
    std::array<char, 512> chunk{};
    ssize_t n = 0;
    while ((n = read(errors[0], chunk.data(), chunk.size())) > 0)
        result.reason.append(chunk.data(), static_cast<std::size_t>(n));
    close(errors[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.code = WEXITSTATUS(status);
    return result;
}

// One of the descriptors the program was started with, by whatever name,
// takes the bytes as it stands: where it is, with its flags, after what was
// printed to it; the file it holds is never reopened, truncated or replaced.
TEST(WriteTargets, TheDescriptorsAStartIsGivenAreWrittenThrough) {
    const QByteArray held = QByteArrayLiteral("0123456789 the older and longer text");
    struct Case {
        const char* name;
        int flags;
        off_t offset;  // where the descriptor stands before
        // The name written, for descriptor `fd` in `folder`; links made there stay.
        std::function<QString(const QString& folder, int fd)> path;
        QByteArray expected;
        bool standardOutput = false;  // the file is the program's standard output, with printed text waiting
    };
    const auto fdPath = [](const char* folder) {
        return [folder](const QString&, int fd) { return QString::fromLatin1(folder) + QString::number(fd); };
    };
    const auto link = [](const QString& target, const QString& name) {
        EXPECT_EQ(symlink(local(target).c_str(), local(name).c_str()), 0) << name.toStdString();
        return name;
    };
    const std::vector<Case> cases{
        {"appending, standing at 3: the bytes go to the end", O_WRONLY | O_APPEND, 3,
         fdPath("/proc/self/fd/"), held + written},
        {"not appending, standing at 4: from there on, the rest kept", O_WRONLY, 4, fdPath("/dev/fd/"),
         held.left(4) + written + held.mid(4 + written.size())},
        {"by the process's own number", O_RDWR, held.size(),
         [](const QString&, int fd) { return QStringLiteral("/proc/%p/fd/%1").arg(fd); }, held + written},
        {"by the thread's folder", O_WRONLY, 0, fdPath("/proc/thread-self/fd/"),
         written + held.mid(written.size())},
        {"a chain of links to the descriptor", O_WRONLY | O_APPEND, 0,
         [&](const QString& folder, int fd) {
             link(QStringLiteral("/dev/fd/%1").arg(fd), folder + "/second");
             return link("second", folder + "/first.pdf");
         },
         held + written},
        {"a link to /dev/stdout, with printed text waiting", O_WRONLY | O_APPEND, 0,
         [&](const QString& folder, int) { return link("/dev/stdout", folder + "/out.pdf"); },
         held + "printed " + written, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const QString folder = scratch.path();
        const QString file = scratch.filePath("held.txt");
        OpenFile opened(file, held, c.flags, c.offset);
        ASSERT_GE(opened.descriptor, 0);
        const ino_t before = inodeOf(file);
        const int flags = fcntl(opened.descriptor, F_GETFL);
        const QString name = c.path(folder, opened.descriptor);
        const QStringList entriesBefore = entries(folder);

        const StartWrite start = c.standardOutput
                                     ? writeFromAStart(name, written, 1, opened.descriptor, "printed ")
                                     : writeFromAStart(name, written);
        EXPECT_EQ(start.code, 0) << start.reason;
        EXPECT_EQ(contents(file), c.expected);
        EXPECT_EQ(inodeOf(file), before);
        // The start shared the descriptor's open file: its flags and place.
        EXPECT_EQ(fcntl(opened.descriptor, F_GETFL), flags);
        if ((c.flags & O_APPEND) == 0) {
            EXPECT_EQ(lseek(opened.descriptor, 0, SEEK_CUR), c.offset + written.size());
        }
        EXPECT_EQ(entries(folder), entriesBefore);
    }
}

// A descriptor that a start was given open only for reading, or one that is
// not open, takes nothing; nor does one that the program opened itself (a
// file a library holds open for writing): no output was ever meant for it.
// No file is made or changed in their place.
TEST(WriteTargets, AnOwnDescriptorThatCannotTakeTheBytesFails) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QByteArray held = QByteArrayLiteral("held");
    OpenFile readOnly(scratch.filePath("held.txt"), held, O_RDONLY, 0);
    ASSERT_GE(readOnly.descriptor, 0);
    // A number far above those in use, which no other thread takes meanwhile.
    const int unused = fcntl(readOnly.descriptor, F_DUPFD, 900);
    ASSERT_GE(unused, 900);
    close(unused);
    for (const int fd : {readOnly.descriptor, unused}) {
        const StartWrite start = writeFromAStart(QStringLiteral("/proc/self/fd/%1").arg(fd), written);
        EXPECT_EQ(start.code, 1) << fd;
        EXPECT_FALSE(start.reason.empty()) << fd;
    }
    EXPECT_EQ(contents(scratch.filePath("held.txt")), held);
    EXPECT_EQ(fcntl(unused, F_GETFD), -1);

    // This process was not started with it: opened here, for writing.
    OpenFile ownFile(scratch.filePath("own.txt"), held, O_WRONLY | O_APPEND, 0);
    ASSERT_GE(ownFile.descriptor, 0);
    for (const char* folder : {"/proc/self/fd/", "/dev/fd/"}) {
        const std::optional<QString> reason = UserFiles::writeAtomically(
            QString::fromLatin1(folder) + QString::number(ownFile.descriptor), written);
        ASSERT_TRUE(reason) << folder;
        EXPECT_FALSE(reason->isEmpty());
    }
    EXPECT_EQ(contents(scratch.filePath("own.txt")), held);
    EXPECT_EQ(entries(scratch.path()), (QStringList{"held.txt", "own.txt"}));
}

// Another process's descriptor is opened and written, as a shell's > would
// write it: the file it holds is emptied and written in place, never
// replaced by a new file.
TEST(WriteTargets, AnotherProcesssDescriptorIsOpenedAndWritten) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString file = scratch.filePath("held.txt");
    OpenFile opened(file, QByteArray(4096, 'h'), O_WRONLY | O_APPEND, 0);
    ASSERT_GE(opened.descriptor, 0);
    const ino_t before = inodeOf(file);
    std::array<int, 2> release{};
    ASSERT_EQ(pipe(release.data()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Holds the file open until the parent closes its end of the pipe.
        close(release[1]);
        char byte = 0;
        (void)!read(release[0], &byte, 1);
        _exit(0);
    }
    close(release[0]);
    // Only the child holds the file now.
    const int held = opened.descriptor;
    close(opened.descriptor);
    opened.descriptor = -1;
    const std::optional<QString> reason =
        UserFiles::writeAtomically(QStringLiteral("/proc/%1/fd/%2").arg(child).arg(held), written);
    close(release[1]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(reason, std::nullopt);
    EXPECT_EQ(contents(file), written);
    EXPECT_EQ(inodeOf(file), before);
    EXPECT_EQ(entries(scratch.path()), QStringList{"held.txt"});
}

// Reads a FIFO on a thread of its own, from the moment a writer opens it to
// its end. An O_PATH handle keeps the FIFO itself within reach, so that a
// reader still waiting for a writer (the FIFO was replaced instead of
// written) is released by finish() and the test fails instead of hanging.
class FifoReader {
public:
    FifoReader(const QString& path, bool leaveAtOnce)
        : handle_(open(local(path).c_str(), O_PATH)), thread_([this, path, leaveAtOnce] {
              const int fd = open(local(path).c_str(), O_RDONLY);
              if (fd < 0) return;
              std::array<char, 4096> chunk{};
              ssize_t n = 0;
              while (!leaveAtOnce && (n = read(fd, chunk.data(), chunk.size())) > 0)
                  bytes_.append(chunk.data(), static_cast<qsizetype>(n));
              close(fd);
          }) {}
    ~FifoReader() {
        if (thread_.joinable()) finish();
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    QByteArray finish() {
        const int writer = open(("/proc/self/fd/" + std::to_string(handle_)).c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
        thread_.join();
        close(handle_);
        return bytes_;
    }

private:
    int handle_;
    QByteArray bytes_;
    std::thread thread_;
};

// A device or a pipe takes the bytes as they come and stays what it is; the
// system's /dev/null is never written, a pseudo-terminal and a null device
// of the test's own stand for it.
TEST(WriteTargets, DevicesAndPipesAreWrittenIntoAndStay) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString folder = scratch.path();

    // More than a pipe holds: the write goes on as the reader takes it.
    const QString fifo = folder + "/fifo";
    ASSERT_EQ(mkfifo(local(fifo).c_str(), 0600), 0);
    const QByteArray large(1 << 20, 'p');
    FifoReader reader(fifo, false);
    EXPECT_EQ(UserFiles::writeAtomically(fifo, large), std::nullopt);
    EXPECT_EQ(reader.finish(), large);
    EXPECT_EQ(kindOf(fifo), S_IFIFO);

    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const QString secondary = QString::fromLocal8Bit(ptsname(terminal));
    const int secondaryFd = open(local(secondary).c_str(), O_RDWR | O_NOCTTY);  // the terminal stays open
    ASSERT_GE(secondaryFd, 0);
    EXPECT_EQ(UserFiles::writeAtomically(secondary, written), std::nullopt);
    EXPECT_EQ(kindOf(secondary), S_IFCHR);
    pollfd ready{terminal, POLLIN, 0};
    ASSERT_EQ(poll(&ready, 1, 10'000), 1);
    std::array<char, 256> echoed{};
    const ssize_t n = read(terminal, echoed.data(), echoed.size());
    EXPECT_EQ(QByteArray(echoed.data(), static_cast<qsizetype>(std::max<ssize_t>(n, 0))), written);
    close(secondaryFd);
    close(terminal);

    // Only root may make a device: a null device of its own, in the scratch folder.
    const QString null = folder + "/null";
    if (mknod(local(null).c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        std::cout << "not run here: a null device of the test's own\n";
        return;
    }
    EXPECT_EQ(UserFiles::writeAtomically(null, written), std::nullopt);
    struct stat status {};
    ASSERT_EQ(lstat(local(null).c_str(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_EQ(status.st_rdev, makedev(1, 3));
    EXPECT_EQ(entries(folder), (QStringList{"fifo", "null"}));
}

// A reader that leaves before the end makes a failed write, never a signal
// that ends the program with its unsaved tunes; none is left pending either.
TEST(WriteTargets, APipeWhoseReaderLeavesIsAFailedWrite) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString fifo = scratch.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(local(fifo).c_str(), 0600), 0);
    FifoReader reader(fifo, true);
    const std::optional<QString> reason = UserFiles::writeAtomically(fifo, QByteArray(1 << 20, 'p'));
    reader.finish();
    EXPECT_TRUE(reason);
    // The same through a descriptor the program was started with.
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    close(ends[0]);
    EXPECT_EQ(writeFromAStart(QStringLiteral("/dev/fd/%1").arg(ends[1]), written).code, 1);
    close(ends[1]);
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
    EXPECT_EQ(kindOf(fifo), S_IFIFO);
}

// A pipe the program was started with, which its sharer left non-blocking,
// takes every byte as its reader makes room, however slowly.
TEST(WriteTargets, AnOwnNonBlockingPipeTakesEveryByte) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    ASSERT_EQ(fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) | O_NONBLOCK), 0);
    QByteArray received;
    std::thread reader([&] {
        std::array<char, 4096> chunk{};
        ssize_t n = 0;
        while ((n = read(ends[0], chunk.data(), chunk.size())) > 0)
            received.append(chunk.data(), static_cast<qsizetype>(n));
    });
    const QByteArray large(1 << 20, 'p');
    EXPECT_EQ(writeFromAStart(QStringLiteral("/proc/self/fd/%1").arg(ends[1]), "p", 1 << 20).code, 0);
    close(ends[1]);
    reader.join();
    close(ends[0]);
    EXPECT_EQ(received, large);
}

}  // namespace
}  // namespace skerrowin
