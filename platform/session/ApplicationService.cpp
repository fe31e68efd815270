#include "platform/session/ApplicationService.h"

#include <unistd.h>

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QVariantMap>

#include "platform/session/ApplicationId.h"
#include "platform/session/FileUris.h"
#include "platform/session/HandOverToken.h"

namespace skerrowin::platform {

namespace {

// What Introspect reports of the object, inside the <node> Qt adds.
constexpr char introspection[] = R"(  <interface name="org.freedesktop.Application">
    <method name="Activate">
      <arg type="a{sv}" name="platform_data" direction="in"/>
    </method>
    <method name="Open">
      <arg type="as" name="uris" direction="in"/>
      <arg type="a{sv}" name="platform_data" direction="in"/>
    </method>
    <method name="ActivateAction">
      <arg type="s" name="action_name" direction="in"/>
      <arg type="av" name="parameter" direction="in"/>
      <arg type="a{sv}" name="platform_data" direction="in"/>
    </method>
  </interface>
)";

QDBusMessage busCall(const QString& member) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), member);
}

// Whether `caller`, a unique name, is on the bus and belongs to this
// program's user: the bus tells the user of a connection only while it is
// connected. A bus that does not say counts as no: its answer would not reach
// the caller either.
bool fromThisUser(const QDBusConnection& connection, const QString& caller) {
    if (caller.isEmpty()) return false;
    QDBusMessage ask = busCall(QStringLiteral("GetConnectionUnixUser"));
    ask << caller;
    const QDBusMessage answer = connection.call(ask, QDBus::Block, 2000);
    return answer.type() == QDBusMessage::ReplyMessage && answer.arguments().size() == 1 &&
           answer.arguments().front().userType() == QMetaType::UInt &&
           answer.arguments().front().toUInt() == ::getuid();
}

// Whether the program may carry out a request with `platformData`: with a
// hand-over token only if it takes it, without one only while the caller
// is on the bus (which fromThisUser has found).
bool tokenAllows(const QVariantMap& platformData) {
    const QVariant token = platformData.value(ApplicationId::handOverTokenKey());
    if (!token.isValid()) return true;
    if (token.userType() != qMetaTypeId<QDBusUnixFileDescriptor>()) return false;
    const QDBusUnixFileDescriptor end = token.value<QDBusUnixFileDescriptor>();
    return end.isValid() && takePassed(end.fileDescriptor()) == PassedToken::taken;
}

QDBusMessage notTaken(const QDBusMessage& message, const QString& why) {
    return message.createErrorReply(QStringLiteral("org.skerrowin.Skerrowin.Error.NotTaken"), why);
}

// RequestName's answers, as the bus daemon numbers them.
constexpr uint primaryOwner = 1;
constexpr uint inQueue = 2;
constexpr uint alreadyOwner = 4;

}  // namespace

// The exported object. Qt delivers its calls on the thread it lives on, the
// main thread.
class ApplicationService::Object final : public QDBusVirtualObject {
public:
    explicit Object(Requests requests) : requests_(std::move(requests)) {}

    QString introspect(const QString&) const override { return QString::fromLatin1(introspection); }

    // Calls of other interfaces (introspection, peer) are left to Qt.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != ApplicationId::interface()) return false;
        const QString member = message.member();
        const QString signature = message.signature();
        const QList<QVariant> arguments = message.arguments();
        if (member == QLatin1String("Activate") && signature == QLatin1String("a{sv}")) {
            const QVariantMap platformData = qdbus_cast<QVariantMap>(arguments.at(0));
            if (!take(message, connection, platformData)) return true;
            if (requests_.activate) requests_.activate(startupIdOf(platformData));
        } else if (member == QLatin1String("Open") && signature == QLatin1String("asa{sv}")) {
            const QVariantMap platformData = qdbus_cast<QVariantMap>(arguments.at(1));
            if (!take(message, connection, platformData)) return true;
            if (requests_.open)
                requests_.open(FileUris::files(qdbus_cast<QStringList>(arguments.at(0))),
                               startupIdOf(platformData));
        } else if (member == QLatin1String("ActivateAction") && signature == QLatin1String("sava{sv}")) {
            // The desktop entry declares no actions.
            connection.send(message.createErrorReply(
                QDBusError::InvalidArgs,
                QStringLiteral("No action named “%1”").arg(arguments.at(0).toString())));
        } else if (member == QLatin1String("Activate") || member == QLatin1String("Open") ||
                   member == QLatin1String("ActivateAction")) {
            connection.send(message.createErrorReply(
                QDBusError::InvalidArgs,
                QStringLiteral("Unexpected arguments (%1) for %2").arg(signature, member)));
        } else {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod,
                                                     QStringLiteral("No method named “%1”").arg(member)));
        }
        return true;
    }

private:
    // Decides whether the program carries out `message`, and answers it:
    // true when it does. Taking the token is the decision, so every check
    // comes before it and nothing after it can fail.
    bool take(const QDBusMessage& message, const QDBusConnection& connection,
              const QVariantMap& platformData) {
        if (!fromThisUser(connection, message.service())) {
            connection.send(message.createErrorReply(QDBusError::AccessDenied,
                                                     QStringLiteral("Not a caller of this program's user")));
            return false;
        }
        if (requests_.takes && !requests_.takes()) {
            connection.send(notTaken(message, QStringLiteral("The program is quitting")));
            return false;
        }
        if (!tokenAllows(platformData)) {
            connection.send(notTaken(message, QStringLiteral("The start has run on its own")));
            return false;
        }
        connection.send(message.createReply());
        return true;
    }

    Requests requests_;
};

ApplicationService::ApplicationService(QDBusConnection connection, Requests requests)
    : connection_(std::move(connection)), object_(std::make_unique<Object>(std::move(requests))) {}

ApplicationService::~ApplicationService() { release(); }

ApplicationService::Claim ApplicationService::claim(std::chrono::milliseconds wait) {
    if (!connection_.isConnected()) return Claim::unavailable;
    exported_ = connection_.registerVirtualObject(ApplicationId::objectPath(), object_.get());
    if (!exported_) return Claim::unavailable;
    // Flags 0: queue behind an owner, never replace it.
    QDBusMessage request = busCall(QStringLiteral("RequestName"));
    request << ApplicationId::name() << 0U;
    const QDBusMessage answer = connection_.call(request, QDBus::Block, static_cast<int>(wait.count()));
    // Unanswered, the request may still be granted later: it is taken back
    // when the service ends.
    requested_ = true;
    if (answer.type() == QDBusMessage::ReplyMessage) {
        const uint code = answer.arguments().value(0).toUInt();
        if (code == primaryOwner || code == alreadyOwner) return Claim::owned;
        if (code == inQueue) return Claim::queued;
    } else if (answer.errorName() == QDBusError::errorString(QDBusError::NoReply) ||
               answer.errorName() == QDBusError::errorString(QDBusError::Timeout)) {
        // Nothing more is asked of a bus that did not answer in time: the
        // caller leaves it, and the request goes with the connection.
        connection_.unregisterObject(ApplicationId::objectPath());
        exported_ = false;
        return Claim::unanswered;
    }
    release();
    return Claim::unavailable;
}

void ApplicationService::release() {
    if (requested_) {
        QDBusMessage giveBack = busCall(QStringLiteral("ReleaseName"));
        giveBack << ApplicationId::name();
        connection_.call(giveBack, QDBus::Block, 2000);
        requested_ = false;
    }
    if (exported_) {
        connection_.unregisterObject(ApplicationId::objectPath());
        exported_ = false;
    }
}

}  // namespace skerrowin::platform
