/*
 * Builds a callback that makes the content widget for a scene and lays it edge to edge in the
 * window it is given.
 */
#include "ui/dialogs/SingleWindows.h"

#include <QVBoxLayout>

#include "ui/dialogs/AboutView.h"
#include "ui/dialogs/GuideViews.h"
#include "ui/dialogs/SetupView.h"

namespace skerrowin {

namespace {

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
        case Scene::keys:
            break;
    }
    return nullptr;
}

}  // namespace

WindowRegistry::Contents SingleWindows::contents(AppModel& app, DialogServices services) {
    // The callback outlives this call, so it owns the services but holds the application model by
    // reference.
    return [&app, services = std::move(services)](Scene scene, QWidget& window) {
        QWidget* content = contentOf(scene, app, services);
        if (content == nullptr) return;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The content gets no parent above; adding it to the window's layout makes the window its
        // owner.
        layout->addWidget(content);
        window.setFocusProxy(content);
    };
}

}  // namespace skerrowin
