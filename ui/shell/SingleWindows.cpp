#include "ui/shell/SingleWindows.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/dialogs/AboutView.h"
#include "ui/dialogs/GuideViews.h"
#include "ui/dialogs/SetupView.h"
#include "ui/document/KeyboardPalette.h"
#include "ui/document/PlaybackView.h"
#include "ui/shell/DocumentlessCommands.h"

namespace skerrowin {

namespace {

// A view of the active store (the playback window, the keyboard palette)
// that takes each new active store as it comes. The observer stays with the
// model after the view is gone and then does nothing.
template <typename View>
View* followingActiveStore(AppModel& app) {
    auto* view = new View;
    view->setStore(app.activeStore());
    app.observe([&app, view = QPointer<View>(view)](AppModel::Field field) {
        if (view && field == AppModel::Field::activeStore) view->setStore(app.activeStore());
    });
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

WindowRegistry::Contents SingleWindows::contents(AppModel& app, CommandServices services) {
    return [&app, services = std::move(services)](Scene scene, QWidget& window) {
        QWidget* content = contentOf(scene, window, app, services);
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
