#pragma once

#include <QMetaObject>

#include "store/Clipboard.h"

namespace skerrowin::platform {

// The desktop's clipboard (QGuiApplication::clipboard), shared with other
// programs: data is stored and read as QMimeData formats. Every change Qt
// reports (ours or another program's) is told to the subscribers. Needs a
// QGuiApplication; main thread only.
class SystemClipboard final : public Clipboard {
public:
    SystemClipboard();
    ~SystemClipboard() override;
    bool hasData(const QString& mimeType) const override;
    std::optional<QByteArray> data(const QString& mimeType) const override;
    void setData(const QString& mimeType, const QByteArray& bytes) override;

private:
    QMetaObject::Connection changes_;
};

}  // namespace skerrowin::platform
