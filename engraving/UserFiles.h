#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/Translations.h"

namespace skerrowin {

// Files the program reads and writes for the user (documents, BWW imports,
// PDF exports) and the name a save panel proposes for them.
namespace UserFiles {

// The tune's title, or "Brano" in `language` when the title is empty,
// "Senza titolo" or "Untitled". A slash or a NUL becomes a hyphen, so the
// name never leads out of the folder the user picks.
QString proposedName(const std::string& title, std::string_view language = Translations::language());

// The path a save panel answered, made to end in ".`extension`" (matched in
// any case): "tune.txt" becomes "tune.txt.skwin", "tune." becomes
// "tune.skwin"; an empty path stays empty. The panel's answer is outside input, so every save goes
// through this and writes only files of the type it asked for.
QString withExtension(const QString& path, QStringView extension);

// The most bytes a file read as a document or a BWW file may hold, for the
// windows and the command-line modes alike; a larger file is refused as an
// unreadable one is. Above the largest document the program makes (a tune
// of 100 000 empty measures saves to 18.3 MB) and the largest real BWW
// collections (a few MB), and low enough to bound what the costliest file
// at the cap takes to read, lay out and draw (README, Limits).
inline constexpr qint64 maxReadBytes = 32 << 20;

// Whether a file of `size` bytes is read as a document: not over maxReadBytes.
// A save checks the bytes it would write against it, so that what the
// program writes it reads back.
constexpr bool withinReadCap(qint64 size) { return size <= maxReadBytes; }

// The whole file at `path`; nothing when it cannot be read, is not a regular
// file (a device or a pipe could block or never end) or holds more than
// `maxBytes`: its size is checked before reading, and the read stops as soon
// as it passes `maxBytes`, for a file that grows while it is read.
std::optional<QByteArray> readWhole(const QString& path, qint64 maxBytes = maxReadBytes);

// The bytes read, as the decoders take them; valid while `bytes` lives unchanged.
inline std::string_view view(const QByteArray& bytes) {
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Writes `data` to the file at `path`; nothing on success, otherwise the
// system's reason. A regular file, new or old, is replaced atomically: the
// bytes go to a temporary file beside it, renamed over it only when the whole
// write succeeded, so a failure leaves the old file as it was. A symbolic
// link is followed, through a chain of links, to the file it names, which is
// replaced or (for a dangling link whose folder exists) created; the link
// stays. A device, a FIFO or a socket is written into directly, never
// replaced. A name for one of the descriptors the program was started with
// (/dev/stdout, /dev/fd/N, /proc/self/fd/N, a link to one) is written through
// that descriptor, at its place and with its flags, after what the program
// printed to it through stdio or iostreams: `--demo-pdf /dev/stdout >> log`
// appends. A name for any other descriptor of the program's (one it opened
// itself, or one closed at its start) is a failed write. Another process's
// descriptor (/proc/PID/fd/N) is opened and written as a shell's > would. A
// folder is not written.
std::optional<QString> writeAtomically(const QString& path, const QByteArray& data);

}  // namespace UserFiles

}  // namespace skerrowin
