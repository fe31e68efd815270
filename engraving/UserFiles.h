#pragma once

#include <QByteArray>
#include <QString>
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

// The whole file the user chose; nothing when it cannot be read. Only
// regular files are read: a device or a pipe could block or never end.
std::optional<QByteArray> readWhole(const QString& path);

// Replaces the file at `path` with `data` atomically: the bytes go to a
// temporary file beside it, which is renamed over the target only when the
// whole write succeeded, so a failure leaves the old file as it was. Nothing
// on success; otherwise the system's reason.
std::optional<QString> writeAtomically(const QString& path, const QByteArray& data);

}  // namespace UserFiles

}  // namespace skerrowin
