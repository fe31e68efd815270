#pragma once

#include <QDeadlineTimer>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skerrowin::testing {

// The built program run as a user would, on the X display of the test
// (tests/program/with-display.sh runs the test under Xvfb): its windows are
// found by title and typed into with xdotool. Each session has a working
// folder and a settings folder of its own, with the Italian interface.
class DesktopSession {
public:
    using Duration = std::chrono::milliseconds;
    // Generous: the program starts slowly under the sanitizers.
    static constexpr Duration patience{30'000};

    // Why the program cannot be run on a display here; nothing when it can.
    static std::optional<std::string> missing();

    // Whether `done` holds within `timeout`, looking again every 100 ms.
    template <typename Check>
    static bool eventually(Check done, Duration timeout = patience) {
        QDeadlineTimer deadline(timeout.count());
        while (!done()) {
            if (deadline.hasExpired()) return false;
            QThread::msleep(100);
        }
        return true;
    }

    explicit DesktopSession(QString program);
    // Ends a program still running.
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // A path in the working folder.
    QString path(const QString& name) const { return work_.filePath(name); }
    // A writable copy of the file `name` of tests/data/app in the working
    // folder; its path.
    QString copyOfAppData(const QString& name) const;
    // The program's setting under `key`, as text; nothing when absent.
    std::optional<QString> setting(const QString& key) const;
    // Sets `name` to `value` in the environment of the next start. The
    // program's session bus (DBUS_SESSION_BUS_ADDRESS) is by default an
    // address where no bus listens: never the caller's.
    void setVariable(const QString& name, const QString& value) { variables_.emplace_back(name, value); }
    bool start(const QStringList& arguments);
    bool running();
    qint64 processId() const { return process_.processId(); }

    // The id of a visible window whose title is exactly `title`, waiting for
    // one to appear; nothing when none did in time.
    std::optional<QString> waitForWindow(const QString& title, Duration timeout = patience) const;
    // Waits until no visible window has that title; false when one stayed.
    bool waitForNoWindow(const QString& title, Duration timeout = patience) const;
    // Whether a visible window has that title now.
    bool hasWindow(const QString& title) const;
    // The window that has the keyboard focus; nothing when unknown.
    std::optional<QString> focusedWindow() const;
    // Waits until `window` has the focus; false when it did not get it.
    bool waitForFocus(const QString& window, Duration timeout = patience) const;
    // The visible windows of the running program.
    QStringList shownWindows() const;
    std::optional<QSize> windowSize(const QString& window) const;
    // The id of the process that shows `window`; nothing when unknown.
    std::optional<qint64> windowProcess(const QString& window) const;
    // The X property `name` of `window` as xprop prints its value (after
    // "= " or ": "); nothing when the window does not have it.
    std::optional<QString> property(const QString& window, const QString& name) const;
    // The smallest and the largest size the program gives `window`
    // (WM_NORMAL_HINTS); nothing for a limit it does not give.
    struct SizeLimits {
        std::optional<QSize> minimum;
        std::optional<QSize> maximum;
    };
    SizeLimits sizeLimits(const QString& window) const;
    // The window that `window` is transient for (WM_TRANSIENT_FOR), an id as
    // xdotool gives it; nothing when it is for none.
    std::optional<QString> transientFor(const QString& window) const;
    // Whether a window manager runs on the display (with-display.sh
    // --window-manager).
    static bool underWindowManager();
    // The top-level windows on the display, the topmost first: as the window
    // manager stacks the windows it manages, or as the X server stacks them
    // without one. Ids as xdotool gives them.
    static QStringList stackingTopFirst();
    // The visible window of the running program that stands highest;
    // nothing when it shows none.
    std::optional<QString> topmostWindow() const;
    // Returns once the window manager has taken everything asked of it
    // before the call, the clicks and the program's requests to raise a
    // window among them; false when it did not answer in time.
    static bool syncWithWindowManager();
    // Where `window` stands on the screen, its frame left out; nothing when
    // unknown.
    static std::optional<QRect> placeOf(const QString& window);
    // Where `window` stands on the screen with the window manager's frame
    // around it (none without a window manager); nothing when unknown.
    static std::optional<QRect> frameOf(const QString& window);
    // The screen less the panels, as the window manager says; nothing
    // without one.
    static std::optional<QRect> workArea();

    // Gives `window` the keyboard and types `keys` (xdotool's names, e.g.
    // "ctrl+q", "Escape", "Return").
    bool press(const QString& window, const QString& keys) const;
    // Types `keys` into whichever window has the keyboard, as a user goes on
    // typing.
    bool pressOn(const QString& keys) const;
    // Gives `window` the keyboard and types `text` character by character.
    bool type(const QString& window, const QString& text) const;
    // Clicks the left button at `point`, relative to `window`'s top left.
    bool click(const QString& window, QPoint point) const;
    // Types `path` into the file panel `panel` in place of the name it
    // proposes, then Return.
    bool fillPanel(const QString& panel, const QString& path) const;
    // Answers the file panel titled `title` with `path` (fillPanel) and
    // waits until it has closed.
    bool answerPanel(const QString& title, const QString& path) const;
    // Opens the menu `right` places right of File in the document window
    // `window` with the mouse, then takes its item at `position` (1 for the
    // first; reached with the keyboard, a menu has its first item chosen
    // already, and Up from there is its last); returns once the menu has
    // closed.
    bool chooseInMenu(const QString& window, int right, int position) const;
    bool chooseLastInMenu(const QString& window, int right, int fromLast = 1) const;
    // Opens the File menu of `window` with the mouse, which leaves its items
    // unchosen, and takes its item at `position` (1 for the first).
    bool chooseInFileMenu(const QString& window, int position) const;
    // Starts the program on a copy of the test march (tests/data/app); its
    // document window, once shown.
    std::optional<QString> startWithTestMarch();
    // Opens the keys window, then the playback window, from the Tools menu
    // of `document`; both, once shown.
    std::optional<std::pair<QString, QString>> openKeysAndPlayback(const QString& document);

    // The exit code once the program has ended by itself; nothing when it
    // did not end in time or crashed.
    std::optional<int> waitForExit(Duration timeout = patience);
    // What the program wrote to its standard error so far.
    std::string errors() const;

private:
    QString program_;
    QTemporaryDir work_;
    QProcess process_;
    std::vector<std::pair<QString, QString>> variables_;
};

}  // namespace skerrowin::testing
