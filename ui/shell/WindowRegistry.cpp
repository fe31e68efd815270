#include "ui/shell/WindowRegistry.h"

#include <QScreen>

#include "app/Titles.h"
#include "ui/shell/QuitShortcut.h"
#include "ui/shell/WindowPlacement.h"

namespace skerrowin {

namespace {

Qt::WindowFlags flagsOf(SceneKind kind) {
    switch (kind) {
        case SceneKind::auxiliaryWithKeys:
            return Qt::Tool | Qt::WindowStaysOnTopHint;
        case SceneKind::auxiliary:
            return Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
        case SceneKind::regular:
            break;
    }
    return Qt::Window;
}

bool floats(SceneKind kind) { return kind != SceneKind::regular; }

// The empty window of a scene, with its identity, title, size and manner;
// its content comes from the window that the scene stands for.
QWidget* makeWindow(const SceneRow& row, const std::function<void()>& quit) {
    auto* window = new QWidget(nullptr, flagsOf(row.kind));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(
        QString::fromUtf8(row.identifier.data(), static_cast<qsizetype>(row.identifier.size())));
    window->setWindowTitle(Titles::windowTitle(Titles::translated(row.title)));
    if (row.resizable) {
        window->resize(row.size);
        window->setMinimumSize(row.minimum);
    } else {
        window->setFixedSize(row.size);
    }
    if (row.kind == SceneKind::auxiliary)
        window->setAttribute(Qt::WA_ShowWithoutActivating);
    else
        addQuitShortcut(*window, quit);
    return window;
}

}  // namespace

WindowRegistry::WindowRegistry(WindowHost& host, std::function<void()> quit)
    : host_(host), quit_(std::move(quit)) {}

WindowRegistry::~WindowRegistry() {
    for (QPointer<QWidget>& window : windows_) delete window.data();
}

void WindowRegistry::show(Scene scene) { open(scene); }

void WindowRegistry::showFloating(Scene scene) {
    QWidget& window = open(scene);
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
    // New flags hide the window; it is shown again above the others, and stays so.
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    host_.present(window);
}

QWidget& WindowRegistry::open(Scene scene) {
    QPointer<QWidget>& window = windows_[static_cast<std::size_t>(scene)];
    if (window.isNull()) {
        window = makeWindow(Scenes::row(scene), quit_);
        if (contents_) contents_(scene, *window);
    }
    host_.present(*window);
    return *window;
}

void WindowRegistry::dismiss(Scene scene) {
    if (QWidget* window = this->window(scene)) window->close();
}

bool WindowRegistry::isShown(Scene scene) const {
    const QWidget* window = this->window(scene);
    return window != nullptr && window->isVisible();
}

QWidget* WindowRegistry::window(Scene scene) const {
    return windows_[static_cast<std::size_t>(scene)].data();
}

void WindowRegistry::follow(QScreen& screen) {
    for (const SceneRow& row : Scenes::table()) {
        QWidget* window = this->window(row.scene);
        if (window == nullptr || !floats(row.kind) || !window->isVisible()) continue;
        moveToScreen(*window, screen);
    }
}

void WindowRegistry::moveToScreen(QWidget& window, QScreen& screen) {
    QScreen* from = window.screen();
    if (from == nullptr || from == &screen) return;
    window.move(WindowPlacement::moved(window.frameGeometry(), from->availableGeometry(),
                                       screen.availableGeometry()));
}

}  // namespace skerrowin
