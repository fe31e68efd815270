#include "platform/desktop/X11Stacking.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/desktop/Xcb.h"

namespace skerrowin::platform {

namespace {

// Hears the root window's property notifications on Qt's connection.
class StackingWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    StackingWatch(xcb_connection_t* connection, std::function<void()> changed)
        : root_(Xcb::root(connection)),
          stacking_(Xcb::atom(connection, "_NET_CLIENT_LIST_STACKING")),
          active_(Xcb::atom(connection, "_NET_ACTIVE_WINDOW")),
          changed_(std::move(changed)) {
        // Qt listens to the root's properties already; asking for them again
        // keeps every event Qt asked for.
        const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root_),
                                            nullptr),
            &std::free);
        if (attributes && !(attributes->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
            const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(connection, root_, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(connection);
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~StackingWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        if (notify->window != root_ || (notify->atom != stacking_ && notify->atom != active_) || pending_)
            return false;
        // Not from inside Qt's event handling, which the caller's requests
        // to the X server would run within.
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            changed_();
        });
        return false;
    }

private:
    xcb_window_t root_;
    xcb_atom_t stacking_;
    xcb_atom_t active_;
    std::function<void()> changed_;
    bool pending_ = false;
};

}  // namespace

bool X11Stacking::windowManagerRuns() {
    xcb_connection_t* connection = Xcb::connection();
    return connection != nullptr && Xcb::windowManagerRuns(connection, Xcb::root(connection));
}

std::vector<QWindow*> X11Stacking::topFirst() {
    xcb_connection_t* connection = Xcb::connection();
    if (connection == nullptr) return {};
    const xcb_window_t root = Xcb::root(connection);
    if (!Xcb::windowManagerRuns(connection, root)) return {};
    const std::vector<std::uint32_t> bottomFirst =
        Xcb::values(connection, root, Xcb::atom(connection, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    const QWindowList own = QGuiApplication::topLevelWindows();
    std::vector<QWindow*> windows;
    for (auto id = bottomFirst.rbegin(); id != bottomFirst.rend(); ++id)
        for (QWindow* window : own)
            if (window->handle() != nullptr && window->winId() == *id) windows.push_back(window);
    return windows;
}

std::optional<bool> X11Stacking::keyboardLost() {
    xcb_connection_t* connection = Xcb::connection();
    if (connection == nullptr) return std::nullopt;
    // The reply comes after the server has done every request sent before on
    // Qt's connection: the unmapping of a window that closed among them.
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    if (!focus) return std::nullopt;
    const xcb_window_t root = Xcb::root(connection);
    if (focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus->focus == root)
        return true;
    // A window manager that finds no window to give the keyboard to keeps
    // it on a window of its own (openbox: an unmapped one), where no key
    // reaches a program either. The windows it manages, and the program's
    // own, are where a user's keys go.
    if (!Xcb::windowManagerRuns(connection, root)) return false;
    const std::vector<std::uint32_t> managed =
        Xcb::values(connection, root, Xcb::atom(connection, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    const QWindowList own = QGuiApplication::allWindows();
    const auto usersWindow = [&](xcb_window_t window) {
        return std::find(managed.begin(), managed.end(), window) != managed.end() ||
               std::any_of(own.begin(), own.end(), [&](const QWindow* ours) {
                   return ours->handle() != nullptr && ours->winId() == window;
               });
    };
    // A program may give the keyboard to a window inside its own.
    xcb_window_t window = focus->focus;
    for (int depth = 0; depth < 16 && window != XCB_NONE && window != root; ++depth) {
        if (usersWindow(window)) return false;
        const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
        window = tree ? tree->parent : XCB_NONE;
    }
    return true;
}

std::unique_ptr<QObject> X11Stacking::watch(std::function<void()> changed) {
    xcb_connection_t* connection = Xcb::connection();
    if (connection == nullptr) return nullptr;
    return std::make_unique<StackingWatch>(connection, std::move(changed));
}

}  // namespace skerrowin::platform
