/*
 * Passes a score store's beep, save-path and alert requests on to Qt and WidgetDialogs. Both
 * dialogs ask parentFor(asking) at the moment of the call, so they follow whichever window belongs
 * to that store then.
 */
#include "platform/desktop/WidgetStorePrompts.h"

#include <QApplication>

#include "platform/desktop/WidgetDialogs.h"
#include "store/DocumentType.h"

namespace skerrowin::platform {

void WidgetBeep::beep() { QApplication::beep(); }

std::optional<QString> WidgetDocumentDialogs::chooseSavePath(const ScoreStore& asking, const QString& title,
                                                             const QString& proposedName,
                                                             const std::optional<QString>& startFolder) {
    // Filter and suffix both come from DocumentType, so callers choose only title, name and
    // folder.
    return WidgetDialogs::chooseSavePath(parentFor(asking), title, DocumentType::saveFilter(),
                                         DocumentType::suffix.toString(), proposedName, startFolder);
}

void WidgetDocumentDialogs::showAlert(const ScoreStore& asking, const QString& message,
                                      const QString& informative) {
    WidgetDialogs::showWarning(parentFor(asking), message, informative);
}

}  // namespace skerrowin::platform
