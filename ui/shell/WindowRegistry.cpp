#include "ui/shell/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "app/Titles.h"
#include "ui/shell/AuxWindowChrome.h"
#include "ui/shell/AuxWindows.h"
#include "ui/shell/QuitShortcut.h"
#include "ui/shell/WindowPlacement.h"

namespace skerrowin {

namespace {

bool isAuxiliary(SceneKind kind) { return kind != SceneKind::regular; }

// Writes where its window was each time the window hides (closing hides it
// first), so that the next window of the scene opens there.
class PlaceKeeper final : public QObject {
public:
    PlaceKeeper(QWidget& window, std::optional<QPoint>& place) : QObject(&window), place_(place) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType())
            place_ = static_cast<QWidget*>(watched)->pos();
        return false;
    }

private:
    std::optional<QPoint>& place_;
};

// Gives the focus back, when its window hides (closing hides it first), to
// the window that was active when it last opened, if that one still shows.
class FocusReturn final : public QObject {
public:
    explicit FocusReturn(QWidget& window) : QObject(&window) { window.installEventFilter(this); }
    void opened(QWidget* active) {
        if (active != parent()) previous_ = active;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide && previous_ && previous_->isVisible()) {
            previous_->activateWindow();
            previous_->raise();
        }
        return false;
    }

private:
    QPointer<QWidget> previous_;
};

// The windows that hand the focus back when they close: those that take it
// and stand for no document (the new-tune window stays until it is done).
bool returnsFocus(Scene scene) {
    return scene == Scene::help || scene == Scene::news || scene == Scene::about;
}

void closeOnEscape(QWidget& window) {
    auto* action = new QAction(&window);
    action->setShortcut(QKeySequence(Qt::Key_Escape));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window, &QWidget::close);
    window.addAction(action);
}

// The empty window of a scene, with its identity, title, size and manner;
// its content comes from the window that the scene stands for.
QWidget* makeWindow(const SceneRow& row, const std::function<void()>& quit) {
    const QString title = Titles::translated(row.title);
    QWidget* window = nullptr;
    if (isAuxiliary(row.kind)) {
        window = new AuxWindowChrome(title, row.kind == SceneKind::auxiliaryWithKeys, row.fullBleed);
        AuxWindows::add(*window);
    } else {
        window = new QWidget(nullptr, Qt::Window);
        closeOnEscape(*window);
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(
        QString::fromUtf8(row.identifier.data(), static_cast<qsizetype>(row.identifier.size())));
    window->setWindowTitle(Titles::windowTitle(title));
    if (row.resizable) {
        window->resize(row.size);
        window->setMinimumSize(row.minimum);
    } else {
        window->setFixedSize(row.size);
    }
    if (row.kind != SceneKind::auxiliary) addQuitShortcut(*window, quit);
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
    QWidget* active = QApplication::activeWindow();
    if (window.isNull()) window = make(scene);
    for (QObject* child : window->children())
        if (auto* focus = dynamic_cast<FocusReturn*>(child)) focus->opened(active);
    host_.present(*window);
    return *window;
}

QWidget* WindowRegistry::make(Scene scene) {
    const std::size_t index = static_cast<std::size_t>(scene);
    QWidget* window = makeWindow(Scenes::row(scene), quit_);
    if (contents_) contents_(scene, *window);
    place(scene, *window);
    new PlaceKeeper(*window, places_[index]);
    if (returnsFocus(scene)) new FocusReturn(*window);
    return window;
}

void WindowRegistry::place(Scene scene, QWidget& window) const {
    const QWidget* active = activeWindow_ ? activeWindow_() : nullptr;
    const QScreen* screen = active != nullptr ? active->screen() : nullptr;
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const std::optional<QPoint>& left = places_[static_cast<std::size_t>(scene)];
    if (!left) {
        const QRect area = screen->availableGeometry();
        const QRect wanted(WindowPlacement::centred(window.size(), area), window.size());
        window.move(WindowPlacement::beside(wanted, openFrames(window), area));
        return;
    }
    window.move(*left);
    // An auxiliary window left on another screen opens on the active
    // document window's, at the same place on it.
    const QScreen* was = QGuiApplication::screenAt(*left);
    if (active != nullptr && was != nullptr && was != screen && isAuxiliary(Scenes::row(scene).kind))
        AuxWindows::move(window, *was, *screen);
}

std::vector<QRect> WindowRegistry::openFrames(const QWidget& placed) const {
    // The auxiliary list holds the floating palettes and some of the single windows.
    std::vector<const QWidget*> open(windows_.begin(), windows_.end());
    for (const QWidget* window : AuxWindows::all())
        if (std::find(open.begin(), open.end(), window) == open.end()) open.push_back(window);
    std::vector<QRect> frames;
    for (const QWidget* window : open)
        if (window != nullptr && window != &placed && window->isVisible())
            frames.push_back(window->frameGeometry());
    return frames;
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

void WindowRegistry::follow(QScreen& screen) { AuxWindows::follow(screen); }

}  // namespace skerrowin
