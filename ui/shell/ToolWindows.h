#pragma once

#include <QObject>
#include <functional>

#include "app/AppModel.h"

class QWindow;
class QWidget;

namespace skerrowin {

// Keeps the floating windows (the auxiliary windows and the floating
// palettes of AuxWindows) tool windows of the active document window, so
// that a taskbar lists only the document windows. It decides whose tool
// window each one is; the desktop's own marks are the platform's. A window
// that takes the keyboard (the new-tune window) is one only while a document
// window is open; with none it is the application's only window and keeps
// its taskbar entry. Each window is marked before it appears and again
// whenever the active document window changes or closes. Main thread only;
// `app` must outlive it.
class ToolWindows final : public QObject {
public:
    // Tells the desktop that `window` is a tool window of `owner` (null: it
    // stands alone), off the taskbar when `offTaskbar`. Called on a window
    // about to be mapped and on one shown already.
    using Mark = std::function<void(QWindow& window, const QWindow* owner, bool offTaskbar)>;

    ToolWindows(AppModel& app, Mark mark);
    ~ToolWindows() override;
    ToolWindows(const ToolWindows&) = delete;
    ToolWindows& operator=(const ToolWindows&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchFloatingWindows();
    // Tells the desktop whose tool window `window` is now.
    void markOwner(QWidget& window);
    void markAll();

    AppModel& app_;
    Mark mark_;
    Subscription activeSubscription_;
    Subscription listSubscription_;
};

}  // namespace skerrowin
