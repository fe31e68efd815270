#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// How every file meant for the user is written (PDF exports, the command-line
// modes' PDF and state files): the bytes go to a temporary file beside the
// target, which then replaces the target in one rename.
namespace skerrowin::AtomicFile {

// Replaces the file at `path` (relative paths from the working directory) with
// `bytes`, empty bytes too. On failure the target is left as it was and no
// temporary file stays behind; the result is then the system's reason, and
// nothing when the write succeeded.
std::optional<QString> replace(const QString& path, const QByteArray& bytes);

}  // namespace skerrowin::AtomicFile
