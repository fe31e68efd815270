#include "platform/session/RunningProgramCall.h"

#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>

#include "platform/session/ApplicationId.h"
#include "platform/session/FileUris.h"

namespace skerrowin::platform {

CallAnswer callRunningProgram(const QDBusConnection& connection, const std::vector<QString>& files,
                              const StartupId& startup, int token, std::chrono::milliseconds wait) {
    if (!connection.isConnected() || wait.count() <= 0 ||
        !connection.connectionCapabilities().testFlag(QDBusConnection::UnixFileDescriptorPassing))
        return CallAnswer::noAnswer;
    QDBusMessage call = QDBusMessage::createMethodCall(
        ApplicationId::name(), ApplicationId::objectPath(), ApplicationId::interface(),
        files.empty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
    // Nobody owning the name is answered at once by the bus, which must not
    // start anything for it.
    call.setAutoStartService(false);
    if (!files.empty()) call << FileUris::of(files);
    QVariantMap data = platformData(startup);
    data.insert(ApplicationId::handOverTokenKey(), QVariant::fromValue(QDBusUnixFileDescriptor(token)));
    call << data;
    const QDBusMessage answer = connection.call(call, QDBus::Block, static_cast<int>(wait.count()));
    if (answer.type() == QDBusMessage::ReplyMessage) return CallAnswer::answered;
    // The bus's own answers for a name without an owner, with the service
    // start asked or not.
    const QString error = answer.errorName();
    if (error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
        error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
        return CallAnswer::noProgram;
    return CallAnswer::noAnswer;
}

}  // namespace skerrowin::platform
