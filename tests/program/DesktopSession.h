#pragma once

#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <optional>
#include <string>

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
    bool start(const QStringList& arguments);
    bool running() const { return process_.state() != QProcess::NotRunning; }
    qint64 processId() const { return process_.processId(); }

    // The id of a visible window whose title is exactly `title`, waiting for
    // one to appear; nothing when none did in time.
    std::optional<QString> waitForWindow(const QString& title, Duration timeout = patience) const;
    // Waits until no visible window has that title; false when one stayed.
    bool waitForNoWindow(const QString& title, Duration timeout = patience) const;
    // Whether a visible window has that title now.
    bool hasWindow(const QString& title) const;
    std::optional<QSize> windowSize(const QString& window) const;
    // The id of the process that shows `window`; nothing when unknown.
    std::optional<qint64> windowProcess(const QString& window) const;
    // The X property `name` of `window` as xprop prints its value (after
    // "= " or ": "); nothing when the window does not have it.
    std::optional<QString> property(const QString& window, const QString& name) const;
    // Gives `window` the keyboard and types `keys` (xdotool's names, e.g.
    // "ctrl+q", "Escape", "Return").
    bool press(const QString& window, const QString& keys) const;
    // Gives `window` the keyboard and types `text` character by character.
    bool type(const QString& window, const QString& text) const;
    // Clicks the left button at `point`, relative to `window`'s top left.
    bool click(const QString& window, QPoint point) const;

    // The exit code once the program has ended by itself; nothing when it
    // did not end in time or crashed.
    std::optional<int> waitForExit(Duration timeout = patience);
    // What the program wrote to its standard error so far.
    std::string errors() const;

private:
    QString program_;
    QTemporaryDir work_;
    QProcess process_;
};

}  // namespace skerrowin::testing
