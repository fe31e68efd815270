/*
 * Gives the modes file access in which each reader goes through read(), so path conversion and the
 * size cap are applied in one place before any decoding.
 */
#include "script/ModeFiles.h"

#include <QFile>
#include <utility>

#include "model/ScoreCoding.h"

namespace skerrowin::ModeFiles {

namespace {

// The path's bytes as the file system holds them, whatever the locale.
QString localPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace

std::optional<QByteArray> read(const std::string& path, qint64 maxBytes) {
    return UserFiles::readWhole(localPath(path), maxBytes);
}

std::optional<Score> readDocument(const std::string& path) {
    const std::optional<QByteArray> bytes = read(path);
    if (!bytes) return std::nullopt;
    Coded<Score> decoded = ScoreCoding::decodeDocument(UserFiles::view(*bytes));
    // Only the value is passed on, so a caller cannot tell an undecodable document from an
    // unreadable one.
    return std::move(decoded.value);
}

BWWResult readBWW(const std::string& path) {
    return BWWImporter::parse(BWWImporter::decode(UserFiles::view(read(path).value_or(QByteArray()))));
}

std::optional<BWWTune> readFirstBWWTune(const std::string& path) {
    BWWResult result = readBWW(path);
    if (result.tunes.empty()) return std::nullopt;
    // The emptiness check above must come first, since front() needs at least one tune.
    return std::move(result.tunes.front());
}

bool write(const std::string& path, const QByteArray& bytes) {
    // The result of writeAtomically tests true on failure, hence the negation.
    return !UserFiles::writeAtomically(localPath(path), bytes);
}

}  // namespace skerrowin::ModeFiles
