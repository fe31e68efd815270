#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

namespace skerrowin::testing {

// A way to a bus that passes everything on in both directions until a
// client's message holds `stallAt` (a method's name, as "RequestName"):
// from then on it passes nothing more and takes no connection, as a bus
// daemon stopped at that moment. Its clients see a bus that answered their
// connection and then stopped answering, at one chosen step.
class StallingRoute {
public:
    // `busAddress`: a unix:path= address, as PrivateBus gives it.
    StallingRoute(const QString& busAddress, QByteArray stallAt);
    ~StallingRoute();
    StallingRoute(const StallingRoute&) = delete;
    StallingRoute& operator=(const StallingRoute&) = delete;

    // The address for DBUS_SESSION_BUS_ADDRESS; empty when it could not listen.
    QString address() const { return address_; }
    // Whether the message it stalls at has come.
    bool stalled() const { return stalled_; }
    // How many of its clients' connections are open still (stalled, it
    // still sees a client close its connection).
    int openClients() const { return openClients_; }

private:
    void run(const QByteArray& busPath);

    QTemporaryDir folder_;
    QByteArray stallAt_;
    QString address_;
    int listening_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<bool> stalled_{false};
    std::atomic<int> openClients_{0};
    std::thread thread_;
};

}  // namespace skerrowin::testing
