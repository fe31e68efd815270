#include "ui/shell/ToolWindows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "ui/shell/AuxWindows.h"

namespace skerrowin {

ToolWindows::ToolWindows(AppModel& app, Mark mark)
    : app_(app),
      mark_(std::move(mark)),
      // After the turn: a closing document window publishes the change
      // before it stops counting as open.
      subscription_(
          app_.subscribe({AppModel::Field::activeStore}, Delivery::coalesced, [this] { refresh(); })) {
    qApp->installEventFilter(this);
}

ToolWindows::~ToolWindows() { qApp->removeEventFilter(this); }

bool ToolWindows::eventFilter(QObject* watched, QEvent* event) {
    // The show event comes before the window is mapped: what is set now is
    // what the window manager and the taskbar first see.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const std::vector<QWidget*> windows = AuxWindows::all();
        if (widget->isWindow() && std::find(windows.begin(), windows.end(), widget) != windows.end())
            standBy(*widget);
    }
    return false;
}

void ToolWindows::standBy(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (handle == nullptr) return;
    const bool takesKeys = !window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
    const bool tool = !takesKeys || app_.docCount() > 0;
    DocumentWindowLink* active = app_.activeWindow();
    QWidget* document = tool && active != nullptr ? active->widget() : nullptr;
    QWindow* owner = document != nullptr ? document->windowHandle() : nullptr;
    if (handle->transientParent() != owner) handle->setTransientParent(owner);
    if (mark_) mark_(*handle, tool);
}

void ToolWindows::refresh() {
    for (QWidget* window : AuxWindows::all())
        if (window->windowHandle() != nullptr) standBy(*window);
}

}  // namespace skerrowin
