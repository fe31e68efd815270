#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace skerrowin::drawing_test {

// Poppler's command-line tools, read back what a PDF holds.
struct PdfInfo {
    int pages = 0;
    QSizeF pageSize;  // points, as pdfinfo reports the first page
};

// Writes the bytes to a file (a fresh path under the test's scratch folder).
QString writeScratch(const QByteArray& bytes, const QString& name);
PdfInfo pdfInfo(const QString& path);
QString pdfText(const QString& path);
// A word's box from `pdftotext -bbox`, points from the page's top left; the
// first occurrence on page `page` (1-based); an empty rect when absent.
QRectF wordBox(const QString& path, const QString& word, int page = 1);
// What pdfinfo and pdftoppm (every page rendered) print on stderr about the
// file: "Syntax Error" lines for a content stream they cannot read; empty for a
// sound file. A file they cannot open at all says so too.
QString pdfComplaints(const QString& path);
// The first page rendered by pdftoppm at `dpi`; a null image when it cannot be.
QImage renderedPage(const QString& path, int dpi);

}  // namespace skerrowin::drawing_test
