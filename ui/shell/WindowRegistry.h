#pragma once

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

class QScreen;

namespace skerrowin {

// The single windows of the application, kept by their scene and found by
// identity, never by title: a document whose tune is titled "Nuovo brano" is
// never taken for the new-tune window. A window is made when first shown and
// deleted when closed; showing it again makes a fresh one. Each carries its
// identifier as objectName. The auxiliary ones (new-tune, playback, keys)
// are borderless with their own chrome and follow the active document window
// to its screen; the others close on Escape, and the help, what's-new and
// about windows give the focus back, when they close, to the window that had
// it when they opened. A window first opens centred on the available area of
// the active document window's screen (the primary screen without one), or
// beside the single windows and floating palettes it would cover there; from
// then on where the user left it, for the rest of the process. What a window
// shows comes from the contents that the windowed start installs (the
// windows live above this folder, which knows none of them). Main thread
// only.
class WindowRegistry final : public SceneWindows {
public:
    // Fills a window just made for `scene` (its title, size and manner set)
    // with what it shows; the window owns what it is given.
    using Contents = std::function<void(Scene scene, QWidget& window)>;
    // The active document window; null when there is none.
    using ActiveWindow = std::function<const QWidget*()>;

    // `quit` is the quit command that the windows taking keys offer as Ctrl+Q.
    WindowRegistry(WindowHost& host, std::function<void()> quit);
    ~WindowRegistry() override;
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // Windows made from now on are filled by `contents`; without contents a
    // window stays empty.
    void setContents(Contents contents) { contents_ = std::move(contents); }
    // Windows open against `active` from now on; without it, against the
    // primary screen.
    void setActiveWindow(ActiveWindow active) { activeWindow_ = std::move(active); }

    void show(Scene scene) override;
    void showFloating(Scene scene) override;
    void dismiss(Scene scene) override;
    bool isShown(Scene scene) const override;
    QWidget* alertParent(Scene scene) const override { return window(scene); }
    // Every window of the auxiliary list (the floating palettes too), each
    // keeping its place relative to the screens' available areas.
    void follow(QScreen& screen) override;

    // Shows the window as show() does and returns it.
    QWidget& open(Scene scene);
    // The window, or null when it does not exist.
    QWidget* window(Scene scene) const;

private:
    QWidget* make(Scene scene);
    // Puts a window just made where it opens.
    void place(Scene scene, QWidget& window) const;
    // The frames of the single windows and floating palettes shown, but `placed`.
    std::vector<QRect> openFrames(const QWidget& placed) const;

    WindowHost& host_;
    std::function<void()> quit_;
    Contents contents_;
    ActiveWindow activeWindow_;
    std::array<QPointer<QWidget>, Scenes::sceneCount> windows_;
    // Where each window was when it last hid.
    std::array<std::optional<QPoint>, Scenes::sceneCount> places_;
};

}  // namespace skerrowin
