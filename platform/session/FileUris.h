#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The files of org.freedesktop.Application's Open, which travel as URIs.
namespace skerrowin::platform::FileUris {

// Absolute paths as file URIs ("file:///tunes/a%20b.skwin"), in their order.
QStringList of(const std::vector<QString>& files);
// The local files that `uris` name, as absolute paths, in their order: file
// URIs without a host (or with "localhost") and with an absolute path. Other
// URIs, and text that is no URI, are left out.
std::vector<QString> files(const QStringList& uris);

}  // namespace skerrowin::platform::FileUris
