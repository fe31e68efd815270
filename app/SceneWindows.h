#pragma once

#include "app/Scenes.h"

class QScreen;
class QWidget;

namespace skerrowin {

// The single windows as the application model and the commands reach them:
// each opened and dismissed by its scene, never found by title, so that a
// document whose tune is titled "Nuovo brano" is never taken for the
// new-tune window. The desktop's form is the window registry of ui/shell;
// tests give a fake. Main thread only.
class SceneWindows {
public:
    virtual ~SceneWindows() = default;

    // Makes the window when it does not exist, then shows it, raises it and
    // activates it (the floating windows that never take keys stay inactive).
    virtual void show(Scene scene) = 0;
    // Shows the window as show() does, and keeps it above the other windows
    // from then on; it is never set back.
    virtual void showFloating(Scene scene) = 0;
    // Closes the window when it exists; nothing otherwise.
    virtual void dismiss(Scene scene) = 0;
    // The window as the parent of a modal alert; null when it does not exist.
    virtual QWidget* alertParent(Scene scene) const = 0;
    // Moves every visible floating window that stands on another screen onto
    // `screen`: they follow the active document window.
    virtual void follow(QScreen& screen) = 0;
};

}  // namespace skerrowin
