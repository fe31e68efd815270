// Writes the application icon as PNG files for the desktop:
//   skerrowin-render-icon <folder> <side>...
// one <folder>/<side>.png per side. Exit code 1 when a file cannot be written.
#include <QDir>
#include <QString>
#include <cstdio>

#include "ui/dialogs/AppIcon.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <side>...\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const int side = QString::fromLocal8Bit(argv[i]).toInt();
        if (side < 16 || side > 1024) {
            std::fprintf(stderr, "side out of 16 ... 1024: %s\n", argv[i]);
            return 2;
        }
        const QString file = folder.filePath(QString::number(side) + QStringLiteral(".png"));
        if (!skerrowin::AppIcon::render(side).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
