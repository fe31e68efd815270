#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/ShellServices.h"
#include "store/Observation.h"

class QCoreApplication;
class QWindow;

namespace skerrowin {

// How the program's windows stack, in three levels: the document windows
// (and every other ordinary window), the floating windows above them (the
// windows of AuxWindows and a single window shown floating), and every modal
// window (alerts, save prompts, file panels, the print dialog, the sheets)
// above those while it is open. The one code that gives a window a level or
// brings one forward: the program presents its windows here, and this host
// presents them through the desktop's own.
//
// While a modal window is open nothing puts another of the program's windows
// above it: a window presented while a modal window keeps the input from it
// comes forward under that modal window, which takes the focus; a window
// that a window manager raises above an open modal window (it raises what is
// clicked) goes back under it at once. Without a window manager nothing else
// keeps the levels: after each window it presents, the floating windows and
// then the modal ones are raised again. A modal window that closes with the
// keyboard, however it closed, gives it back to the window it came from, as
// a window manager would (one may lose it when two close at once).
//
// Which windows float is decided here alone, and marked on each such window
// (FloatingLevel) for the folders below to read. Work that would delete a
// window waits here while a modal window runs (whenNoModal). Watches every
// window of `application` while it lives; main thread only.
class WindowLevels final : public QObject, public WindowHost {
public:
    // What only the desktop knows. An empty member stands for a desktop
    // that knows nothing of it: no window manager, no order, no changes.
    struct Desktop {
        // Whether a window manager runs, which keeps the windows' levels
        // and moves the focus itself.
        std::function<bool()> managed;
        // The program's windows as the window manager stacks them, the
        // topmost first.
        std::function<std::vector<QWindow*>()> stacking;
        // Calls its argument, on a later turn of the event loop, whenever
        // the window manager restacks windows or moves the keyboard, until
        // the object returned is deleted.
        std::function<std::unique_ptr<QObject>(std::function<void()>)> watch;
        // Whether no window of a user's has the keyboard now, asked of the
        // display itself: without a window manager, the X server gives it
        // to the root window when the window that had it goes; a window
        // manager that finds no window for it keeps it on one of its own.
        // Where it answers nothing, Qt's focus window tells, which learns of
        // a change only later.
        std::function<std::optional<bool>()> keyboardLost;
    };

    WindowLevels(QCoreApplication& application, std::shared_ptr<WindowHost> host, Desktop desktop = {});
    ~WindowLevels() override;
    WindowLevels(const WindowLevels&) = delete;
    WindowLevels& operator=(const WindowLevels&) = delete;

    // Shows `window`, or the modal window that keeps the input from it with
    // `window` under it, in front of the windows of its level, and gives it
    // the focus unless it never takes it.
    void present(QWidget& window) override;
    std::optional<QRect> availableGeometry(const QWidget& window) const override {
        return host_->availableGeometry(window);
    }
    void quit() override { host_->quit(); }
    // A modal window runs from its showing until it has hidden and the
    // event loop it was shown from runs again: an exec() ends only after
    // the window hid.
    bool modalRuns() const override;
    void whenNoModal(std::function<void()> step) override;

    // Gives `window` the floating level for good; one shown already shows
    // again at it. The windows of AuxWindows have it from their entry.
    void setFloating(QWidget& window);
    // Whether `window` stands at the floating level.
    bool floats(const QWidget& window) const;
    // The window that takes the focus when `window` is presented: the last
    // opened modal window that keeps the input from it, else `window`.
    QWidget& inFront(QWidget& window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Modal {
        QPointer<QWidget> window;
        // The window it came from, which has the focus back when it closes.
        QPointer<QWidget> origin;
    };

    bool managed() const { return desktop_.managed && desktop_.managed(); }
    // Gives `window` the floating level unless it has it.
    void floatWindow(QWidget& window);
    std::vector<QWidget*> floatingWindows() const;
    void modalShown(QWidget& window);
    void modalHidden(QWidget& window);
    bool modalShows() const;
    // Whether the keyboard went with the modal window `window`, just hidden.
    bool keyboardWentWith(const QWidget& window) const;
    // Looks again, after the current work, whether the steps waiting for
    // the modal windows may run.
    void checkWaiting();
    void runWaiting();
    // Raises, above `presented`, the floating windows (unless it is one),
    // then the open modal windows in the order they opened.
    void raiseLevelsOver(const QWidget& presented) const;
    // Puts every window of the program that the window manager stacks above
    // an open modal window back under it.
    void keepModalsOnTop();
    // Gives the keyboard to `window`, which waits for it until it comes.
    void handKeyboardTo(QWidget& window);
    // Asks again for the keyboard on its way to a window, which the window
    // manager kept on no window of a user's.
    void askAgainForTheKeyboard();

    std::shared_ptr<WindowHost> host_;
    Desktop desktop_;
    // The windows given the floating level that are not in AuxWindows.
    std::vector<QPointer<QWidget>> floating_;
    // The open modal windows, in the order they opened.
    std::vector<Modal> modals_;
    // The event loop level that the first of the modal windows running was
    // shown from; nothing while none runs.
    mutable std::optional<int> modalLoopLevel_;
    // The steps waiting for no modal window to run, in order, and whether
    // a look at them is due.
    std::vector<std::function<void()>> waiting_;
    bool checkDue_ = false;
    // The order the window manager showed when it was last asked to put
    // the modal windows back on top, until it shows them there.
    std::vector<QWindow*> asked_;
    // The window last given the keyboard as a modal window closed, until
    // the keyboard comes to it: it may still be on its way there. A window
    // manager that meanwhile kept it itself is asked again, a few times.
    QPointer<QWidget> handedTo_;
    int handOverAsks_ = 0;
    Subscription auxSubscription_;
    std::unique_ptr<QObject> watch_;
};

}  // namespace skerrowin
