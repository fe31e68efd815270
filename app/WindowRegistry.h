#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "app/Scenes.h"
#include "app/ShellServices.h"

class QScreen;

namespace skerrowin {

// The single windows of the application, kept by their scene and found by
// identity, never by title: a document whose tune is titled "Nuovo brano" is
// never taken for the new-tune window. A window is made when first shown and
// deleted when closed; showing it again makes a fresh one. Each carries its
// identifier as objectName. What a window shows comes from the contents that
// the windowed start installs (the windows live above this folder, which
// knows none of them). Main thread only.
class WindowRegistry {
public:
    // Fills a window just made for `scene` (its title, size and manner set)
    // with what it shows; the window owns what it is given.
    using Contents = std::function<void(Scene scene, QWidget& window)>;

    // `quit` is the quit command that the windows taking keys offer as Ctrl+Q.
    WindowRegistry(WindowHost& host, std::function<void()> quit);
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // Windows made from now on are filled by `contents`; without contents a
    // window stays empty.
    void setContents(Contents contents) { contents_ = std::move(contents); }

    // Makes the window when it does not exist, then shows it, raises it and
    // activates it (the floating windows that never take keys stay inactive).
    QWidget& show(Scene scene);
    // Closes the window when it exists; nothing otherwise.
    void dismiss(Scene scene);
    // The window exists and is visible.
    bool isShown(Scene scene) const;
    // The window, or null when it does not exist.
    QWidget* window(Scene scene) const;

    // Moves every visible floating window that stands on another screen onto
    // `screen`, keeping its place relative to the screens' available areas.
    void follow(QScreen& screen);
    // Moves `window` onto `screen` in the same way, when it stands on
    // another screen; nothing when it has none.
    static void moveToScreen(QWidget& window, QScreen& screen);

private:
    WindowHost& host_;
    std::function<void()> quit_;
    Contents contents_;
    std::array<QPointer<QWidget>, Scenes::sceneCount> windows_;
};

}  // namespace skerrowin
