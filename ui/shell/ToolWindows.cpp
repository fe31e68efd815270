#include "ui/shell/ToolWindows.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ui/shell/AuxWindows.h"

namespace skerrowin {

ToolWindows::ToolWindows(AppModel& app, Mark mark)
    : app_(app),
      mark_(std::move(mark)),
      // After the turn: a closing document window publishes the change
      // before it stops counting as open.
      subscription_(
          app_.subscribe({AppModel::Field::activeStore}, Delivery::coalesced, [this] { refresh(); })) {
    for (QWidget* window : AuxWindows::all()) window->installEventFilter(this);
    AuxWindows::setListener([this](QWidget& window) { window.installEventFilter(this); });
}

ToolWindows::~ToolWindows() {
    AuxWindows::setListener({});
    for (QWidget* window : AuxWindows::all()) window->removeEventFilter(this);
}

bool ToolWindows::eventFilter(QObject* watched, QEvent* event) {
    // The show event comes before the window is mapped: what is set now is
    // what the window manager and the taskbar first see.
    if (event->type() == QEvent::Show && watched->isWidgetType()) standBy(*static_cast<QWidget*>(watched));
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
    if (!handle->isVisible() && owner != nullptr) {
        // Qt writes the window's transient parent for the desktop as it maps
        // the window, but also lets a dialog of that parent block the window
        // (a palette would then take no click while a dialog of the document
        // is open): the parent is taken back once the window is mapped.
        handle->setTransientParent(owner);
        QTimer::singleShot(0, handle, [handle] { handle->setTransientParent(nullptr); });
    }
    if (mark_) mark_(*handle, owner, tool);
}

void ToolWindows::refresh() {
    for (QWidget* window : AuxWindows::all())
        if (window->windowHandle() != nullptr) standBy(*window);
}

}  // namespace skerrowin
