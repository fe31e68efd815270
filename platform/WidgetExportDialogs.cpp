/*
 * Asks the user for a PDF path or a printer, and shows export warnings, through modal Qt dialogs
 * placed over parent_. Each call returns only after its dialog closes, and cancelling gives no
 * path or no device.
 */
#include "platform/WidgetExportDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace skerrowin::platform {

std::optional<QString> WidgetExportDialogs::choosePdfPath(const QString& title, const QString& proposedName) {
    QFileDialog dialog(parent_, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    // A name typed as "reel" comes back as "reel.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return files.front();
}

void WidgetExportDialogs::showAlert(const QString& message, const QString& informative) {
    QMessageBox box(parent_);
    box.setIcon(QMessageBox::Warning);
    box.setText(message);
    box.setInformativeText(informative);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

std::unique_ptr<QPagedPaintDevice> WidgetExportDialogs::openPrinter(const QPageLayout& layout) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setFullPage(true);
    printer->setPageLayout(layout);
    // The dialog works directly on this printer, so the user's choices are already in the device
    // returned. It is declared after the printer and so destroyed first; on cancel the printer is
    // freed too.
    QPrintDialog dialog(printer.get(), parent_);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return printer;
}

}  // namespace skerrowin::platform
