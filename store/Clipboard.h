#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <optional>

#include "store/Observation.h"

namespace skerrowin {

// The clipboard as the store uses it: bytes under MIME types, shared with
// other programs (platform/SystemClipboard) or, headless and in tests, kept
// in memory. Whatever it returns is outside input. It tells its subscribers
// of every change of its content, whoever made it: what can be pasted
// changes without any change of a store. Main thread only.
class Clipboard {
public:
    Clipboard() = default;
    virtual ~Clipboard() = default;
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    // Whether it holds data of `mimeType`; the data is not read.
    virtual bool hasData(const QString& mimeType) const = 0;
    // The bytes held under `mimeType`; nothing when it holds none.
    virtual std::optional<QByteArray> data(const QString& mimeType) const = 0;
    // Replaces the whole content with `bytes` under `mimeType`.
    virtual void setData(const QString& mimeType, const QByteArray& bytes) = 0;

    // The subscriber hears of each change of the content, as `delivery`
    // says, until the subscription is destroyed (Observation.h).
    Subscription subscribe(Delivery delivery, std::function<void()> observer) {
        return observers_.subscribe(FieldSet{FieldId{}}, delivery, std::move(observer));
    }

protected:
    // Tells the subscribers that the content changed.
    void tellChanged() { observers_.tell(FieldId{}); }

private:
    Observers observers_;
};

// A clipboard of this process only: what setData stored, until replaced;
// each setData is a change.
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
