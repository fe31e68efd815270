#include "ui/shell/AppDelegate.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "app/DocTabs.h"

#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace skerrowin {

AppDelegate::AppDelegate(AppModel& app, QGuiApplication& application, AppModel::OpenWindowAction openWindow)
    : app_(app), openWindow_(std::move(openWindow)), deferred_(app.services().scheduler) {
    // Qt's own rule ignores floating tool windows; this one counts them.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    application.installEventFilter(this);
#if QT_CONFIG(sessionmanager)
    connect(&application, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager& manager) { commitData(manager); });
    // No session restore: a window of an earlier run never comes back.
    connect(&application, &QGuiApplication::saveStateRequest, this,
            [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });
#endif
}

void AppDelegate::launch(const std::vector<QString>& files) {
    app_.pendingFiles.insert(app_.pendingFiles.end(), files.begin(), files.end());
    deferred_.later(std::chrono::milliseconds(0), [this] { launchStep(); });
}

void AppDelegate::launchStep() {
    app_.openAction = openWindow_;
    if (app_.flushPendingFiles()) return;
    deferred_.later(setupDelay, [this] {
        if (!app_.fileOpenedAtLaunch && !app_.isShown(Scene::setup)) app_.windows().show(Scene::setup);
    });
}

void AppDelegate::takeHandedOver(const std::vector<QString>& files) {
    app_.pendingFiles.insert(app_.pendingFiles.end(), files.begin(), files.end());
}

QWidget* AppDelegate::openHandedOver() {
    if (!app_.openAction) return nullptr;
    app_.flushPendingFiles();
    return activate();
}

QWidget* AppDelegate::activate() {
    if (!app_.openAction) return nullptr;
    if (DocumentWindowLink* document = documentInFront()) {
        document->bringToFront();
        return document->widget();
    }
    if (!app_.isShown(Scene::setup)) return nullptr;
    app_.windows().show(Scene::setup);
    return app_.windows().alertParent(Scene::setup);
}

DocumentWindowLink* AppDelegate::documentInFront() const {
    const std::shared_ptr<DocTabs> front = app_.frontHost();
    return front ? app_.windowOf(*front->current()) : nullptr;
}

int AppDelegate::visibleWindowCount() {
    int count = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget->isVisible() && type != Qt::Popup && type != Qt::ToolTip) ++count;
    }
    return count;
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event) {
    // Qt's own quit (the session's end, QCoreApplication::quit) would close
    // every window without a word; it takes the quit confirmation instead.
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
        app_.requestQuit();
        return true;
    }
    if (event->type() == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        // Once the current work is done: a window that closes may just have
        // opened the next one.
        deferred_.later(std::chrono::milliseconds(0), [this] { quitWithoutWindows(); });
    }
    return QObject::eventFilter(watched, event);
}

void AppDelegate::quitWithoutWindows() {
    // A process without a window would be out of the user's reach.
    if (visibleWindowCount() == 0) app_.requestQuit();
}

void AppDelegate::commitData(QSessionManager& manager) {
#if QT_CONFIG(sessionmanager)
    manager.setRestartHint(QSessionManager::RestartNever);
    // Without leave to ask, nothing can be saved; the session goes on.
    if (!manager.allowsInteraction()) return;
    const bool quitting = app_.confirmQuit();
    manager.release();
    if (!quitting) manager.cancel();
#else
    (void)manager;
#endif
}

}  // namespace skerrowin
