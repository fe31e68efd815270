#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "app/SceneWindows.h"
#include "store/Scheduler.h"
#include "store/StoreServices.h"

class QWidget;

namespace skerrowin {

// What the application shell needs of the desktop, each behind an interface:
// the Qt forms live in platform/desktop, the tests hand in fakes. Every call is
// made on the main thread; the modal ones return once the user has answered.

// The raw operations on top-level windows.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Shows the window, brings it to the front and makes it the active
    // window, unless it is one that never takes focus.
    virtual void present(QWidget& window) = 0;
    // The screen area a window may fill (the screen less panels and docks):
    // the window's screen, else the primary one; nothing without a screen.
    virtual std::optional<QRect> availableGeometry(const QWidget& window) const = 0;
    // Ends the event loop with exit code 0. The caller has asked already.
    virtual void quit() = 0;

    // Whether a modal window runs: one is open, or one has closed and the
    // event loop it ran in has not returned yet. A window deleted meanwhile
    // would take with it the modal window it holds, under that loop. A host
    // that knows of no modal window answers false.
    virtual bool modalRuns() const { return false; }
    // Runs `step` once no modal window runs: now when none does; else, in
    // the order given, after the current work once the last modal window
    // has closed and its loop returned (a modal window that opens meanwhile
    // makes it wait again). A host that knows of no modal window runs it now.
    virtual void whenNoModal(std::function<void()> step) { step(); }
};

// A modal alert: a message, an informative text (both always plain text,
// never markup) and its buttons in order.
struct Alert {
    QString message;
    QString informative;
    QStringList buttons;
    // The button that Return presses and the one that Escape presses.
    int defaultButton = 0;
    int cancelButton = -1;
    // A button that loses the user's work ("Non salvare"), drawn as such.
    int destructiveButton = -1;
};

class Alerts {
public:
    virtual ~Alerts() = default;
    // Index of the chosen button in alert.buttons; nothing when the alert
    // ended some other way. Modal over `parent` (may be null).
    virtual std::optional<int> choose(QWidget* parent, const Alert& alert) = 0;
};

// The modal open panel of documents.
class FilePanels {
public:
    virtual ~FilePanels() = default;
    // A document file (*.skwin, or any *.json file); nothing on cancel.
    virtual std::optional<QString> chooseDocument(QWidget* parent) = 0;
};

// The user settings the shell writes, stored before the call returns.
class ShellSettings {
public:
    virtual ~ShellSettings() = default;
    virtual void setValue(const QString& key, const QString& value) = 0;
};

// Starts a new instance of the program once this one has ended.
class Relauncher {
public:
    virtual ~Relauncher() = default;
    // Asks for the new instance; a failure to start it is ignored.
    virtual void relaunch() = 0;
};

// Every service of the shell. `store` is handed to each ScoreStore the shell
// makes (files opened at launch, later the new-tune window and the commands);
// `scheduler` runs the shell's own deferred steps on the main thread;
// `windows` are the single windows.
struct ShellServices {
    std::shared_ptr<WindowHost> host;
    std::shared_ptr<SceneWindows> windows;
    std::shared_ptr<Alerts> alerts;
    std::shared_ptr<FilePanels> panels;
    std::shared_ptr<ShellSettings> settings;
    std::shared_ptr<Relauncher> relauncher;
    std::shared_ptr<Scheduler> scheduler;
    StoreServices store;
};

}  // namespace skerrowin
