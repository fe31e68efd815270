#pragma once

#include "store/Clipboard.h"

namespace skerrowin::platform {

// The desktop's clipboard (QGuiApplication::clipboard), shared with other
// programs: data is stored and read as QMimeData formats. Needs a
// QGuiApplication; main thread only.
class SystemClipboard final : public Clipboard {
public:
    bool hasData(const QString& mimeType) const override;
    std::optional<QByteArray> data(const QString& mimeType) const override;
    void setData(const QString& mimeType, const QByteArray& bytes) override;
};

}  // namespace skerrowin::platform
