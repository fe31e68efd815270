#include "platform/desktop/WidgetStorePrompts.h"

#include <QApplication>

#include "platform/desktop/WidgetDialogs.h"
#include "store/DocumentType.h"

namespace skerrowin::platform {

void WidgetBeep::beep() { QApplication::beep(); }

std::optional<QString> WidgetDocumentDialogs::chooseSavePath(const QString& title,
                                                             const QString& proposedName,
                                                             const std::optional<QString>& startFolder) {
    return WidgetDialogs::chooseSavePath(parent_, title, DocumentType::saveFilter(),
                                         DocumentType::suffix.toString(), proposedName, startFolder);
}

void WidgetDocumentDialogs::showAlert(const QString& message, const QString& informative) {
    WidgetDialogs::showWarning(parent_, message, informative);
}

}  // namespace skerrowin::platform
