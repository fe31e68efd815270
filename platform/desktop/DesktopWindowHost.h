#pragma once

#include "app/ShellServices.h"

namespace skerrowin::platform {

// WindowHost on the Qt desktop: QWidget's show, raise and activate, the
// screen's available geometry, and the end of QApplication's event loop.
// The program presents its windows through ui/shell's WindowLevels, which
// decides which window comes forward and restores the levels after.
class DesktopWindowHost final : public WindowHost {
public:
    void present(QWidget& window) override;
    std::optional<QRect> availableGeometry(const QWidget& window) const override;
    void quit() override;
};

}  // namespace skerrowin::platform
