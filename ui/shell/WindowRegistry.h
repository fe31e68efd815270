#pragma once

#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "app/SceneWindows.h"
#include "app/Scenes.h"
#include "app/ShellServices.h"
#include "ui/shell/WindowPlacement.h"

class QScreen;

namespace skerrowin {

class AppModel;
class WindowLevels;

// The single windows of the application, kept by their scene and found by
// identity, never by title: a document whose tune is titled "Nuovo brano" is
// never taken for the new-tune window. A window is made when first shown and
// deleted when closed; showing it again makes a fresh one. Each carries its
// identifier as objectName. The auxiliary ones (new-tune, playback, keys)
// are borderless with their own chrome and follow the active document window
// to its screen; the others close on Escape. The registry tells the model it
// serves whether each window shows; the windows of the scenes that give the
// focus back give it, when they close, to the window that had it when they
// opened. A window first opens centred on the available area of the active
// document window's screen (the primary screen without one), frame and all,
// or beside the single windows and floating palettes it would cover there;
// from then on where the user left it, for the rest of the process. What a
// window shows comes from the contents that the windowed start installs (the
// windows live above this folder, which knows none of them). Main thread
// only. The windows show through `levels`, which gives them their level.
class WindowRegistry final : public SceneWindows {
public:
    // Fills a window just made for `scene` (its title, size and manner set)
    // with what it shows; the window owns what it is given.
    using Contents = std::function<void(Scene scene, QWidget& window)>;

    explicit WindowRegistry(WindowLevels& levels);
    ~WindowRegistry() override;
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // From now on the windows report to `app`: it hears whether each one
    // shows, their Ctrl+Q is its quit command, and they open against its
    // active document window. `app` must outlive the registry's windows.
    void serve(AppModel& app) { app_ = &app; }
    // Windows made from now on are filled by `contents`; without contents a
    // window stays empty.
    void setContents(Contents contents) { contents_ = std::move(contents); }

    void show(Scene scene) override;
    void showFloating(Scene scene) override;
    void dismiss(Scene scene) override;
    QWidget* alertParent(Scene scene) const override { return window(scene); }
    // Every window of the auxiliary list (the floating palettes too), each
    // keeping its place relative to the screens' available areas.
    void follow(QScreen& screen) override;

    // Shows the window as show() does and returns it.
    QWidget& open(Scene scene);
    // The window, or null when it does not exist.
    QWidget* window(Scene scene) const;

private:
    class Watch;

    QWidget* make(Scene scene);
    // Puts a window where it first opens, its frame counted as `frame`.
    void place(Scene scene, QWidget& window, const QMargins& frame) const;
    // The window manager's frame `window` will have, before it shows: that
    // of the active document window, which has the same kind (none while
    // that is unknown); none for a borderless window.
    QMargins expectedFrame(const QWidget& window) const;
    // The single windows and floating palettes shown, but `placed`.
    std::vector<WindowPlacement::Standing> standing(const QWidget& placed) const;
    const QWidget* activeDocument() const;
    // What the window of `scene` tells as it shows, hides and closes.
    void shown(Scene scene, bool visible);
    void hidden(Scene scene, QPoint place);
    void closing(Scene scene);

    WindowLevels& levels_;
    AppModel* app_ = nullptr;
    Contents contents_;
    std::array<QPointer<QWidget>, Scenes::sceneCount> windows_;
    // Where each window was when it last hid.
    std::array<std::optional<QPoint>, Scenes::sceneCount> places_;
    // The window that was active when each window last opened, for the
    // scenes that give the focus back.
    std::array<QPointer<QWidget>, Scenes::sceneCount> previous_;
};

}  // namespace skerrowin
