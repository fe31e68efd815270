#include "ui/shell/AuxWindows.h"

#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/shell/WindowPlacement.h"

namespace skerrowin {

namespace {

std::vector<QPointer<QWidget>>& entries() {
    static std::vector<QPointer<QWidget>> windows;
    std::erase_if(windows, [](const QPointer<QWidget>& window) { return window.isNull(); });
    return windows;
}

std::function<void(QWidget&)>& listener() {
    static std::function<void(QWidget&)> heard;
    return heard;
}

}  // namespace

void AuxWindows::add(QWidget& window) {
    std::vector<QPointer<QWidget>>& windows = entries();
    if (std::find(windows.begin(), windows.end(), &window) != windows.end()) return;
    windows.emplace_back(&window);
    if (listener()) listener()(window);
}

void AuxWindows::setListener(std::function<void(QWidget&)> heard) { listener() = std::move(heard); }

std::vector<QWidget*> AuxWindows::all() {
    std::vector<QWidget*> windows;
    for (const QPointer<QWidget>& window : entries()) windows.push_back(window.data());
    return windows;
}

void AuxWindows::move(QWidget& window, const QScreen& from, const QScreen& to) {
    window.move(
        WindowPlacement::moved(window.frameGeometry(), from.availableGeometry(), to.availableGeometry()));
}

void AuxWindows::follow(const QScreen& screen) {
    for (QWidget* window : all()) {
        const QScreen* from = window->screen();
        if (!window->isVisible() || from == nullptr || from == &screen) continue;
        move(*window, *from, screen);
    }
}

}  // namespace skerrowin
