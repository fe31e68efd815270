#pragma once

#include <QString>
#include <QVariant>

namespace skerrowin {

// Where the print margins are kept between runs, handed in by the caller so
// that this library reads no settings file itself. platform/ keeps them in the
// user settings (UserPrintMarginSettings). Values are whatever was stored:
// PrintMargins checks them.
class PrintMarginSettings {
public:
    virtual ~PrintMarginSettings() = default;

    // The value stored under `key`; an invalid QVariant when there is none.
    virtual QVariant value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
};

}  // namespace skerrowin
