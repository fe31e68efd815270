#pragma once

#include <QByteArray>
#include <optional>
#include <string>

// Whole-file reads and plain writes of the command-line modes. Paths are
// file-system paths; relative ones are taken from the working directory.
namespace skerrowin::ModeFiles {

// The file's bytes; nothing when it cannot be opened or read.
std::optional<std::string> read(const std::string& path);

// Replaces the file with `bytes` in one plain (not atomic) write; false when
// that fails. The modes drop the failure.
bool write(const std::string& path, const QByteArray& bytes);

}  // namespace skerrowin::ModeFiles
