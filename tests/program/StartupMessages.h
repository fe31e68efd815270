#pragma once

#include <QByteArray>
#include <chrono>
#include <vector>

struct xcb_connection_t;

namespace skerrowin::testing {

// The startup notification messages sent on the test's X display from the
// moment this object exists, as a launcher hears them (client messages to
// the root window, in pieces of 20 bytes).
class StartupMessages {
public:
    StartupMessages();
    ~StartupMessages();
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

    // Waits until `message` has come whole, reading what the server sent;
    // false when it did not come within `timeout`.
    bool waitFor(const QByteArray& message, std::chrono::milliseconds timeout);
    // The whole messages read so far, in order.
    const std::vector<QByteArray>& received() const { return received_; }

private:
    void read();

    xcb_connection_t* connection_ = nullptr;
    unsigned begin_ = 0;
    unsigned more_ = 0;
    QByteArray partial_;
    std::vector<QByteArray> received_;
};

}  // namespace skerrowin::testing
