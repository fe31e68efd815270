#include "ui/shell/SingleWindows.h"

#include <QPointer>
#include <QVBoxLayout>

#include "ui/dialogs/AboutView.h"
#include "ui/dialogs/GuideViews.h"
#include "ui/dialogs/SetupView.h"
#include "ui/document/KeyboardPalette.h"
#include "ui/document/PlaybackView.h"
#include "ui/shell/DocumentlessCommands.h"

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

QWidget* contentOf(Scene scene, QWidget& window, AppModel& app, const CommandServices& services) {
    switch (scene) {
        case Scene::setup: {
            auto* view = new SetupView(app, services);
            DocumentlessCommands::install(window, app, services,
                                          {{Command::openFile, [view] { view->openFile(); }}});
            return view;
        }
        case Scene::help:
            DocumentlessCommands::install(window, app, services);
            return GuideViews::makeHelp();
        case Scene::news:
            DocumentlessCommands::install(window, app, services);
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

}  // namespace

WindowRegistry::Contents SingleWindows::contents(AppModel& app, CommandServices services) {
    return [&app, services = std::move(services)](Scene scene, QWidget& window) {
        QWidget* content = contentOf(scene, window, app, services);
        if (content == nullptr) return;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
        window.setFocusProxy(content);
    };
}

}  // namespace skerrowin
