#include "GuiApplication.h"

#include <QGuiApplication>
#include <memory>

namespace skerrowin::bench {

ApplicationArguments applicationArguments() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "skerrowin_bench";
    static char* argv[] = {name, nullptr};
    return {argc, argv};
}

void ensureGuiApplication() {
    static std::unique_ptr<QGuiApplication> app = [] {
        const ApplicationArguments arguments = applicationArguments();
        return std::make_unique<QGuiApplication>(arguments.argc, arguments.argv);
    }();
}

}  // namespace skerrowin::bench
