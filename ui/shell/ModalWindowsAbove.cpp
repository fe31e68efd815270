#include "ui/shell/ModalWindowsAbove.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace skerrowin {

ModalWindowsAbove::ModalWindowsAbove(QCoreApplication& application) { application.installEventFilter(this); }

bool ModalWindowsAbove::eventFilter(QObject* watched, QEvent* event) {
    // A window's show event comes before it is mapped: the level set now is
    // the one the window manager first sees.
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || !window->isModal()) return false;
    if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        // Not setWindowFlags, which would hide the window again.
        window->overrideWindowFlags(window->windowFlags() | Qt::WindowStaysOnTopHint);
    if (QWindow* handle = window->windowHandle();
        handle != nullptr && !(handle->flags() & Qt::WindowStaysOnTopHint))
        handle->setFlags(handle->flags() | Qt::WindowStaysOnTopHint);
    return false;
}

}  // namespace skerrowin
