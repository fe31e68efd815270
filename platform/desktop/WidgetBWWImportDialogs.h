#pragma once

#include "bww/BWWImport.h"

class QWidget;

namespace skerrowin::platform {

// BWWImportDialogs with Qt Widgets: a QFileDialog for one existing .bww file
// and a QMessageBox, modal over `parent` (may be null). Needs a QApplication.
class WidgetBWWImportDialogs final : public BWWImportDialogs {
public:
    explicit WidgetBWWImportDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    std::optional<QString> chooseBWWFile() override;
    void showAlert(const QString& message, const QString& informative) override;

private:
    QWidget* parent_;
};

}  // namespace skerrowin::platform
