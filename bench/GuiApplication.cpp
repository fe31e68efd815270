#include "GuiApplication.h"

#include <QGuiApplication>
#include <memory>

namespace skerrowin::bench {

void ensureGuiApplication() {
    static std::unique_ptr<QGuiApplication> app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "skerrowin_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
}

}  // namespace skerrowin::bench
