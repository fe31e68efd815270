#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <string>

#include "engraving/UserFiles.h"

namespace skerrowin::test {

// The path's bytes as the file system holds them, for the POSIX calls.
inline std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The file's bytes; "(unreadable)" when it cannot be read.
inline QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Makes the file at `path` `size` bytes long, by default one byte over the
// cap of every document and BWW file read: `head`, then `padding` to the
// end. NUL padding is a hole, which takes no room on the disk; any other
// padding is written (spaces after a document keep it valid, were it read).
// False when the file cannot be made.
inline bool makeLongFile(const QString& path, const QByteArray& head = {}, char padding = '\0',
                         qint64 size = UserFiles::maxReadBytes + 1) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size()) return false;
    if (padding == '\0') return file.resize(size);
    const QByteArray chunk(1 << 20, padding);
    for (qint64 left = size - head.size(); left > 0; left -= chunk.size())
        if (file.write(chunk.constData(), std::min<qint64>(left, chunk.size())) < 0) return false;
    return file.size() == size;
}

}  // namespace skerrowin::test
