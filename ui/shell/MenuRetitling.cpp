#include "ui/shell/MenuRetitling.h"

#include <QAction>
#include <QMenu>
#include <optional>

#include "app/StandardMenus.h"

namespace skerrowin::MenuRetitling {

void retitle(const QList<QAction*>& items, const QString& name, std::string_view language) {
    for (QAction* item : items) {
        if (item->isSeparator()) continue;
        if (const std::optional<QString> title = StandardMenus::retitled(item->text(), name, language);
            title && *title != item->text())
            item->setText(*title);
        // A submenu's title is its action's text; its items are walked whether
        // or not its own title matched.
        if (QMenu* submenu = item->menu()) retitle(submenu->actions(), name, language);
    }
}

}  // namespace skerrowin::MenuRetitling
