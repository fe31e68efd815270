/*
 * Turns the tune templates, time signatures and languages into menu entries, and form values into
 * menu positions. The functions keep no state. Positions matter: the form maps a chosen index back
 * into the same lists, so a menu must keep its list's order and length.
 */
#include "ui/dialogs/SetupChoices.h"

#include <algorithm>

#include "app/Titles.h"

namespace skerrowin {

QStringList SetupChoices::templateTitles() {
    QStringList titles;
    for (const TuneTemplate tune : TuneTemplates::all)
        titles.push_back(Titles::translated(TuneTemplates::italianTitle(tune)));
    return titles;
}

QStringList SetupChoices::timeTitles() {
    QStringList titles;
    for (const TimeSignature& time : TimeSignature::all())
        titles.push_back(QStringLiteral("%1/%2").arg(time.num).arg(time.den));
    return titles;
}

// The position counts from 0, so the third signature offered gives 2. Passed to a combo box, -1
// leaves nothing selected.
int SetupChoices::timeIndex(const TimeSignature& time) {
    const auto& offered = TimeSignature::all();
    const auto found = std::find(offered.begin(), offered.end(), time);
    return found == offered.end() ? -1 : static_cast<int>(found - offered.begin());
}

bool SetupChoices::showsCustomRows(const NewTuneSetup& values) { return values.tune == TuneTemplate::custom; }

std::vector<SetupChoices::Language> SetupChoices::languages(const QStringList& preferred) {
    std::vector<Language> list{
        {"it", QStringLiteral("Italiano"), QStringLiteral(":/flags/it.svg")},
        {"en", QStringLiteral("English"), QStringLiteral(":/flags/gb.svg")},
    };
    // Two letters are enough to drop the region: "it_IT" and "IT-ch" both become "it".
    const QString first = preferred.isEmpty() ? QStringLiteral("en") : preferred.front().left(2).toLower();
    // A stable partition moves the match to the front and keeps the rest in order. With "de"
    // nothing matches, and the list stays Italian, English.
    std::stable_partition(list.begin(), list.end(), [&](const Language& language) {
        return QString::fromUtf8(language.code.data(), static_cast<qsizetype>(language.code.size())) == first;
    });
    return list;
}

QString SetupChoices::version(const QString& applicationVersion) {
    return applicationVersion.isEmpty() ? QStringLiteral("0.1") : applicationVersion;
}

QString SetupChoices::versionLine(const QString& version) {
    return Titles::withName(Titles::translated("Versione %@"), version);
}

}  // namespace skerrowin
