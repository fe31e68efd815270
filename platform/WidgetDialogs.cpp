/*
 * Shows modal file panels and warning boxes with Qt widgets. Both path choosers configure a dialog
 * for saving or opening, then hand it to chosenPath, which runs it and reduces the outcome to one
 * path or nothing.
 */
#include "platform/WidgetDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace skerrowin::platform {

namespace {

// Runs the panel modally: the one chosen file, or nothing on cancel.
std::optional<QString> chosenPath(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // Even an accepted dialog must yield a non-empty name, so callers never receive an empty path.
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return files.front();
}

}  // namespace

std::optional<QString> WidgetDialogs::chooseSavePath(QWidget* parent, const QString& title,
                                                     const QString& filter, const QString& suffix,
                                                     const QString& proposedName,
                                                     const std::optional<QString>& startFolder) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The name may belong to a file that does not exist yet, as a new save target usually does.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // Added to a name typed without an extension.
    dialog.setDefaultSuffix(suffix);
    // Without a start folder the dialog keeps its own initial directory.
    if (startFolder) dialog.setDirectory(*startFolder);
    dialog.selectFile(proposedName);
    return chosenPath(dialog);
}

std::optional<QString> WidgetDialogs::chooseOpenPath(QWidget* parent, const QString& title,
                                                     const QString& filter) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Limits the choice to a single file that already exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    return chosenPath(dialog);
}

// Blocks until the box is dismissed; its only button is also the default, so Enter closes it.
void WidgetDialogs::showWarning(QWidget* parent, const QString& message, const QString& informative) {
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setText(message);
    box.setInformativeText(informative);
    // After both texts: the format reaches the informative label only once
    // that exists.
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace skerrowin::platform
