#include "engraving/UserFiles.h"

#include <pthread.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <cerrno>
#include <csignal>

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
    enum class Kind { regularFile, device, refused } kind;
    QString path;    // the file to replace, or the path to open and write into
    QString reason;  // why a refused target is refused
};

// The deepest chain of symbolic links followed, as the kernel's own limit
// (ELOOP): a loop of links is refused rather than replaced by a file.
constexpr int maxLinks = 40;

WriteTarget targetOf(const QString& path) {
    struct stat status {};
    const QByteArray encoded = QFile::encodeName(path);
    if (stat(encoded.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) return {WriteTarget::Kind::refused, path, qt_error_string(EISDIR)};
        if (!S_ISREG(status.st_mode)) return {WriteTarget::Kind::device, path, {}};
        // The file the links end at: /dev/stdout sent into a file names that file.
        const QString file = QFileInfo(path).canonicalFilePath();
        return {WriteTarget::Kind::regularFile, file.isEmpty() ? path : file, {}};
    }
    if (errno != ENOENT) return {WriteTarget::Kind::refused, path, qt_error_string(errno)};
    // Nothing there yet: a new file, or a dangling link that names one.
    QFileInfo name(path);
    for (int links = 0; name.isSymLink(); ++links) {
        if (links == maxLinks) return {WriteTarget::Kind::refused, path, qt_error_string(ELOOP)};
        name.setFile(name.symLinkTarget());
    }
    return {WriteTarget::Kind::regularFile, name.filePath(), {}};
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
        case WriteTarget::Kind::refused:
            break;
    }
    return target.reason;
}

}  // namespace skerrowin
