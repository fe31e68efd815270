#include "platform/session/ApplicationId.h"

namespace skerrowin::platform::ApplicationId {

QString name() { return QStringLiteral(SKERROWIN_APPLICATION_ID); }

// The path a caller of the application derives from its name: every '.'
// becomes '/' and every '-' (allowed in bus names, not in paths) '_'.
QString objectPath() {
    return QLatin1Char('/') +
           name().replace(QLatin1Char('.'), QLatin1Char('/')).replace(QLatin1Char('-'), QLatin1Char('_'));
}

QString interface() { return QStringLiteral("org.freedesktop.Application"); }

QString handOverTokenKey() { return QStringLiteral("org.skerrowin.hand-over-token"); }

}  // namespace skerrowin::platform::ApplicationId
