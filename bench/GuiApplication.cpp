#include "GuiApplication.h"

#include <QGuiApplication>

namespace skerrowin::bench {

ApplicationArguments applicationArguments() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "skerrowin_bench";
    static char* argv[] = {name, nullptr};
    return {argc, argv};
}

void ensureGuiApplication() {
    // Never deleted: at exit, Qt's own statics (its input devices, the font
    // engines' thread storage) may go before it, and fonts cached in static
    // objects would outlive it. The process ends there anyway.
    static QGuiApplication* const app = [] {
        const ApplicationArguments arguments = applicationArguments();
        return new QGuiApplication(arguments.argc, arguments.argv);
    }();
    static_cast<void>(app);
}

}  // namespace skerrowin::bench
