#pragma once

#include <functional>

#include "store/StorePrompts.h"

class QWidget;

namespace skerrowin::platform {

// The system beep (QApplication::beep). Needs a QApplication.
class WidgetBeep final : public SystemBeep {
public:
    void beep() override;
};

// DocumentDialogs with Qt Widgets: a QFileDialog for documents (*.skwin, the
// suffix added when the user types none) and a QMessageBox, each modal over
// the window that `windowOf` gives for the store that asks (none when it
// gives null or is empty). Needs a QApplication.
class WidgetDocumentDialogs final : public DocumentDialogs {
public:
    using WindowOf = std::function<QWidget*(const ScoreStore& store)>;

    explicit WidgetDocumentDialogs(WindowOf windowOf = {}) : windowOf_(std::move(windowOf)) {}

    std::optional<QString> chooseSavePath(const ScoreStore& asking, const QString& title,
                                          const QString& proposedName,
                                          const std::optional<QString>& startFolder) override;
    void showAlert(const ScoreStore& asking, const QString& message, const QString& informative) override;

private:
    QWidget* parentFor(const ScoreStore& asking) const { return windowOf_ ? windowOf_(asking) : nullptr; }

    WindowOf windowOf_;
};

}  // namespace skerrowin::platform
