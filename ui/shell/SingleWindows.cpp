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

WindowRegistry::ActiveWindow SingleWindows::activeWindow(AppModel& app) {
    return [&app]() -> const QWidget* {
        const std::shared_ptr<ScoreStore> store = app.activeStore();
        DocumentWindowLink* link = store ? app.windowOf(*store) : nullptr;
        return link != nullptr ? link->widget() : nullptr;
    };
}

}  // namespace skerrowin
