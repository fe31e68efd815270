#include "platform/headless/Settings.h"

#include <QLocale>
#include <QSettings>

namespace skerrowin::platform::Settings {

namespace {

QSettings open() {
    // The native format on Linux is INI text in skerrowin/skerrowin.conf.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("skerrowin"),
                     QStringLiteral("skerrowin"));
}

}  // namespace

QVariant value(const QString& key, const QVariant& fallback) { return open().value(key, fallback); }

void setValue(const QString& key, const QVariant& value) {
    QSettings settings = open();
    settings.setValue(key, value);
    settings.sync();
}

void remove(const QString& key) {
    QSettings settings = open();
    settings.remove(key);
    settings.sync();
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
