#pragma once

#include <QList>
#include <QString>
#include <string_view>

class QAction;

namespace skerrowin::MenuRetitling {

// Retitles `items` and, depth first, the items of their submenus into
// `language` by the standard-menu table (StandardMenus::retitled); separators
// and titles of no pair stay as they are.
void retitle(const QList<QAction*>& items, const QString& name, std::string_view language);

}  // namespace skerrowin::MenuRetitling
