#include "engraving/UserFiles.h"

#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engraving/InheritedDescriptors.h"

namespace skerrowin {

QString UserFiles::proposedName(const std::string& title, std::string_view language) {
    if (title.empty() || title == "Senza titolo" || title == "Untitled")
        return QString::fromStdString(Translations::translate("Brano", language));
    // No file name may hold a slash or a NUL: the save panel would take
    // "6/8 March" as a folder and a name, and a NUL would cut the name short.
    QString name = QString::fromStdString(title);
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QChar(u'\0'), QLatin1Char('-'));
    return name;
}

QString UserFiles::withExtension(const QString& path, QStringView extension) {
    const QString dotted = QLatin1Char('.') + extension.toString();
    if (path.isEmpty() || path.endsWith(dotted, Qt::CaseInsensitive)) return path;
    // A name typed with a final dot means no extension at all.
    return path.endsWith(QLatin1Char('.')) ? path + extension.toString() : path + dotted;
}

std::optional<QByteArray> UserFiles::readWhole(const QString& path, qint64 maxBytes) {
    // The size as the file system tells it, before anything is allocated or
    // read: a disk image mistaken for a document is refused at once.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxBytes) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(info.size()));
    std::array<char, 1 << 16> chunk{};
    for (;;) {
        const qint64 read = file.read(chunk.data(), static_cast<qint64>(chunk.size()));
        if (read < 0) return std::nullopt;
        if (read == 0) return bytes;
        // The file has grown since it was measured.
        if (read > maxBytes - bytes.size()) return std::nullopt;
        bytes.append(chunk.data(), static_cast<qsizetype>(read));
    }
}

namespace {

// What writing to a path means, once its links are followed.
struct WriteTarget {
    enum class Kind { regularFile, device, descriptor, refused } kind;
    QString path;         // the file to replace, or the path to open and write into
    int descriptor = -1;  // the program's own descriptor to write through
    QString reason;       // why a refused target is refused
};

WriteTarget refused(int error) { return {WriteTarget::Kind::refused, {}, -1, qt_error_string(error)}; }

// The deepest chain of symbolic links followed, as the kernel's own limit
// (ELOOP): a loop of links is refused rather than replaced by a file.
constexpr int maxLinks = 40;

// The path with every link resolved; empty when it cannot be resolved.
std::string resolved(const std::string& path) {
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr) return {};
    std::string result(real);
    std::free(real);
    return result;
}

// A decimal number as /proc spells its entries: no sign, no leading zero.
std::optional<long> procNumber(std::string_view text) {
    if (text.empty() || text.size() > 9 || (text.size() > 1 && text.front() == '0')) return std::nullopt;
    long number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

// An open descriptor that a name stands for, and whether it is one of ours.
struct DescriptorName {
    int descriptor;
    bool own;
};

// The descriptor `name` stands for when it is an entry of a process's
// descriptor folder (/proc/PID/fd, /proc/PID/task/TID/fd), reached through
// any links in its folders: /dev/fd/1, /proc/self/fd/1, /proc/thread-self/fd/1.
std::optional<DescriptorName> descriptorNamed(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
    const std::optional<long> descriptor =
        procNumber(slash == std::string::npos ? name : std::string_view(name).substr(slash + 1));
    if (!descriptor) return std::nullopt;
    // "/proc/PID/fd" or "/proc/PID/task/TID/fd".
    const std::string real = resolved(folder);
    std::string_view rest = real;
    const std::string_view proc = "/proc/", fd = "/fd";
    if (!rest.starts_with(proc) || !rest.ends_with(fd)) return std::nullopt;
    rest = rest.substr(proc.size(), rest.size() - proc.size() - fd.size());
    const std::size_t task = rest.find("/task/");
    const std::string_view process = rest.substr(0, task);
    if (!procNumber(process) || (task != std::string_view::npos && !procNumber(rest.substr(task + 6))))
        return std::nullopt;
    // /proc/self names this process as its /proc sees it; /proc/TID, one of
    // its threads, shares its descriptors too.
    const std::string self = resolved("/proc/self");
    const bool own = self == "/proc/" + std::string(process) ||
                     (task == std::string_view::npos &&
                      access((self + "/task/" + std::string(process)).c_str(), F_OK) == 0);
    return DescriptorName{static_cast<int>(*descriptor), own};
}

// Where the symbolic link `name` points, from the link's folder when
// relative. A ".." is left for the kernel, which takes it from where the
// folder really is, should the folder itself be reached through a link.
std::optional<std::string> linkTarget(const std::string& name) {
    std::string target(PATH_MAX, '\0');
    const ssize_t length = readlink(name.c_str(), target.data(), target.size());
    if (length < 0) return std::nullopt;
    if (static_cast<std::size_t>(length) == target.size()) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    target.resize(static_cast<std::size_t>(length));
    if (target.starts_with('/')) return target;
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? target : name.substr(0, slash + 1) + target;
}

WriteTarget targetOf(const QString& path) {
    std::string name = QFile::encodeName(path).toStdString();
    const auto named = [&](WriteTarget::Kind kind) {
        return WriteTarget{kind, QFile::decodeName(QByteArray::fromStdString(name)), -1, {}};
    };
    for (int links = 0;; ++links) {
        // One of the descriptors the program was started with is written
        // through as it stands: /dev/stdout sent into a file with >> appends
        // to it. Any other number of its own is no output the caller gave
        // it: one it opened itself (Qt's eventfd, a file held open) must
        // never take a PDF. Another process's is opened and written, as a
        // shell's > would; none is the name of a file to replace.
        if (const std::optional<DescriptorName> descriptor = descriptorNamed(name)) {
            if (!descriptor->own) return named(WriteTarget::Kind::device);
            if (!InheritedDescriptors::holds(descriptor->descriptor)) return refused(EBADF);
            return {WriteTarget::Kind::descriptor, {}, descriptor->descriptor, {}};
        }
        struct stat status {};
        if (lstat(name.c_str(), &status) != 0) {
            // Nothing there yet: a new file, or the one a dangling link names.
            if (errno == ENOENT) return named(WriteTarget::Kind::regularFile);
            return refused(errno);
        }
        if (S_ISDIR(status.st_mode)) return refused(EISDIR);
        if (S_ISREG(status.st_mode)) return named(WriteTarget::Kind::regularFile);
        if (!S_ISLNK(status.st_mode)) return named(WriteTarget::Kind::device);
        if (links == maxLinks) return refused(ELOOP);
        const std::optional<std::string> target = linkTarget(name);
        if (!target) return refused(errno);
        name = *target;
    }
}

// Writes every byte of `data` into `file`, opened unbuffered; false as soon as
// a write fails.
bool writeAll(QFileDevice& file, const QByteArray& data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const qint64 written = file.write(data.constData() + done, data.size() - done);
        if (written <= 0) return false;
        done += static_cast<qsizetype>(written);
    }
    return true;
}

// While it lives, a write into a pipe whose reader has gone fails with EPIPE
// on this thread instead of ending the process with SIGPIPE: the windows
// would lose every unsaved tune to a FIFO closed early.
class PipeSignalHeld {
public:
    PipeSignalHeld() {
        sigemptyset(&pipeSignal_);
        sigaddset(&pipeSignal_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeSignal_, &previous_);
    }
    ~PipeSignalHeld() {
        // A SIGPIPE raised by our own write is taken off before the old mask
        // returns; one that was pending before is left for its owner.
        if (!wasPending_) {
            const timespec none{};
            while (sigtimedwait(&pipeSignal_, nullptr, &none) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

private:
    sigset_t pipeSignal_{};
    sigset_t previous_{};
    bool wasPending_ = false;
};

// A device, FIFO or socket takes the bytes as they come: there is nothing
// to replace, and renaming a file over it would put a file in its place.
std::optional<QString> writeInto(const QString& path, const QByteArray& data) {
    QFile file(path);
    // Opening a FIFO waits for its reader, as a shell's redirection does.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    const PipeSignalHeld held;
    if (!writeAll(file, data)) return file.errorString();
    return std::nullopt;
}

// Writes through one of the program's own descriptors, at its place and with
// its flags: appended when it appends, at its offset otherwise, never
// truncated. A descriptor left non-blocking by whoever shares it is waited for.
std::optional<QString> writeThrough(int descriptor, const QByteArray& data) {
    // What the program printed to it before comes out first.
    std::cout.flush();
    std::clog.flush();
    std::fflush(nullptr);
    const PipeSignalHeld held;
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t written =
            ::write(descriptor, data.constData() + done, static_cast<std::size_t>(data.size() - done));
        if (written > 0) {
            done += static_cast<qsizetype>(written);
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready{descriptor, POLLOUT, 0};
            poll(&ready, 1, -1);
        } else if (written == 0 || errno != EINTR) {
            return qt_error_string(written == 0 ? EIO : errno);
        }
    }
    return std::nullopt;
}

std::optional<QString> replace(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    // Unbuffered, and written until every byte is down or a write fails:
    // QSaveFile::commit() does not notice a flush that wrote only part of
    // its buffer (a full disk), and would put the cut file in place of the
    // old one. A repeated write after a short one also gives the reason.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(file, data) && file.commit())
        return std::nullopt;
    const QString reason = file.errorString();
    file.cancelWriting();
    return reason;
}

}  // namespace

std::optional<QString> UserFiles::writeAtomically(const QString& path, const QByteArray& data) {
    const WriteTarget target = targetOf(path);
    switch (target.kind) {
        case WriteTarget::Kind::regularFile:
            return replace(target.path, data);
        case WriteTarget::Kind::device:
            return writeInto(target.path, data);
        case WriteTarget::Kind::descriptor:
            return writeThrough(target.descriptor, data);
        case WriteTarget::Kind::refused:
            break;
    }
    return target.reason;
}

}  // namespace skerrowin
