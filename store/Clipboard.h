#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace skerrowin {

// The clipboard as the store uses it: bytes under MIME types, shared with
// other programs (platform/SystemClipboard) or, headless and in tests, kept
// in memory. Whatever it returns is outside input. Main thread only.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Whether it holds data of `mimeType`; the data is not read.
    virtual bool hasData(const QString& mimeType) const = 0;
    // The bytes held under `mimeType`; nothing when it holds none.
    virtual std::optional<QByteArray> data(const QString& mimeType) const = 0;
    // Replaces the whole content with `bytes` under `mimeType`.
    virtual void setData(const QString& mimeType, const QByteArray& bytes) = 0;
};

// A clipboard of this process only: what setData stored, until replaced.
class InMemoryClipboard final : public Clipboard {
public:
    bool hasData(const QString& mimeType) const override { return entries_.contains(mimeType); }
    std::optional<QByteArray> data(const QString& mimeType) const override;
    void setData(const QString& mimeType, const QByteArray& bytes) override;

    // The one the stores of this process share when they are given none.
    static std::shared_ptr<InMemoryClipboard> processClipboard();

private:
    std::map<QString, QByteArray> entries_;
};

}  // namespace skerrowin
