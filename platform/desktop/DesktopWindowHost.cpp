#include "platform/desktop/DesktopWindowHost.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace skerrowin::platform {

void DesktopWindowHost::present(QWidget& window) {
    if (window.isMinimized())
        window.showNormal();
    else
        window.show();
    window.raise();
    const bool takesFocus = !window.testAttribute(Qt::WA_ShowWithoutActivating) &&
                            !window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
    if (takesFocus) window.activateWindow();
}

std::optional<QRect> DesktopWindowHost::availableGeometry(const QWidget& window) const {
    const QScreen* screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return std::nullopt;
    return screen->availableGeometry();
}

// exit(), not quit(): Qt's quit() first closes every window, and a document
// window would take that for its close button and ask again.
void DesktopWindowHost::quit() { QCoreApplication::exit(0); }

}  // namespace skerrowin::platform
