#include "ui/shell/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "app/AppModel.h"
#include "app/Titles.h"
#include "ui/shell/AuxWindowChrome.h"
#include "ui/shell/AuxWindows.h"
#include "ui/shell/FrameArrival.h"
#include "ui/shell/QuitShortcut.h"
#include "ui/shell/WindowLevels.h"
#include "ui/shell/WindowPlacement.h"

namespace skerrowin {

namespace {

bool isFrameless(const QWidget& window) { return window.windowFlags().testFlag(Qt::FramelessWindowHint); }

void closeOnEscape(QWidget& window) {
    auto* action = new QAction(&window);
    action->setShortcut(QKeySequence(Qt::Key_Escape));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window, &QWidget::close);
    window.addAction(action);
}

// The empty window of a scene, with its identity, title, size and manner;
// its content comes from the window that the scene stands for. The
// auxiliary ones enter AuxWindows, which makes them float.
QWidget* makeWindow(const SceneRow& row, const std::function<void()>& quit) {
    const QString title = Titles::translated(row.title);
    QWidget* window = nullptr;
    if (row.kind != SceneKind::regular) {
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

// Tells the registry what its window of `scene` does: it shows; it hides,
// where it stood, unless the desktop only minimised it; it closes, which
// hides it once the close is taken.
class WindowRegistry::Watch final : public QObject {
public:
    Watch(WindowRegistry& registry, Scene scene, QWidget& window)
        : QObject(&window), registry_(registry), scene_(scene) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent()) return false;
        switch (event->type()) {
            case QEvent::Show:
                registry_.shown(scene_, true);
                break;
            case QEvent::Close:
                closing_ = true;
                break;
            case QEvent::Hide:
                if (event->spontaneous()) break;
                registry_.hidden(scene_, static_cast<QWidget*>(watched)->pos());
                if (std::exchange(closing_, false)) registry_.closing(scene_);
                break;
            default:
                break;
        }
        return false;
    }

private:
    WindowRegistry& registry_;
    Scene scene_;
    bool closing_ = false;
};

WindowRegistry::WindowRegistry(WindowLevels& levels) : levels_(levels) {}

WindowRegistry::~WindowRegistry() {
    // The model may be gone by now: the windows going tell it nothing.
    app_ = nullptr;
    for (QPointer<QWidget>& window : windows_) delete window.data();
}

void WindowRegistry::show(Scene scene) { open(scene); }

void WindowRegistry::showFloating(Scene scene) { levels_.setFloating(open(scene)); }

QWidget& WindowRegistry::open(Scene scene) {
    const auto index = static_cast<std::size_t>(scene);
    QPointer<QWidget>& window = windows_[index];
    QWidget* active = QApplication::activeWindow();
    if (window.isNull()) window = make(scene);
    if (Scenes::row(scene).returnsFocus && active != window) previous_[index] = active;
    levels_.present(*window);
    return *window;
}

QWidget* WindowRegistry::make(Scene scene) {
    const SceneRow& row = Scenes::row(scene);
    QWidget* window = makeWindow(row, [this] {
        if (app_ != nullptr) app_->requestQuit();
    });
    if (contents_) contents_(scene, *window);
    new Watch(*this, scene, *window);
    const QMargins expected = expectedFrame(*window);
    place(scene, *window, expected);
    if (!places_[static_cast<std::size_t>(scene)] && !isFrameless(*window)) {
        // A first opening counted a frame the window manager had not drawn
        // yet; once it has, a frame of another size places the window anew.
        new FrameArrival(*window, [this, scene, window, expected](const QMargins& frame) {
            if (frame != expected) place(scene, *window, frame);
        });
    }
    return window;
}

QMargins WindowRegistry::expectedFrame(const QWidget& window) const {
    if (isFrameless(window)) return {};
    const QWidget* document = activeDocument();
    const QWindow* handle = document != nullptr ? document->windowHandle() : nullptr;
    return handle != nullptr && handle->isExposed() ? handle->frameMargins() : QMargins();
}

void WindowRegistry::place(Scene scene, QWidget& window, const QMargins& frame) const {
    const QWidget* active = activeDocument();
    const QScreen* screen = active != nullptr ? active->screen() : nullptr;
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const std::optional<QPoint>& left = places_[static_cast<std::size_t>(scene)];
    if (!left) {
        // A window's position is its frame's.
        const QRect area = screen->availableGeometry();
        const QSize size = window.size().grownBy(frame);
        const QRect wanted(WindowPlacement::centred(size, area), size);
        window.move(WindowPlacement::beside(wanted, standing(window), area));
        return;
    }
    window.move(*left);
    // An auxiliary window left on another screen opens on the active
    // document window's, at the same place on it.
    const QScreen* was = QGuiApplication::screenAt(*left);
    if (active != nullptr && was != nullptr && was != screen && AuxWindows::contains(window))
        AuxWindows::move(window, *was, *screen);
}

std::vector<WindowPlacement::Standing> WindowRegistry::standing(const QWidget& placed) const {
    // The auxiliary list holds the floating palettes too.
    std::vector<const QWidget*> open(windows_.begin(), windows_.end());
    for (const QWidget* window : AuxWindows::all())
        if (std::find(open.begin(), open.end(), window) == open.end()) open.push_back(window);
    std::vector<WindowPlacement::Standing> frames;
    for (const QWidget* window : open)
        if (window != nullptr && window != &placed && window->isVisible())
            frames.push_back({window->frameGeometry(), levels_.floats(*window)});
    return frames;
}

const QWidget* WindowRegistry::activeDocument() const {
    DocumentWindowLink* link = app_ != nullptr ? app_->activeWindow() : nullptr;
    return link != nullptr ? link->widget() : nullptr;
}

void WindowRegistry::shown(Scene scene, bool visible) {
    if (app_ != nullptr) app_->setShown(scene, visible);
}

void WindowRegistry::hidden(Scene scene, QPoint place) {
    places_[static_cast<std::size_t>(scene)] = place;
    shown(scene, false);
}

void WindowRegistry::closing(Scene scene) {
    // Given back only to a window that still shows.
    const QPointer<QWidget> previous = std::exchange(previous_[static_cast<std::size_t>(scene)], nullptr);
    if (previous && previous->isVisible()) levels_.present(*previous);
}

void WindowRegistry::dismiss(Scene scene) {
    if (QWidget* window = this->window(scene)) window->close();
}

QWidget* WindowRegistry::window(Scene scene) const {
    return windows_[static_cast<std::size_t>(scene)].data();
}

void WindowRegistry::follow(QScreen& screen) { AuxWindows::follow(screen); }

}  // namespace skerrowin
