#include "platform/headless/Settings.h"

#include <sys/stat.h>

#include <QFile>
#include <QLocale>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace skerrowin::platform::Settings {

namespace {

// The file where QSettings' native format keeps the user settings of
// organization and application "skerrowin".
QString filePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/skerrowin/skerrowin.conf");
}

// Whether the settings file is a regular file too large to be ours: a
// damaged one, which QSettings would read and parse whole.
bool oversized(const QString& file) {
    struct stat status {};
    return stat(QFile::encodeName(file).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_size > maxFileBytes;
}

// The settings in `file`, read at once. The one file only: QSettings' own
// search would also read the organization's and the system's files, of any size.
QSettings open(const QString& file) { return QSettings(file, QSettings::IniFormat); }

// Makes an oversized settings file an empty one, atomically, so that a
// setting can be stored; false when it stays oversized. Under the lock
// QSettings writes under, and checked again there: a file another start
// has just written anew is never emptied.
bool emptyOversized(const QString& file) {
    if (!oversized(file)) return true;
    QLockFile lock(file + QStringLiteral(".lock"));
    if (!lock.lock()) return false;
    if (!oversized(file)) return true;
    QSaveFile empty(file);
    return empty.open(QIODevice::WriteOnly) && empty.commit();
}

// Applies `edit` to the settings and writes them back (QSettings replaces the
// file atomically); nothing is stored when an oversized file cannot be emptied.
template <typename Edit>
void change(const Edit& edit) {
    const QString file = filePath();
    if (!emptyOversized(file)) return;
    QSettings settings = open(file);
    edit(settings);
    settings.sync();
}

}  // namespace

QVariant value(const QString& key, const QVariant& fallback) {
    const QString file = filePath();
    if (oversized(file)) return fallback;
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
