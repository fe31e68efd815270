#include "ui/document/ShiftWatcher.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace skerrowin {

const std::set<int>& ShiftWatcher::arrowKeys() {
    static const std::set<int> keys{Qt::Key_Left, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up};
    return keys;
}

ShiftWatcher& ShiftWatcher::shared() {
    static ShiftWatcher* const watcher = [] {
        auto* made = new ShiftWatcher(QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier));
        QCoreApplication::instance()->installEventFilter(made);
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, made,
                         [made](Qt::ApplicationState state) {
                             if (state != Qt::ApplicationActive) made->resigned();
                         });
        // Goes with the application, after every window that observes it.
        made->setParent(QCoreApplication::instance());
        return made;
    }();
    return *watcher;
}

ShiftWatcher::ShiftWatcher(bool shiftDown) : down_(shiftDown) {}

void ShiftWatcher::keyPressed(int key, Qt::KeyboardModifiers modifiers) {
    std::set<int> arrows = arrows_;
    if (arrowKeys().count(key) > 0) arrows.insert(key);
    setState(modifiers.testFlag(Qt::ShiftModifier), std::move(arrows));
}

void ShiftWatcher::keyReleased(int key, Qt::KeyboardModifiers modifiers) {
    std::set<int> arrows = arrows_;
    arrows.erase(key);
    setState(modifiers.testFlag(Qt::ShiftModifier), std::move(arrows));
}

void ShiftWatcher::resigned() { setState(false, {}); }

bool ShiftWatcher::eventFilter(QObject* watched, QEvent* event) {
    // A key event passes here once for each object it reaches (the window,
    // the focus widget, its parents); taking it again changes nothing.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        keyPressed(key->key(), key->modifiers());
    } else if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held key repeats as release and press pairs; it is still held.
        if (!key->isAutoRepeat()) keyReleased(key->key(), key->modifiers());
    }
    return QObject::eventFilter(watched, event);
}

void ShiftWatcher::setState(bool down, std::set<int> arrows) {
    if (down == down_ && arrows == arrows_) return;
    down_ = down;
    arrows_ = std::move(arrows);
    observers_.tell({});
}

}  // namespace skerrowin
