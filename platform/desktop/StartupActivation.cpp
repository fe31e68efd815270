/*
 * Puts a launcher's startup id to two separate uses: activateForStartup sets it on a window and
 * asks for the focus, completeLaunch broadcasts that the launch is over. Both take the X11 path
 * when Xcb::connection() yields a connection; without one, completeLaunch does nothing and
 * activateForStartup tries the Wayland token. removeMessage and startupTime only write and read
 * text, so they need no display.
 */
#include "platform/desktop/StartupActivation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstring>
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
    // An id without a readable time still becomes the window's property above, but no activation
    // is requested for it.
    if (const std::optional<std::uint32_t> time = startupTime(startupId)) {
        const QWindow* focused = QGuiApplication::focusWindow();
        // Stays 0 when none of this program's own windows has the focus.
        const auto active = static_cast<std::uint32_t>(focused != nullptr ? focused->winId() : 0);
        // Source 1: a request from an application, which a window manager
        // weighs against the user's last action by its time.
        Xcb::sendToWindowManager(connection, id, Xcb::atom(connection, "_NET_ACTIVE_WINDOW"),
                                 {1, *time, active, 0, 0});
    }
    // xcb only queues requests; unflushed, they could wait in its buffer until something else is
    // sent.
    xcb_flush(connection);
}

// Sends `message` to whoever watches the root window for startup
// notifications: in pieces of 20 bytes, NUL included, the first one typed
// _NET_STARTUP_INFO_BEGIN and the others _NET_STARTUP_INFO.
void broadcastStartupMessage(xcb_connection_t* connection, const QByteArray& message) {
    const xcb_window_t root = Xcb::root(connection);
    if (root == XCB_WINDOW_NONE) return;
    const xcb_atom_t begin = Xcb::atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Xcb::atom(connection, "_NET_STARTUP_INFO");
    // The NUL marks the end for the receiver, so it counts towards the pieces: with a 9-byte id,
    // "remove: ID=" makes 20 bytes, and the NUL alone goes out in a second piece.
    const QByteArray text = message + '\0';
    xcb_client_message_event_t piece{};
    piece.response_type = XCB_CLIENT_MESSAGE;
    piece.format = 8;
    piece.window = root;
    constexpr qsizetype pieceSize = sizeof(piece.data.data8);
    for (qsizetype sent = 0; sent < text.size(); sent += pieceSize) {
        piece.type = sent == 0 ? begin : more;
        // The same struct serves every piece, so a short last one would otherwise carry bytes of
        // the piece before.
        std::memset(piece.data.data8, 0, sizeof(piece.data.data8));
        std::memcpy(piece.data.data8, text.constData() + sent,
                    static_cast<std::size_t>(std::min(pieceSize, text.size() - sent)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&piece));
    }
    xcb_flush(connection);
}

}  // namespace

void completeLaunch(const QString& desktopStartupId) {
    if (desktopStartupId.isEmpty()) return;
    if (xcb_connection_t* connection = Xcb::connection())
        broadcastStartupMessage(connection, removeMessage(desktopStartupId));
}

QByteArray removeMessage(const QString& desktopStartupId) {
    QByteArray id = desktopStartupId.toUtf8();
    if (id.contains(' ') || id.contains('"') || id.contains('\\')) {
        // Backslashes go first, or those added in front of quotes would be doubled in turn: a"b
        // becomes "a\"b" with its outer quotes.
        id.replace('\\', QByteArrayLiteral("\\\\"));
        id.replace('"', QByteArrayLiteral("\\\""));
        id = '"' + id + '"';
    }
    return QByteArrayLiteral("remove: ID=") + id;
}

void activateForStartup(QWidget& window, const QString& desktopStartupId, const QString& activationToken) {
    const QWindow* handle = window.windowHandle();
    // Without a platform window there is nothing to activate yet, and asking for winId() would
    // create one.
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
    // The last marker counts, as the text before it may hold the same letters: "a_TIME1_TIME25"
    // gives 25.
    const qsizetype at = desktopStartupId.lastIndexOf(marker);
    if (at < 0) return std::nullopt;
    const QString digits = desktopStartupId.mid(at + marker.size());
    // Ten digits are enough for 4294967295 and cannot overflow the 64-bit sum; 4294967296 passes
    // here and is refused after the loop.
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
