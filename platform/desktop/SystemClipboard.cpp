/*
 * Works directly on Qt's clipboard and keeps no copy, so each read sees what the clipboard holds
 * at that moment. Change reports run from construction until destruction.
 */
#include "platform/desktop/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace skerrowin::platform {

SystemClipboard::SystemClipboard()
    : changes_(QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                                [this] { tellChanged(); })) {}

// The lambda captures this and was connected without a context object, so Qt would keep calling it
// after this object is gone.
SystemClipboard::~SystemClipboard() { QObject::disconnect(changes_); }

bool SystemClipboard::hasData(const QString& mimeType) const {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    return mime && mime->hasFormat(mimeType);
}

std::optional<QByteArray> SystemClipboard::data(const QString& mimeType) const {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasFormat(mimeType)) return std::nullopt;
    return mime->data(mimeType);
}

void SystemClipboard::setData(const QString& mimeType, const QByteArray& bytes) {
    // The clipboard takes ownership and drops whatever it held before.
    auto* mime = new QMimeData;
    mime->setData(mimeType, bytes);
    QGuiApplication::clipboard()->setMimeData(mime);
}

}  // namespace skerrowin::platform
