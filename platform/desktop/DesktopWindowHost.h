#pragma once

#include "app/ShellServices.h"

namespace skerrowin::platform {

// WindowHost on the Qt desktop: QWidget's show, raise and activate, the
// screen's available geometry, and the end of QApplication's event loop.
class DesktopWindowHost final : public WindowHost {
public:
    void present(QWidget& window) override;
    std::optional<QRect> availableGeometry(const QWidget& window) const override;
    void quit() override;
};

}  // namespace skerrowin::platform
