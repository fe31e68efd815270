/*
 * Stands in for the export dialogs without opening a window: requests and alerts are recorded in
 * order, and the answers come from member fields. An absent save path or print file acts like a
 * cancelled dialog.
 */
#include "platform/HeadlessExportDialogs.h"

#include <QPrinter>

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
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Set explicitly, so the output is PDF even when the file name has no .pdf ending.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(*printFile_);
    printer->setFullPage(true);
    printer->setPageLayout(layout);
    return printer;
}

}  // namespace skerrowin::platform
