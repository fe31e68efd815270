#pragma once

#include "engraving/PrintMarginSettings.h"

namespace skerrowin::platform {

// The print margins kept in the user settings file (Settings), where they
// survive between runs. Every call opens the file afresh.
class UserPrintMarginSettings final : public PrintMarginSettings {
public:
    QVariant value(const QString& key) const override;
    void setValue(const QString& key, const QVariant& value) override;
};

}  // namespace skerrowin::platform
