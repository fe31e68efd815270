/*
 * Makes small X11 requests on the connection that Qt owns, each read waiting for the server's
 * reply. Replies are held in unique_ptrs that call free, and the errors are dropped, so a failed
 * request shows up as XCB_ATOM_NONE, an empty list or a message not sent. Callers get the
 * connection from connection() and check it for null first, since the other functions use it
 * unchecked.
 */
#include "platform/desktop/Xcb.h"

#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace skerrowin::platform::Xcb {

xcb_connection_t* connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    // The 0 lets the server create an atom it does not know yet, so an unused name still gets one.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<std::uint32_t> values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                  xcb_atom_t type) {
    // Reads without deleting, from the start, at most 1024 units of 32 bits; values past the
    // 1024th are left out.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1024),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32 || reply->type != type) return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make 3 values, copied before the reply is freed.
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t root(xcb_connection_t* connection) {
    const xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    return screen.rem > 0 ? screen.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

bool windowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<std::uint32_t> named = values(connection, root, check, XCB_ATOM_WINDOW);
    if (named.empty()) return false;
    // The root's property can outlive the window manager that set it; a check window that is gone
    // yields an empty list here, hence false.
    const std::vector<std::uint32_t> itself = values(connection, named.front(), check, XCB_ATOM_WINDOW);
    return !itself.empty() && itself.front() == named.front();
}

void sendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                         const std::array<std::uint32_t, 5>& data) {
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    if (!tree) return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::memcpy(message.data.data32, data.data(), sizeof(message.data.data32));
    // This only queues the event: the caller has to flush the connection, as markToolWindow does.
    xcb_send_event(connection, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
}

}  // namespace skerrowin::platform::Xcb
