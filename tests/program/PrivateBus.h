#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <string>

namespace skerrowin::testing {

// A session bus of the test's own, never the caller's: a dbus-daemon on a
// socket in a folder of its own, which starts no service for a name (so
// nothing but the programs under test ever joins it). Ended with the object.
class PrivateBus {
public:
    // Why no bus can be started here; nothing when one can.
    static std::optional<std::string> missing();

    // Who may connect: this user only, as on a desktop, or every user.
    enum class Admits : bool { thisUser, everyUser };

    // Starts the daemon and waits until it listens.
    explicit PrivateBus(Admits admits = Admits::thisUser);
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // The address for DBUS_SESSION_BUS_ADDRESS; empty when the daemon did not
    // start.
    const QString& address() const { return address_; }
    // The daemon's process, to stop it as a hung bus.
    qint64 processId() const { return daemon_.processId(); }

private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
};

}  // namespace skerrowin::testing
