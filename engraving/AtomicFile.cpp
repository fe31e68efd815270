#include "engraving/AtomicFile.h"

#include <QSaveFile>

namespace skerrowin::AtomicFile {

std::optional<QString> replace(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes beside the target and renames over it only on commit.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return std::nullopt;
    const QString reason = file.errorString();
    file.cancelWriting();
    return reason;
}

}  // namespace skerrowin::AtomicFile
