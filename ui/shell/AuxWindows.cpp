/*
 * Keeps one process-wide list of guarded window pointers and tells subscribers of each new entry;
 * the list is read through a single accessor that first drops the windows already deleted.
 */
#include "ui/shell/AuxWindows.h"

#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/shell/WindowPlacement.h"

namespace skerrowin {

namespace {

// A QPointer turns null when its widget is deleted, so erasing the nulls on each call leaves only
// live windows, still in the order entered.
std::vector<QPointer<QWidget>>& entries() {
    static std::vector<QPointer<QWidget>> windows;
    std::erase_if(windows, [](const QPointer<QWidget>& window) { return window.isNull(); });
    return windows;
}

Observers& listeners() {
    static Observers observers;
    return observers;
}

}  // namespace

void AuxWindows::add(QWidget& window) {
    if (contains(window)) return;
    entries().emplace_back(&window);
    // Told after the entry is in the list, so a listener that calls all() finds the new window
    // there.
    listeners().tell(FieldId{});
}

Subscription AuxWindows::subscribe(std::function<void()> listener) {
    return listeners().subscribe({FieldId{}}, Delivery::immediate, std::move(listener));
}

std::vector<QWidget*> AuxWindows::all() {
    std::vector<QWidget*> windows;
    for (const QPointer<QWidget>& window : entries()) windows.push_back(window.data());
    return windows;
}

bool AuxWindows::contains(const QWidget& window) {
    const std::vector<QPointer<QWidget>>& windows = entries();
    return std::find(windows.begin(), windows.end(), &window) != windows.end();
}

void AuxWindows::move(QWidget& window, const QScreen& from, const QScreen& to) {
    // QWidget::move() places a window by its frame, hence the frame's geometry.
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
