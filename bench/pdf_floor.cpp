// The floor of the process benchmarks: what any Qt program that writes a PDF
// page in the music font costs. It starts a GUI application on the offscreen
// platform, loads the music font from its resource into the font database,
// writes one notehead in it on one A4 page and saves the page at the path it
// is given. Exit code 0 when the page was written.
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication application(argc, argv);
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Bravura.otf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(font);
    if (families.isEmpty()) return 1;
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer)) return 1;
    QFont music(families.front());
    music.setPointSizeF(40);
    painter.setFont(music);
    painter.drawText(QPointF(100, 100), QString(QChar(0xE0A4)));
    return painter.end() ? 0 : 1;
}
