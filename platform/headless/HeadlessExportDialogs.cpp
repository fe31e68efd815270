#include "platform/headless/HeadlessExportDialogs.h"

#include <QPdfWriter>

namespace skerrowin::platform {

std::optional<QString> HeadlessExportDialogs::choosePdfPath(const QString& title,
                                                            const QString& proposedName) {
    panelRequests_.push_back({title, proposedName});
    return savePath_;
}

void HeadlessExportDialogs::showAlert(const QString& message, const QString& informative) {
    alerts_.push_back({message, informative});
}

std::unique_ptr<QPagedPaintDevice> HeadlessExportDialogs::openPrinter(const QPageLayout& layout) {
    if (!printFile_) return nullptr;
    // A printer's PDF output without the printing library: 1200 dpi, the
    // resolution of a high-resolution printer.
    auto printer = std::make_unique<QPdfWriter>(*printFile_);
    printer->setResolution(1200);
    printer->setPageLayout(layout);
    return printer;
}

}  // namespace skerrowin::platform
