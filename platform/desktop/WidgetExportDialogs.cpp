/*
 * Passes path choice and alerts to the shared widget dialogs, and prepares a printer that Qt's
 * print dialog then adjusts to the user's choices.
 */
#include "platform/desktop/WidgetExportDialogs.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/desktop/WidgetDialogs.h"

namespace skerrowin::platform {

std::optional<QString> WidgetExportDialogs::choosePdfPath(const QString& title, const QString& proposedName) {
    return WidgetDialogs::chooseSavePath(parent_, title, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"),
                                         proposedName, std::nullopt);
}

void WidgetExportDialogs::showAlert(const QString& message, const QString& informative) {
    WidgetDialogs::showWarning(parent_, message, informative);
}

std::unique_ptr<QPagedPaintDevice> WidgetExportDialogs::openPrinter(const QPageLayout& layout) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Puts the painter's origin at the corner of the paper, not of the printable area.
    printer->setFullPage(true);
    printer->setPageLayout(layout);
    QPrintDialog dialog(printer.get(), parent_);
    // On cancel the printer is destroyed here; otherwise the caller owns it.
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return printer;
}

}  // namespace skerrowin::platform
