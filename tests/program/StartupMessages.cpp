/*
 * Listens on the X display for startup notification messages, which arrive as client messages of
 * 20 bytes each, and joins them into whole texts. The constructor subscribes, so the object must
 * exist before the program that sends them starts. Waiting polls the connection and searches all
 * that has been received so far.
 */
#include "tests/program/StartupMessages.h"

#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/desktop/Xcb.h"

namespace skerrowin::testing {

StartupMessages::StartupMessages() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_) != 0) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    // Client messages have no mask of their own; these are sent to the root window's listeners for
    // property changes.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
    begin_ = platform::Xcb::atom(connection_, "_NET_STARTUP_INFO_BEGIN");
    more_ = platform::Xcb::atom(connection_, "_NET_STARTUP_INFO");
    xcb_flush(connection_);
}

StartupMessages::~StartupMessages() { xcb_disconnect(connection_); }

void StartupMessages::read() {
    if (xcb_connection_has_error(connection_) != 0) return;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        // The top bit marks an event sent by another client: a client message, 33, then arrives as
        // 161.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) continue;
        const auto* piece = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (piece->format != 8 || (piece->type != begin_ && piece->type != more_)) continue;
        if (piece->type == begin_) partial_.clear();
        const char* bytes = reinterpret_cast<const char*>(piece->data.data8);
        // A zero byte ends the message. One of 45 bytes comes as 20, 20 and 5 with the zero; one
        // of exactly 40 needs a third piece that starts with it.
        const char* end = std::find(bytes, bytes + 20, '\0');
        partial_.append(bytes, end - bytes);
        if (end != bytes + 20) received_.push_back(std::exchange(partial_, {}));
    }
}

bool StartupMessages::waitFor(const QByteArray& message, std::chrono::milliseconds timeout) {
    QDeadlineTimer deadline(timeout.count());
    for (;;) {
        read();
        // Messages stay in the list, so one that came before this call counts too.
        if (std::find(received_.begin(), received_.end(), message) != received_.end()) return true;
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
}

}  // namespace skerrowin::testing
