#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace skerrowin::test {

// A condition under which writing a file into a folder fails, even for root,
// imposed after the old file was written there and lifted before the folder
// is removed. `impose` gives false where this system cannot make it.
struct WriteFailure {
    const char* name;
    QString folder;  // a name for the folder the case writes into
    bool longName;   // the file's name is 250 bytes long
    std::function<bool(const QString& folder)> impose;
    std::function<void(const QString& folder)> lift;

    // The name of the file the case writes, ending in `extension` (".pdf").
    QString file(const QString& extension) const {
        return (longName ? QString(250 - extension.size(), QLatin1Char('n')) : QStringLiteral("target")) +
               extension;
    }
};

// While imposed, the disk takes no file beyond this many bytes: an old file
// smaller than this can be written first, a new one larger fails halfway.
inline constexpr qsizetype fullDiskBytes = 1024;

// A folder nobody may write into (immutable for root), a disk that fills up
// after fullDiskBytes, and a name that leaves no room for a temporary file's
// longer name beside it.
const std::vector<WriteFailure>& writeFailures();

// For each failure in turn, in a fresh folder: writes `old` (smaller than
// fullDiskBytes) as the file ending in `extension`, imposes the failure,
// calls `write` with the file's path (the writer under test, and what it
// reported), lifts the failure, and expects the old bytes to stand and no
// other file to be left in the folder. A failure this system cannot make
// is reported as not run.
void expectOldFileKept(const QString& extension, const QByteArray& old,
                       const std::function<void(const QString& path)>& write);

}  // namespace skerrowin::test
