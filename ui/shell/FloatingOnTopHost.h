#pragma once

#include <memory>

#include "app/ShellServices.h"

namespace skerrowin {

// Presents windows through the desktop's own host, then raises the visible
// floating windows (AuxWindows) over a window it presented that is not one
// of them: a document window brought forward, a window given the focus
// back, a guide. Without a window manager nothing else keeps the floating
// windows above; with one their level does, and raising them within it
// changes nothing.
class FloatingOnTopHost final : public WindowHost {
public:
    explicit FloatingOnTopHost(std::shared_ptr<WindowHost> desktop) : desktop_(std::move(desktop)) {}

    void present(QWidget& window) override;
    std::optional<QRect> availableGeometry(const QWidget& window) const override {
        return desktop_->availableGeometry(window);
    }
    void quit() override { desktop_->quit(); }

private:
    std::shared_ptr<WindowHost> desktop_;
};

}  // namespace skerrowin
