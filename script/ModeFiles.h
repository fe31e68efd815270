#pragma once

#include <QByteArray>
#include <optional>
#include <string>

#include "bww/BWWImporter.h"
#include "engraving/UserFiles.h"
#include "model/Score.h"

// Whole-file reads and writes of the command-line modes. Paths are
// file-system paths; relative ones are taken from the working directory.
namespace skerrowin::ModeFiles {

// The file's bytes, read as UserFiles::readWhole reads them: nothing when it
// is not a regular file (a folder, a device, a pipe), cannot be opened or
// read, or holds more than `maxBytes`, by default the cap of every document
// and BWW file the program reads.
std::optional<QByteArray> read(const std::string& path, qint64 maxBytes = UserFiles::maxReadBytes);

// The document at `path`, decoded and with its context refreshed
// (ScoreCoding::decodeDocument), ready to be drawn or played; nothing when
// it cannot be read or decoded.
std::optional<Score> readDocument(const std::string& path);

// The tunes of the BWW file at `path` and the items it skipped, read in the
// interface language. The bytes are decoded as BWWImporter::decode does; a
// file that cannot be read counts as an empty text (no tunes).
BWWResult readBWW(const std::string& path);
// The first tune of that file, moved out of what was read; the rest is gone
// when this returns, so a long tune is held once. Nothing without tunes.
std::optional<BWWTune> readFirstBWWTune(const std::string& path);

// Replaces the file with `bytes` atomically (UserFiles::writeAtomically); false when
// that fails, and the file is then left as it was. The modes drop the failure.
bool write(const std::string& path, const QByteArray& bytes);

}  // namespace skerrowin::ModeFiles
