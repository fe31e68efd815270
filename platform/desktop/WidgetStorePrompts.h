#pragma once

#include "store/StorePrompts.h"

class QWidget;

namespace skerrowin::platform {

// The system beep (QApplication::beep). Needs a QApplication.
class WidgetBeep final : public SystemBeep {
public:
    void beep() override;
};

// DocumentDialogs with Qt Widgets: a QFileDialog for documents (*.skwin, the
// suffix added when the user types none) and a QMessageBox, modal over
// `parent` (may be null). Needs a QApplication.
class WidgetDocumentDialogs final : public DocumentDialogs {
public:
    explicit WidgetDocumentDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    std::optional<QString> chooseSavePath(const QString& title, const QString& proposedName,
                                          const std::optional<QString>& startFolder) override;
    void showAlert(const QString& message, const QString& informative) override;

private:
    QWidget* parent_;
};

}  // namespace skerrowin::platform
