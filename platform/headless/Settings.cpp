#include "platform/headless/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QLocale>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <array>
#include <cerrno>

namespace skerrowin::platform::Settings {

namespace {

// The file where QSettings' native format keeps the user settings of
// organization and application "skerrowin".
QString filePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/skerrowin/skerrowin.conf");
}

// What stands where the settings file goes.
enum class FileState {
    absent,    // no file yet: every value is its fallback
    usable,    // a regular file of ours, read whole
    damaged,   // a regular file too large to be ours, or one that cannot be read
    occupied,  // a folder, a FIFO, a device: never read, never replaced
};

// Whether the regular file `file` reads whole within the cap: another
// owner's file, or an I/O error, makes it a damaged one. Plain system calls:
// Qt would ask for a translated text on an error, and the language may be
// what these settings are being read for.
bool readsWhole(const QString& file) {
    const int descriptor = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return false;
    std::array<char, 4096> chunk{};
    qint64 total = 0;
    ssize_t read = 0;
    while ((read = ::read(descriptor, chunk.data(), chunk.size())) != 0) {
        if (read < 0 && errno == EINTR) continue;
        if (read < 0 || (total += read) > maxFileBytes) break;
    }
    ::close(descriptor);
    return read == 0;
}

FileState stateOf(const QString& file) {
    struct stat status {};
    if (::stat(QFile::encodeName(file).constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileState::absent : FileState::damaged;
    if (!S_ISREG(status.st_mode)) return FileState::occupied;
    // Too large to be ours: QSettings would read and parse it whole.
    if (status.st_size > maxFileBytes || !readsWhole(file)) return FileState::damaged;
    return FileState::usable;
}

// The settings in `file`, read at once. The one file only: QSettings' own
// search would also read the organization's and the system's files, of any size.
QSettings open(const QString& file) { return QSettings(file, QSettings::IniFormat); }

// Takes a damaged settings file away, so that a setting can be stored in a
// new one; false when nothing can be stored there. Under the lock QSettings
// writes under, and checked again there: a file another start has just
// written anew is never taken away. Removed rather than replaced: another
// user's file (one root left) is neither readable nor writable here, and
// only the folder's permission counts.
bool writable(const QString& file) {
    const auto storable = [](FileState state) { return state != FileState::occupied; };
    if (const FileState state = stateOf(file); state != FileState::damaged) return storable(state);
    QLockFile lock(file + QStringLiteral(".lock"));
    if (!lock.lock()) return false;
    if (const FileState state = stateOf(file); state != FileState::damaged) return storable(state);
    return QFile::remove(file);
}

// Applies `edit` to the settings and writes them back (QSettings replaces the
// file atomically); nothing is stored where the file cannot be stored into.
template <typename Edit>
void change(const Edit& edit) {
    const QString file = filePath();
    if (!writable(file)) return;
    QSettings settings = open(file);
    edit(settings);
    settings.sync();
}

}  // namespace

QVariant value(const QString& key, const QVariant& fallback) {
    const QString file = filePath();
    if (stateOf(file) != FileState::usable) return fallback;
    return open(file).value(key, fallback);
}

void setValue(const QString& key, const QVariant& value) {
    change([&](QSettings& settings) { settings.setValue(key, value); });
}

void remove(const QString& key) {
    change([&](QSettings& settings) { settings.remove(key); });
}

LanguageInputs languageInputs() {
    LanguageInputs inputs;
    const QVariant language = value(QStringLiteral("language"));
    if (language.isValid() && language.canConvert<QString>())
        inputs.languageSetting = language.toString().toStdString();
    for (const QString& entry : QLocale::system().uiLanguages())
        inputs.preferredLanguages.push_back(entry.toStdString());
    return inputs;
}

void installLanguageSource() { Translations::setLanguageSource(&languageInputs); }

}  // namespace skerrowin::platform::Settings
