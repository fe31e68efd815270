#include "platform/desktop/X11ToolWindows.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/desktop/Xcb.h"

namespace skerrowin::platform {

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

void replace(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
             const std::vector<std::uint32_t>& values) {
    if (values.empty())
        xcb_delete_property(connection, window, property);
    else
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                            static_cast<std::uint32_t>(values.size()), values.data());
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    const Reply<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

// What a mapped window is transient for: its owner, else the client
// leader, as Qt writes it for a tool window that has none.
std::uint32_t transientFor(xcb_connection_t* connection, const QWindow& window, const QWindow* owner) {
    if (owner != nullptr && owner->handle() != nullptr) return static_cast<std::uint32_t>(owner->winId());
    const std::vector<std::uint32_t> leader =
        Xcb::values(connection, static_cast<xcb_window_t>(window.winId()),
                    Xcb::atom(connection, "WM_CLIENT_LEADER"), XCB_ATOM_WINDOW);
    return leader.empty() ? std::uint32_t{XCB_WINDOW_NONE} : leader.front();
}

// Puts the window off the taskbar or back on it. Before Qt maps the window,
// and on a mapped one without a window manager, by its _NET_WM_STATE, into
// which Qt merges its own states; on a window that a window manager
// manages, through the manager, which owns that property then.
void markTaskbar(xcb_connection_t* connection, xcb_window_t id, bool offTaskbar, bool mapped) {
    const xcb_atom_t state = Xcb::atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = Xcb::atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    std::vector<std::uint32_t> states = Xcb::values(connection, id, state, XCB_ATOM_ATOM);
    const bool skips = std::find(states.begin(), states.end(), skip) != states.end();
    if (skips == offTaskbar) return;
    if (mapped && Xcb::windowManagerRuns(connection, rootOf(connection, id))) {
        // _NET_WM_STATE_ADD or _REMOVE, from an application.
        Xcb::sendToWindowManager(connection, id, state, {offTaskbar ? 1U : 0U, skip, 0, 1, 0});
        return;
    }
    if (offTaskbar)
        states.push_back(skip);
    else
        std::erase(states, skip);
    replace(connection, id, state, XCB_ATOM_ATOM, states);
}

// Before Qt maps the window: the owner as its transient parent until then.
void markUnmapped(xcb_connection_t* connection, QWindow& window, const QWindow* owner, bool offTaskbar) {
    if (owner != nullptr) {
        window.setTransientParent(const_cast<QWindow*>(owner));
        QTimer::singleShot(0, &window, [&window] { window.setTransientParent(nullptr); });
    }
    markTaskbar(connection, static_cast<xcb_window_t>(window.winId()), offTaskbar, false);
}

// A mapped window: its owner as a property.
void markMapped(xcb_connection_t* connection, const QWindow& window, const QWindow* owner, bool offTaskbar) {
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::uint32_t ownerId = transientFor(connection, window, owner);
    const std::vector<std::uint32_t> was =
        Xcb::values(connection, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
    if (was.empty() || was.front() != ownerId)
        replace(
            connection, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
            ownerId == XCB_WINDOW_NONE ? std::vector<std::uint32_t>{} : std::vector<std::uint32_t>{ownerId});
    markTaskbar(connection, id, offTaskbar, true);
}

}  // namespace

void markToolWindow(QWindow& window, const QWindow* owner, bool offTaskbar) {
    xcb_connection_t* connection = Xcb::connection();
    if (connection == nullptr || window.handle() == nullptr) return;
    if (window.isVisible())
        markMapped(connection, window, owner, offTaskbar);
    else
        markUnmapped(connection, window, owner, offTaskbar);
    xcb_flush(connection);
}

}  // namespace skerrowin::platform
