#include <QApplication>

#include "GuiApplication.h"

namespace skerrowin::bench {

void ensureWidgetApplication() {
    // Never deleted, as the one in GuiApplication.cpp.
    static QApplication* const app = [] {
        // The offscreen platform says so at every window brought forward.
        static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message != QLatin1String("This plugin does not support raise()"))
                standard(type, context, message);
        });
        const ApplicationArguments arguments = applicationArguments();
        return new QApplication(arguments.argc, arguments.argv);
    }();
    static_cast<void>(app);
}

}  // namespace skerrowin::bench
