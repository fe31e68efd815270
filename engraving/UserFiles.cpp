#include "engraving/UserFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>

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

std::optional<QString> UserFiles::writeAtomically(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    // Unbuffered, and written until every byte is down or a write fails:
    // QSaveFile::commit() does not notice a flush that wrote only part of
    // its buffer (a full disk), and would put the cut file in place of the
    // old one. A repeated write after a short one also gives the reason.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qsizetype done = 0;
        while (done < data.size()) {
            const qint64 written = file.write(data.constData() + done, data.size() - done);
            if (written <= 0) break;
            done += static_cast<qsizetype>(written);
        }
        if (done == data.size() && file.commit()) return std::nullopt;
    }
    const QString reason = file.errorString();
    file.cancelWriting();
    return reason;
}

}  // namespace skerrowin
