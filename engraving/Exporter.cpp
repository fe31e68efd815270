#include "engraving/Exporter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <optional>

#include "engraving/PainterCanvas.h"
#include "engraving/PdfPageView.h"
#include "engraving/UserFiles.h"
#include "model/Translations.h"

namespace skerrowin {

namespace {

QString translated(const char* italian) { return QString::fromStdString(Translations::translate(italian)); }

QPageLayout a4Layout(bool landscape) {
    return QPageLayout(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// The top-down rectangle (Qt's page coordinates) of the PDF-coordinate
// rectangle `r` on a page of height `pageHeight`.
QRectF topDown(const QRectF& r, double pageHeight) {
    return QRectF(r.x(), pageHeight - r.y() - r.height(), r.width(), r.height());
}

// Draws every page onto the device, one device page each; with margins each
// page is shrunk into them. False when painting cannot start.
// Draws every page through a canvas on the device; false when a page could
// not begin. The canvas hands the painter back before the painter ends.
bool drawPages(QPainter& painter, QPagedPaintDevice& device, const PDFPages& pages, const Score& score,
               const std::optional<PrintMargins>& margins) {
    PainterCanvas canvas(painter);
    // Page coordinates in points, whatever the device's resolution.
    canvas.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    const QRectF page(0, 0, pages.frame.pageWidth, pages.frame.pageHeight);
    for (std::size_t k = 0; k < pages.pages.size(); ++k) {
        if (k > 0 && !device.newPage()) return false;
        canvas.save();
        if (margins) {
            const QRectF r = topDown(margins->contentRect(page), page.height());
            canvas.translate(r.x(), r.y());
            canvas.scale(r.width() / page.width(), r.height() / page.height());
        }
        pages.view(score, k).draw(canvas);
        canvas.restore();
    }
    return true;
}

bool paintPages(QPagedPaintDevice& device, const Score& score, const std::optional<PrintMargins>& margins) {
    const PDFPages pages = PDFPages::of(score);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const bool drawn = drawPages(painter, device, pages, score, margins);
    return painter.end() && drawn;
}

QByteArray writePdf(const Score& score, const std::optional<PrintMargins>& margins) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setCreator(QString());
    if (!writer.setPageLayout(a4Layout(score.landscape))) return {};
    if (!paintPages(writer, score, margins)) return {};
    buffer.close();
    return bytes;
}

}  // namespace

QByteArray Exporter::pdfData(const Score& score) { return writePdf(score, std::nullopt); }

QByteArray Exporter::marginedPDF(const Score& score, const PrintMargins& margins) {
    return writePdf(score, margins);
}

QString Exporter::proposedName(const Score& score) { return UserFiles::proposedName(score.title); }

void Exporter::savePDF(const Score& score, ExportDialogs& dialogs) {
    const std::optional<QString> path = dialogs.choosePdfPath(translated("Esporta PDF"), proposedName(score));
    if (!path || path->isEmpty()) return;
    writePDF(pdfData(score), UserFiles::withExtension(*path, u"pdf"), dialogs);
}

void Exporter::writePDF(const QByteArray& data, const QString& path, ExportDialogs& dialogs) {
    // No bytes means the PDF could not be made: an empty file would look like
    // a finished export, so report it and leave the target as it was.
    if (data.isEmpty()) {
        dialogs.showAlert(translated("Impossibile salvare il PDF"), QString());
        return;
    }
    if (const std::optional<QString> reason = UserFiles::writeAtomically(path, data))
        dialogs.showAlert(translated("Impossibile salvare il PDF"), *reason);
}

void Exporter::print(const Score& score, ExportDialogs& dialogs, const PrintMarginSettings& settings) {
    const PrintMargins margins = PrintMargins::load(settings);
    std::unique_ptr<QPagedPaintDevice> printer = dialogs.openPrinter(a4Layout(score.landscape));
    if (!printer) return;
    paintPages(*printer, score, margins);
}

}  // namespace skerrowin
