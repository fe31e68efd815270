#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <string_view>

namespace skerrowin {

// The document file: a tune as JSON (ScoreCoding) with the extension
// "skwin", a type of its own that conforms to JSON. Saving writes this type
// only; opening also accepts any JSON file.
namespace DocumentType {

// The type's reverse-DNS identifier.
inline constexpr std::string_view identifier = "org.skerrowin.skwin";
// The file name extension, without the dot.
inline constexpr QStringView suffix = u"skwin";

// The save panel's name filter: documents only.
inline QString saveFilter() { return QStringLiteral("Skerrowin (*.skwin)"); }
// The open panel's name filters, in order: documents, then JSON files.
inline QStringList openFilters() { return {saveFilter(), QStringLiteral("JSON (*.json)")}; }

}  // namespace DocumentType

}  // namespace skerrowin
