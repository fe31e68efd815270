#pragma once

#include <QString>
#include <QVariant>

#include "model/Translations.h"

namespace skerrowin::platform {

// The user defaults: an INI file under the organization and application name
// "skerrowin" ($XDG_CONFIG_HOME/skerrowin/skerrowin.conf), keys as the
// application names them ("language", "printMarginLeft", ...).
namespace Settings {

// The most bytes a settings file is read with; the program's own holds under
// 1 kB. A larger one, or one that cannot be read (another owner's, an I/O
// error), is taken for damaged and never handed to QSettings: every value is
// its fallback, and the first value stored replaces the file with a new one.
// A folder, a FIFO or a device in its place is passed over the same way but
// never replaced: nothing is stored there.
inline constexpr qint64 maxFileBytes = 64 << 10;

QVariant value(const QString& key, const QVariant& fallback = {});
void setValue(const QString& key, const QVariant& value);
void remove(const QString& key);

// The "language" setting and the user's preferred languages
// (QLocale::system().uiLanguages(), which follows LANGUAGE and LANG).
LanguageInputs languageInputs();

// Hands languageInputs() to the model's language choice; call once at start-up.
void installLanguageSource();

}  // namespace Settings

}  // namespace skerrowin::platform
