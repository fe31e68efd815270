#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "app/AppModel.h"
#include "app/DeferredSteps.h"

class QGuiApplication;
class QSessionManager;

namespace skerrowin {

// The windowed application's answers to the desktop: the launch (files
// handed over on the command line, then the new-tune window when none
// opened), the requests of later starts of the program (files to open, or
// to come forward), quitting when the last window closes, and the session's
// logout and Qt's own quit requests going through the quit confirmation.
// Main thread only; `app` must outlive it.
class AppDelegate final : public QObject {
public:
    // The new-tune window opens this long after the launch step when no file
    // opened.
    static constexpr std::chrono::milliseconds setupDelay{250};

    // Watches `application`'s windows and session; `openWindow` opens a
    // document window (DocumentWindow::open in the application).
    AppDelegate(AppModel& app, QGuiApplication& application, AppModel::OpenWindowAction openWindow);

    // Queues `files` (opened in this order) and runs the launch step once
    // the event loop runs: it hands the model its open-window action and
    // opens the files; when none opened, the new-tune window follows after
    // setupDelay unless a file opened meanwhile or that window is shown.
    void launch(const std::vector<QString>& files);

    // A later start handed over `files` (absolute paths) and ended: they
    // join the files waiting, in this order, at once (a quit that has begun
    // stops for them), to open with openHandedOver().
    void takeHandedOver(const std::vector<QString>& files);
    // Opens the files waiting as at the launch (one that cannot be read is
    // passed over, one open already brings its tab forward and makes its
    // window the one in front); then the window in front comes forward as
    // activate() brings it. Before the launch step the files only wait: the
    // launch opens them. Returns the window brought forward, for the
    // desktop's activation; null before the launch step.
    QWidget* openHandedOver();
    // A later start without files asked for the program: the document
    // window on screen that holds the active document (else the last one)
    // comes forward and takes the focus, or the new-tune window when no
    // document is on screen and it is open; nothing opens. Each comes
    // through the window host, which brings forward instead, with the
    // window under it, a modal window open over it. Returns that window;
    // null when there is none, and before the launch step, which shows a
    // window of its own.
    QWidget* activate();

    // Top-level windows a user can see and reach: every visible window but
    // menus, pop-ups and tooltips, floating ones included.
    static int visibleWindowCount();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void launchStep();
    // The window of the front host (the one a tune opens in); null when no
    // document window is on screen.
    DocumentWindowLink* documentInFront() const;
    void quitWithoutWindows();
    void commitData(QSessionManager& manager);

    AppModel& app_;
    AppModel::OpenWindowAction openWindow_;
    DeferredSteps deferred_;
};

}  // namespace skerrowin
