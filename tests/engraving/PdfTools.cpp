/*
 * Runs Poppler's command-line programs on a PDF and turns their output into values a test can
 * compare. The readers share one helper that starts a program, waits for it and returns the text
 * of one output channel. A test first writes its bytes to a scratch file, then passes the returned
 * path to the readers. Failures appear as default values, an empty rect, a null image or message
 * text, not as exceptions.
 */
#include "PdfTools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>

namespace skerrowin::drawing_test {

namespace {

// Waits at most 60 seconds. A program that cannot be started also ends the wait, so it gives the
// same "did not finish" text in place of output.
QString run(const QString& program, const QStringList& arguments,
            QProcess::ProcessChannel channel = QProcess::StandardOutput) {
    QProcess process;
    // Selects the channel that readAll returns; the two channels are kept apart by default.
    process.setReadChannel(channel);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return QStringLiteral("%1 did not finish").arg(program);
    return QString::fromUtf8(process.readAll());
}

}  // namespace

QString writeScratch(const QByteArray& bytes, const QString& name) {
    const QString dir = QStringLiteral(SKERROWIN_DRAWING_SCRATCH);
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    // WriteOnly truncates, so reusing a name replaces the old content. The file is closed when it
    // goes out of scope, before a caller can hand the path to another process.
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

// A line that does not match leaves its field at the default: 0 pages, or an invalid size. "Page
// size: 595 x 842 pts" becomes QSizeF(595, 842).
PdfInfo pdfInfo(const QString& path) {
    PdfInfo info;
    const QString text = run(QStringLiteral("pdfinfo"), {path});
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
    if (pages.hasMatch()) info.pages = pages.captured(1).toInt();
    const auto size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(text);
    if (size.hasMatch()) info.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return info;
}

// The final "-" sends the text to standard output, where run picks it up.
QString pdfText(const QString& path) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QRectF wordBox(const QString& path, const QString& word, int page) {
    const QString html = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                              QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    // The word is escaped so that its punctuation is matched literally: the dot in "arr." must not
    // stand for any character. The closing tag makes it match whole words, not beginnings.
    const QRegularExpression pattern(
        QStringLiteral(
            "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">%1</word>")
            .arg(QRegularExpression::escape(word)));
    const auto match = pattern.match(html);
    if (!match.hasMatch()) return {};
    const double x0 = match.captured(1).toDouble();
    const double y0 = match.captured(2).toDouble();
    return QRectF(QPointF(x0, y0), QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
}

// Reads standard error only, so the image data that pdftoppm writes to standard output is dropped.
// A timeout message also ends up in the result, which keeps it from being empty.
QString pdfComplaints(const QString& path) {
    const QString info = run(QStringLiteral("pdfinfo"), {path}, QProcess::StandardError);
    // One dot per inch: every page is parsed and drawn, and nothing is kept.
    const QString rendered = run(QStringLiteral("pdftoppm"),
                                 {QStringLiteral("-r"), QStringLiteral("1"), path}, QProcess::StandardError);
    return info + rendered;
}

QImage renderedPage(const QString& path, int dpi) {
    const QString prefix = path + QStringLiteral("-page");
    // With -singlefile no page number is added to the name, so the output for "a.pdf" is exactly
    // "a.pdf-page.ppm".
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QStringLiteral("1"),
         QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), path, prefix});
    return QImage(prefix + QStringLiteral(".ppm"));
}

}  // namespace skerrowin::drawing_test
