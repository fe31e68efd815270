#include "program/StartUp.h"

#include <QString>
#include <QVariant>

#include "platform/headless/Settings.h"

namespace skerrowin::StartUp {

namespace {

QString toolTipDelayKey() { return QStringLiteral("NSInitialToolTipDelay"); }
constexpr int toolTipDelayMilliseconds = 150;

// The delay is stored at every start; rewriting a file that already holds
// it would change nothing but cost a locked, synced rewrite of the file.
void storeToolTipDelay() {
    if (platform::Settings::value(toolTipDelayKey()).toString() != QString::number(toolTipDelayMilliseconds))
        platform::Settings::setValue(toolTipDelayKey(), toolTipDelayMilliseconds);
}

}  // namespace

void run() {
    platform::Settings::installLanguageSource();
    storeToolTipDelay();
}

int toolTipDelay() { return platform::Settings::value(toolTipDelayKey(), toolTipDelayMilliseconds).toInt(); }

}  // namespace skerrowin::StartUp
