#include "script/ModeFiles.h"

#include <QFile>
#include <array>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engraving/UserFiles.h"
#include "model/ScoreCoding.h"

namespace skerrowin::ModeFiles {

std::optional<std::string> read(const std::string& path, std::size_t maxBytes) {
    // A device or a pipe named on the command line could block or never end
    // (/dev/zero would fill the memory): only regular files are read.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // istream::read turns a failing read (a directory, an I/O error) into
    // badbit; reading through stream-buffer iterators would throw instead.
    std::string bytes;
    std::array<char, 1 << 16> chunk{};
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > maxBytes) return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<Score> readDocument(const std::string& path) {
    const std::optional<std::string> bytes = read(path);
    if (!bytes) return std::nullopt;
    Coded<Score> decoded = ScoreCoding::decodeDocument(*bytes);
    return std::move(decoded.value);
}

BWWResult readBWW(const std::string& path) {
    return BWWImporter::parse(BWWImporter::decode(read(path).value_or(std::string())));
}

std::optional<BWWTune> readFirstBWWTune(const std::string& path) {
    BWWResult result = readBWW(path);
    if (result.tunes.empty()) return std::nullopt;
    return std::move(result.tunes.front());
}

bool write(const std::string& path, const QByteArray& bytes) {
    // The path's bytes as the file system holds them, whatever the locale.
    return !UserFiles::writeAtomically(QFile::decodeName(QByteArray::fromStdString(path)), bytes);
}

}  // namespace skerrowin::ModeFiles
