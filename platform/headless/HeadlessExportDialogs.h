#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engraving/ExportDialogs.h"

namespace skerrowin::platform {

// ExportDialogs without windows, for the tests: the save panel answers a path
// given in advance, alerts are kept, and the printer is PDF output into a
// file given in advance. Needs a QGuiApplication.
class HeadlessExportDialogs final : public ExportDialogs {
public:
    struct Alert {
        QString message;
        QString informative;
    };
    struct PanelRequest {
        QString title;
        QString proposedName;
    };

    // `savePath`: the save panel's answer (nothing: the user cancels).
    // `printFile`: where printed pages go as PDF (nothing: no printer).
    HeadlessExportDialogs(std::optional<QString> savePath, std::optional<QString> printFile)
        : savePath_(std::move(savePath)), printFile_(std::move(printFile)) {}

    std::optional<QString> choosePdfPath(const QString& title, const QString& proposedName) override;
    void showAlert(const QString& message, const QString& informative) override;
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QPageLayout& layout) override;

    const std::vector<Alert>& alerts() const { return alerts_; }
    const std::vector<PanelRequest>& panelRequests() const { return panelRequests_; }

private:
    std::optional<QString> savePath_;
    std::optional<QString> printFile_;
    std::vector<Alert> alerts_;
    std::vector<PanelRequest> panelRequests_;
};

}  // namespace skerrowin::platform
