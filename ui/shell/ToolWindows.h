#pragma once

#include <QObject>
#include <functional>

#include "app/AppModel.h"

class QWindow;
class QWidget;

namespace skerrowin {

// Keeps the floating windows (the auxiliary windows and the floating
// palettes of AuxWindows) tool windows of the active document window, so
// that a taskbar lists only the document windows: each is made transient
// for that window, and the desktop told to keep it off the taskbar. A window
// that takes keys (the new-tune window) is one only while a document window
// is open; with none it is the application's only window and keeps its
// taskbar entry. Each window is brought in line before it appears and
// whenever the active document window changes or closes. Main thread only;
// `app` must outlive it.
class ToolWindows final : public QObject {
public:
    // Tells the desktop what Qt does not: that `window` is a tool window of
    // `owner` (null: it stands alone), off the taskbar when `offTaskbar`.
    // Called on a window about to be mapped, whose transient parent is
    // `owner` until then, and on one shown already; nothing to do on most
    // platforms.
    using Mark = std::function<void(QWindow& window, const QWindow* owner, bool offTaskbar)>;

    ToolWindows(AppModel& app, Mark mark);
    ~ToolWindows() override;
    ToolWindows(const ToolWindows&) = delete;
    ToolWindows& operator=(const ToolWindows&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void standBy(QWidget& window);
    void refresh();

    AppModel& app_;
    Mark mark_;
    Subscription subscription_;
};

}  // namespace skerrowin
