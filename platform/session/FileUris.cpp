/*
 * Turns paths into file URIs for the sender of a bus call, and back into paths for its receiver.
 */
#include "platform/session/FileUris.h"

#include <QUrl>

namespace skerrowin::platform::FileUris {

QStringList of(const std::vector<QString>& files) {
    QStringList uris;
    for (const QString& file : files) uris.append(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded));
    return uris;
}

std::vector<QString> files(const QStringList& uris) {
    std::vector<QString> local;
    for (const QString& uri : uris) {
        const QUrl url(uri, QUrl::StrictMode);
        if (!url.isValid() || url.scheme() != QLatin1String("file")) continue;
        // Another host's file is no file of this machine, whatever its path.
        if (!url.host().isEmpty() && url.host() != QLatin1String("localhost")) continue;
        // Decoded only after parsing, so "%23" becomes a '#' in the file name instead of starting
        // a fragment.
        const QString path = url.path(QUrl::FullyDecoded);
        // Skips relative forms such as "file:a.skwin", whose path is "a.skwin".
        if (!path.startsWith(QLatin1Char('/'))) continue;
        local.push_back(path);
    }
    return local;
}

}  // namespace skerrowin::platform::FileUris
