/*
 * Hands an alert's texts and button indices to WidgetDialogs::ask and returns its answer: an index
 * into alert.buttons, or nothing.
 */
#include "platform/desktop/MessageBoxAlerts.h"

#include "platform/desktop/WidgetDialogs.h"

namespace skerrowin::platform {

std::optional<int> MessageBoxAlerts::choose(QWidget* parent, const Alert& alert) {
    return WidgetDialogs::ask(
        parent, alert.message, alert.informative,
        {alert.buttons, alert.defaultButton, alert.cancelButton, alert.destructiveButton});
}

}  // namespace skerrowin::platform
