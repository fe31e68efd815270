/*
 * Walks the command table and gives the window a shortcut action for each command that has keys
 * and needs no document, wired to the window's own handler or to Commands::perform.
 */
#include "ui/shell/DocumentlessCommands.h"

#include <QAction>
#include <QWidget>

#include "ui/shell/CommandWidgets.h"

namespace skerrowin::DocumentlessCommands {

void install(QWidget& window, AppModel& app, CommandServices services, Own own) {
    // The handlers run after install has returned, so they share ownership of one copy of the
    // services.
    const auto shared = std::make_shared<const CommandServices>(std::move(services));
    for (const CommandRow& row : Commands::rows()) {
        if (!Commands::needsNoDocument(row.id) || row.shortcut.empty()) continue;
        QAction* action = CommandWidgets::addShortcut(window, row.id);
        const auto found = own.find(row.id);
        if (found != own.end()) {
            QObject::connect(action, &QAction::triggered, &window, found->second);
            continue;
        }
        QObject::connect(action, &QAction::triggered, &window, [command = row.id, &app, &window, shared] {
            Commands::perform(command, {app, nullptr, *shared, &window});
        });
    }
}

}  // namespace skerrowin::DocumentlessCommands
