#pragma once

#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

#include "store/NewDocument.h"

// What the new-tune window offers and shows, as plain functions of the
// form's values and the desktop: the menus of the form and the sidebar's
// language menu and version. Texts in the interface language.
namespace skerrowin::SetupChoices {

// The template menu, in the order of TuneTemplates::all: the translated titles.
QStringList templateTitles();
// The time-signature menu, in the order of TimeSignature::all(): "2/4" and
// the like, never translated.
QStringList timeTitles();
// The place of `time` in that menu; -1 when the menu does not offer it.
int timeIndex(const TimeSignature& time);
// The time-signature and measure-count rows show for the custom template only.
bool showsCustomRows(const NewTuneSetup& values);

// One entry of the sidebar's language menu: its code, its own name, never
// translated, and the resource path of its flag, drawn beside the name from
// an image (most desktops have no font for the flag emoji).
struct Language {
    std::string_view code;
    QString name;
    QString flag;
};

// The menu in display order for the desktop's preferred languages (most
// preferred first): the entry of the first language's two letters,
// lower-cased ("en" when the list is empty), comes first; the others keep
// the order Italian, English.
std::vector<Language> languages(const QStringList& preferred);

// The version shown: the application's version, "0.1" when it has none.
QString version(const QString& applicationVersion);
// "Versione %@" translated, then filled with `version`.
QString versionLine(const QString& version);

}  // namespace skerrowin::SetupChoices
