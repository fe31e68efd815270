#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The modal save and open panels and the alert that the widget dialogs of PDF
// export, documents and BWW import share. Modal over `parent` (may be null); need a QApplication.
namespace skerrowin::platform::WidgetDialogs {

// A save panel for files matching `filter` ("PDF (*.pdf)"), titled `title`,
// proposing `proposedName` in `startFolder` when one is given. The chosen
// path with `suffix` added unless it ends in it (UserFiles::withExtension),
// and the question before replacing a file is about that path; nothing on
// cancel.
std::optional<QString> chooseSavePath(QWidget* parent, const QString& title, const QString& filter,
                                      const QString& suffix, const QString& proposedName,
                                      const std::optional<QString>& startFolder);

// An open panel for one existing file matching `filter` ("BWW (*.bww)"),
// titled `title`. The chosen path, or nothing on cancel.
std::optional<QString> chooseOpenPath(QWidget* parent, const QString& title, const QString& filter);

// A warning with a message and an informative text, both shown as plain
// text (never as markup), and one default button.
void showWarning(QWidget* parent, const QString& message, const QString& informative);

// The buttons of a question, in order: the one Return presses, the one
// Escape presses (-1: none) and the one drawn as losing the user's work
// (-1: none).
struct Choices {
    QStringList buttons;
    int defaultButton = 0;
    int cancelButton = -1;
    int destructiveButton = -1;
};

// A question with a message and an informative text, shown as plain text
// like showWarning's; the index of the button chosen, or nothing when the
// box ended otherwise.
std::optional<int> ask(QWidget* parent, const QString& message, const QString& informative,
                       const Choices& choices);

}  // namespace skerrowin::platform::WidgetDialogs
