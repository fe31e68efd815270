#include <QApplication>

#include "platform/Settings.h"

int main(int argc, char** argv) {
    skerrowin::platform::Settings::installLanguageSource();
    QApplication app(argc, argv);
    return 0;
}
