#include "platform/desktop/StartupActivation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <limits>

#include "platform/desktop/Xcb.h"

namespace skerrowin::platform {

namespace {

void activateOnX11(xcb_connection_t* connection, const QWindow& window, const QString& startupId) {
    const auto id = static_cast<xcb_window_t>(window.winId());
    const QByteArray text = startupId.toUtf8();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Xcb::atom(connection, "_NET_STARTUP_ID"),
                        Xcb::atom(connection, "UTF8_STRING"), 8, static_cast<std::uint32_t>(text.size()),
                        text.constData());
    if (const std::optional<std::uint32_t> time = startupTime(startupId)) {
        const QWindow* focused = QGuiApplication::focusWindow();
        const auto active = static_cast<std::uint32_t>(focused != nullptr ? focused->winId() : 0);
        // Source 1: a request from an application, which a window manager
        // weighs against the user's last action by its time.
        Xcb::sendToWindowManager(connection, id, Xcb::atom(connection, "_NET_ACTIVE_WINDOW"),
                                 {1, *time, active, 0, 0});
    }
    xcb_flush(connection);
}

}  // namespace

void activateForStartup(QWidget& window, const QString& desktopStartupId, const QString& activationToken) {
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr || handle->handle() == nullptr) return;
    if (xcb_connection_t* connection = Xcb::connection()) {
        if (!desktopStartupId.isEmpty()) activateOnX11(connection, *handle, desktopStartupId);
        return;
    }
    // Qt's Wayland platform takes the token from the environment when the
    // window asks to be activated, and removes it there.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && !activationToken.isEmpty()) {
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
        window.activateWindow();
    }
}

std::optional<std::uint32_t> startupTime(const QString& desktopStartupId) {
    const QLatin1String marker("_TIME");
    const qsizetype at = desktopStartupId.lastIndexOf(marker);
    if (at < 0) return std::nullopt;
    const QString digits = desktopStartupId.mid(at + marker.size());
    if (digits.isEmpty() || digits.size() > 10) return std::nullopt;
    std::uint64_t time = 0;
    for (const QChar digit : digits) {
        if (digit < QLatin1Char('0') || digit > QLatin1Char('9')) return std::nullopt;
        time = time * 10 + static_cast<std::uint64_t>(digit.unicode() - u'0');
    }
    if (time > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(time);
}

}  // namespace skerrowin::platform
