#include "platform/session/HandOver.h"

#include <QDBusMessage>

#include "platform/session/ApplicationId.h"
#include "platform/session/FileUris.h"

namespace skerrowin::platform {

bool handOver(const QDBusConnection& connection, const std::vector<QString>& files,
              const StartupId& startup) {
    if (!connection.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        ApplicationId::name(), ApplicationId::objectPath(), ApplicationId::interface(),
        files.empty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
    // Nobody owning the name is answered at once by the bus, which must not
    // start anything for it.
    call.setAutoStartService(false);
    if (!files.empty()) call << FileUris::of(files);
    call << platformData(startup);
    const QDBusMessage answer =
        connection.call(call, QDBus::Block, static_cast<int>(handOverAnswerTime.count()));
    return answer.type() == QDBusMessage::ReplyMessage;
}

}  // namespace skerrowin::platform
