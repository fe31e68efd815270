#include "ui/shell/ToolWindows.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "ui/shell/AuxWindows.h"

namespace skerrowin {

namespace {

// The new-tune window, the one floating window that takes the keyboard:
// with no document window it is the application's window.
bool standsAloneWithoutDocuments(const QWidget& window) {
    return !window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

}  // namespace

ToolWindows::ToolWindows(AppModel& app, Mark mark)
    : app_(app),
      mark_(std::move(mark)),
      // After the turn: a closing document window publishes the change
      // before it stops counting as open.
      activeSubscription_(
          app_.subscribe({AppModel::Field::activeStore}, Delivery::coalesced, [this] { markAll(); })),
      listSubscription_(AuxWindows::subscribe([this] { watchFloatingWindows(); })) {
    watchFloatingWindows();
}

ToolWindows::~ToolWindows() {
    for (QWidget* window : AuxWindows::all()) window->removeEventFilter(this);
}

void ToolWindows::watchFloatingWindows() {
    // Installing a filter twice keeps one.
    for (QWidget* window : AuxWindows::all()) window->installEventFilter(this);
}

bool ToolWindows::eventFilter(QObject* watched, QEvent* event) {
    // The show event comes before the window is mapped: what is set now is
    // what the window manager and the taskbar first see.
    if (event->type() == QEvent::Show && watched->isWidgetType()) markOwner(*static_cast<QWidget*>(watched));
    return false;
}

void ToolWindows::markOwner(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || !mark_) return;
    const bool tool = !standsAloneWithoutDocuments(window) || app_.docCount() > 0;
    DocumentWindowLink* active = app_.activeWindow();
    QWidget* document = tool && active != nullptr ? active->widget() : nullptr;
    const QWindow* owner = document != nullptr ? document->windowHandle() : nullptr;
    mark_(*handle, owner, tool);
}

void ToolWindows::markAll() {
    for (QWidget* window : AuxWindows::all())
        if (window->windowHandle() != nullptr) markOwner(*window);
}

}  // namespace skerrowin
