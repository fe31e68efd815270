#include "ui/shell/SingleWindows.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/dialogs/AboutView.h"
#include "ui/dialogs/GuideViews.h"
#include "ui/dialogs/SetupView.h"
#include "ui/document/KeyboardPalette.h"
#include "ui/document/PlaybackView.h"

namespace skerrowin {

namespace {

// Holds a subscription for as long as its parent object lives.
class SubscriptionKeeper final : public QObject {
public:
    SubscriptionKeeper(Subscription subscription, QObject* parent)
        : QObject(parent), subscription_(std::move(subscription)) {}

private:
    Subscription subscription_;
};

// A view of the active store (the playback window, the keyboard palette)
// that takes each new active store as it comes, for as long as it lives.
template <typename View>
View* followingActiveStore(AppModel& app) {
    auto* view = new View;
    view->setStore(app.activeStore());
    // The view's children go after its own destructor has run: the guard
    // keeps the observer off the half-destroyed view meanwhile.
    new SubscriptionKeeper(app.subscribe({AppModel::Field::activeStore}, Delivery::immediate,
                                         [&app, guard = QPointer<View>(view)] {
                                             if (guard) guard->setStore(app.activeStore());
                                         }),
                           view);
    return view;
}

QWidget* contentOf(Scene scene, AppModel& app, const DialogServices& services) {
    switch (scene) {
        case Scene::setup:
            return new SetupView(app, services);
        case Scene::help:
            return GuideViews::makeHelp();
        case Scene::news:
            return GuideViews::makeWhatsNew();
        case Scene::about:
            return new AboutView;
        case Scene::playback:
            return followingActiveStore<PlaybackHost>(app);
        case Scene::keys:
            return followingActiveStore<KeyboardPalette>(app);
    }
    return nullptr;
}

// A floating window opens on the screen of the active document window, at
// the place it would have had on its own screen.
void moveToActiveScreen(AppModel& app, QWidget& window) {
    const std::shared_ptr<ScoreStore> store = app.activeStore();
    DocumentWindowLink* link = store ? app.windowOf(*store) : nullptr;
    const QWidget* document = link != nullptr ? link->widget() : nullptr;
    QScreen* screen = document != nullptr ? document->screen() : nullptr;
    if (screen != nullptr) WindowRegistry::moveToScreen(window, *screen);
}

}  // namespace

WindowRegistry::Contents SingleWindows::contents(AppModel& app, DialogServices services) {
    return [&app, services = std::move(services)](Scene scene, QWidget& window) {
        QWidget* content = contentOf(scene, app, services);
        if (content == nullptr) return;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
        window.setFocusProxy(content);
        if (Scenes::row(scene).kind == SceneKind::regular) return;
        // Once the window is shown and has a screen of its own.
        QTimer::singleShot(0, &window, [&app, target = QPointer<QWidget>(&window)] {
            if (target) moveToActiveScreen(app, *target);
        });
    };
}

}  // namespace skerrowin
