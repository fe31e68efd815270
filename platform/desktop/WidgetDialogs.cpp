#include "platform/desktop/WidgetDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "engraving/UserFiles.h"

namespace skerrowin::platform {

namespace {

// A box titled with the program's name, showing outside text (a tune's
// title) as it is.
void setPlainTexts(QMessageBox& box, const QString& message, const QString& informative) {
    box.setWindowTitle(QStringLiteral("Skerrowin"));
    box.setIcon(QMessageBox::Warning);
    box.setText(message);
    box.setInformativeText(informative);
    box.setTextFormat(Qt::PlainText);
    // Qt 6.4's setTextFormat reaches the message's label only; the
    // informative label would still read markup.
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == informative) label->setTextFormat(Qt::PlainText);
}

QMessageBox::ButtonRole roleOf(int index, const WidgetDialogs::Choices& choices) {
    if (index == choices.cancelButton) return QMessageBox::RejectRole;
    if (index == choices.destructiveButton) return QMessageBox::DestructiveRole;
    return QMessageBox::AcceptRole;
}

// A save panel that asks before replacing the file it will write: a name
// typed with another extension ("tune.txt") is saved with `suffix` added
// ("tune.txt.skwin"), so the question is about that file, never about the
// name as typed, which is left alone.
class SavePanel final : public QFileDialog {
public:
    SavePanel(QWidget* parent, const QString& title, QString suffix)
        : QFileDialog(parent, title), suffix_(std::move(suffix)) {}

    void accept() override {
        const QStringList files = selectedFiles();
        const QString typed = files.isEmpty() ? QString() : files.front();
        const QString written = UserFiles::withExtension(typed, suffix_);
        if (written == typed || QFileInfo(typed).isDir()) {
            QFileDialog::accept();
            return;
        }
        if (QFileInfo::exists(written) && !agreesToReplace(written)) return;
        QDialog::accept();
    }

private:
    // Qt's own question, in Qt's own translation.
    bool agreesToReplace(const QString& path) {
        const QString question =
            QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                .arg(QFileInfo(path).fileName());
        return QMessageBox::warning(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes;
    }

    QString suffix_;
};

// Runs the panel modally: the one chosen file, or nothing on cancel.
std::optional<QString> chosenPath(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return files.front();
}

}  // namespace

std::optional<QString> WidgetDialogs::chooseSavePath(QWidget* parent, const QString& title,
                                                     const QString& filter, const QString& suffix,
                                                     const QString& proposedName,
                                                     const std::optional<QString>& startFolder) {
    SavePanel dialog(parent, title, suffix);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    if (startFolder) dialog.setDirectory(*startFolder);
    dialog.selectFile(proposedName);
    const std::optional<QString> chosen = chosenPath(dialog);
    if (!chosen) return std::nullopt;
    return UserFiles::withExtension(*chosen, suffix);
}

std::optional<QString> WidgetDialogs::chooseOpenPath(QWidget* parent, const QString& title,
                                                     const QString& filter) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    return chosenPath(dialog);
}

void WidgetDialogs::showWarning(QWidget* parent, const QString& message, const QString& informative) {
    QMessageBox box(parent);
    setPlainTexts(box, message, informative);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

std::optional<int> WidgetDialogs::ask(QWidget* parent, const QString& message, const QString& informative,
                                      const Choices& choices) {
    QMessageBox box(parent);
    setPlainTexts(box, message, informative);
    std::vector<QPushButton*> buttons;
    for (int i = 0; i < choices.buttons.size(); ++i)
        buttons.push_back(box.addButton(choices.buttons[i], roleOf(i, choices)));
    const auto button = [&](int index) -> QPushButton* {
        return index >= 0 && static_cast<std::size_t>(index) < buttons.size()
                   ? buttons[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    if (QPushButton* defaultButton = button(choices.defaultButton)) box.setDefaultButton(defaultButton);
    // Without a cancel button Escape does nothing, rather than pressing one.
    box.setEscapeButton(button(choices.cancelButton));
    box.exec();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    if (chosen == buttons.end()) return std::nullopt;
    return static_cast<int>(chosen - buttons.begin());
}

}  // namespace skerrowin::platform
