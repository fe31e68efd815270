/*
 * Runs a modal open dialog and reduces its outcome to one path or nothing, so a cancelled dialog
 * and an accepted but empty selection look the same to the caller.
 */
#include "platform/desktop/DialogFilePanels.h"

#include <QFileDialog>

#include "store/DocumentType.h"

namespace skerrowin::platform {

std::optional<QString> DialogFilePanels::chooseDocument(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(DocumentType::openFilters());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return files.front();
}

}  // namespace skerrowin::platform
