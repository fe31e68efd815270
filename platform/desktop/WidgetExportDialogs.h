#pragma once

#include "engraving/ExportDialogs.h"

class QWidget;

namespace skerrowin::platform {

// ExportDialogs with Qt Widgets: QFileDialog, QMessageBox and QPrintDialog,
// modal over `parent` (may be null). Needs a QApplication.
class WidgetExportDialogs final : public ExportDialogs {
public:
    explicit WidgetExportDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    std::optional<QString> choosePdfPath(const QString& title, const QString& proposedName) override;
    void showAlert(const QString& message, const QString& informative) override;
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QPageLayout& layout) override;

private:
    QWidget* parent_;
};

}  // namespace skerrowin::platform
