#pragma once

#include "app/ShellServices.h"

namespace skerrowin::platform {

// Alerts as QMessageBoxes (WidgetDialogs::ask): plain text, the buttons in
// their roles, Return on the default button and Escape on the cancel one.
class MessageBoxAlerts final : public Alerts {
public:
    std::optional<int> choose(QWidget* parent, const Alert& alert) override;
};

}  // namespace skerrowin::platform
