#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <memory>
#include <optional>

namespace skerrowin {

// What PDF export and printing ask of the user and of the system, behind one
// interface that the caller hands in, so that this library needs no widgets
// and no print support. platform/ implements it without windows
// (HeadlessExportDialogs, for the command line and the tests) and with them
// (WidgetExportDialogs). Every call is modal: it returns once the user has answered.
class ExportDialogs {
public:
    virtual ~ExportDialogs() = default;

    // A save panel for PDF files only, titled `title`, proposing `proposedName`
    // (the PDF extension is added for the user). The chosen path, or nothing
    // when the user cancels.
    virtual std::optional<QString> choosePdfPath(const QString& title, const QString& proposedName) = 0;

    // A modal alert with a message, an informative text and one default button.
    virtual void showAlert(const QString& message, const QString& informative) = 0;

    // A printer set up for pages of `layout` (full page, no margins of its
    // own), after the print dialog; nothing when the user cancels or there is
    // no printer. Drawing into it and destroying it prints.
    virtual std::unique_ptr<QPagedPaintDevice> openPrinter(const QPageLayout& layout) = 0;
};

}  // namespace skerrowin
