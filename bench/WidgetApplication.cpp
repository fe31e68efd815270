#include <QApplication>
#include <memory>

#include "GuiApplication.h"

namespace skerrowin::bench {

void ensureWidgetApplication() {
    static std::unique_ptr<QApplication> app = [] {
        // The offscreen platform says so at every window brought forward.
        static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message != QLatin1String("This plugin does not support raise()"))
                standard(type, context, message);
        });
        const ApplicationArguments arguments = applicationArguments();
        return std::make_unique<QApplication>(arguments.argc, arguments.argv);
    }();
}

}  // namespace skerrowin::bench
