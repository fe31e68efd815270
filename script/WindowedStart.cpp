#include "script/WindowedStart.h"

#include <QApplication>
#include <QObject>
#include <QProxyStyle>

#include "platform/LocalizedBundle.h"
#include "script/MarvolenApp.h"

namespace skerrowin {

namespace {

// The application's delegate, installed before launch and owned by the
// application object. Its launch, file-opening and termination callbacks come
// with the application shell; it keeps no state.
class AppDelegate final : public QObject {
public:
    using QObject::QObject;
};

// Qt's widgets wait SH_ToolTip_WakeUpDelay before showing a tooltip; the
// setting stands in for it.
class ToolTipDelayStyle final : public QProxyStyle {
public:
    explicit ToolTipDelayStyle(int delay) : delay_(delay) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return delay_;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int delay_;
};

}  // namespace

int startWindowed(int& argc, char** argv) {
    QApplication application(argc, argv);
    new AppDelegate(&application);
    platform::LocalizedBundle::install(application);
    QApplication::setStyle(new ToolTipDelayStyle(MarvolenApp::toolTipDelay()));
    return 0;
}

}  // namespace skerrowin
