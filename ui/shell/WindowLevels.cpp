#include "ui/shell/WindowLevels.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "ui/common/FloatingLevel.h"
#include "ui/shell/AuxWindows.h"

namespace skerrowin {

namespace {

// The window `window` was opened over: its parent's window; null for a
// window without a parent.
QWidget* ownerOf(const QWidget& window) {
    QWidget* parent = window.parentWidget();
    return parent != nullptr ? parent->window() : nullptr;
}

// Whether the open modal window `modal` keeps the input from `window`, as Qt
// blocks it: an application-modal window from every window but itself and
// those opened over it; a window-modal one from the windows it was opened
// over, and from the windows opened over those.
bool keepsInputFrom(const QWidget& modal, const QWidget& window) {
    for (const QWidget* own = &window; own != nullptr; own = ownerOf(*own))
        if (own == &modal) return false;
    if (modal.windowModality() == Qt::ApplicationModal) return true;
    for (const QWidget* own = &window; own != nullptr; own = ownerOf(*own))
        for (const QWidget* over = ownerOf(modal); over != nullptr; over = ownerOf(*over))
            if (over == own) return true;
    return false;
}

// How many event loops run inside one another now: QApplication::exec's is
// the first, a modal window's exec() one more.
int loopLevel() { return QThread::currentThread()->loopLevel(); }

// Closes the popups still open: a file panel's completion list, which stays
// open when the panel closes on Return while it shows and goes only with
// the panel, once its exec() has returned. While a popup is open Qt routes
// every key to it and drops the activation of any window.
void closePopups() {
    for (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr;) {
        popup->close();
        QWidget* next = QApplication::activePopupWidget();
        if (next == popup) return;
        popup = next;
    }
}

// Qt drops the activation of a window that the display gives the keyboard
// to while a popup is open, and never applies it afterwards: the window
// would have the keyboard without being the active window, where no
// shortcut works. Once the last popup has closed, the window that has Qt's
// focus becomes the active one.
void activateFocusWindow() {
    const QWindow* focus = QGuiApplication::focusWindow();
    if (focus == nullptr || QApplication::activePopupWidget() != nullptr) return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowHandle() == focus) {
            if (window != QApplication::activeWindow() && window->isVisible())
                QApplication::setActiveWindow(window);
            return;
        }
}

}  // namespace

WindowLevels::WindowLevels(QCoreApplication& application, std::shared_ptr<WindowHost> host, Desktop desktop)
    : host_(std::move(host)), desktop_(std::move(desktop)), auxSubscription_(AuxWindows::subscribe([this] {
          for (QWidget* window : AuxWindows::all()) floatWindow(*window);
      })) {
    for (QWidget* window : AuxWindows::all()) floatWindow(*window);
    application.installEventFilter(this);
    if (desktop_.watch)
        watch_ = desktop_.watch([this] {
            keepModalsOnTop();
            askAgainForTheKeyboard();
        });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        if (window != nullptr && handedTo_ && window == handedTo_->windowHandle()) handedTo_ = nullptr;
    });
}

WindowLevels::~WindowLevels() = default;

void WindowLevels::present(QWidget& window) {
    QWidget& front = inFront(window);
    if (&front != &window) {
        // Forward, but under the modal window that keeps the input from it.
        if (window.isMinimized())
            window.showNormal();
        else
            window.show();
        window.raise();
    }
    host_->present(front);
    // A window manager keeps the levels itself: raising the floating windows
    // there would put them above an open modal window of the same level.
    if (!managed()) raiseLevelsOver(front);
}

void WindowLevels::setFloating(QWidget& window) {
    if (!floats(window)) floating_.emplace_back(&window);
    floatWindow(window);
}

void WindowLevels::floatWindow(QWidget& window) {
    FloatingLevel::mark(window);
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
    const bool shown = window.isVisible();
    // New flags hide a window shown already; it shows again at its level.
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (shown) present(window);
}

bool WindowLevels::floats(const QWidget& window) const { return FloatingLevel::floats(window); }

std::vector<QWidget*> WindowLevels::floatingWindows() const {
    std::vector<QWidget*> windows = AuxWindows::all();
    for (const QPointer<QWidget>& window : floating_)
        if (window && std::find(windows.begin(), windows.end(), window.data()) == windows.end())
            windows.push_back(window.data());
    return windows;
}

QWidget& WindowLevels::inFront(QWidget& window) const {
    for (auto modal = modals_.rbegin(); modal != modals_.rend(); ++modal)
        if (modal->window && modal->window->isVisible() && keepsInputFrom(*modal->window, window))
            return *modal->window;
    return window;
}

bool WindowLevels::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return false;
    if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && window->isModal())
        modalShown(*window);
    else if (event->type() == QEvent::Hide && window->windowType() == Qt::Popup)
        activateFocusWindow();
    else if (event->type() == QEvent::Hide && !event->spontaneous())
        modalHidden(*window);
    return false;
}

bool WindowLevels::modalShows() const {
    return std::any_of(modals_.begin(), modals_.end(),
                       [](const Modal& modal) { return modal.window && modal.window->isVisible(); });
}

bool WindowLevels::modalRuns() const {
    if (modalShows()) return true;
    if (modalLoopLevel_ && loopLevel() > *modalLoopLevel_) return true;
    modalLoopLevel_.reset();
    return false;
}

void WindowLevels::whenNoModal(std::function<void()> step) {
    if (waiting_.empty() && !modalRuns()) {
        step();
        return;
    }
    waiting_.push_back(std::move(step));
    checkWaiting();
}

void WindowLevels::checkWaiting() {
    // A modal window that shows looks again as it hides or goes.
    if (checkDue_ || waiting_.empty()) return;
    checkDue_ = true;
    // Not from within the hiding, which runs inside the modal window's own
    // event loop and, for exec(), inside the code that opened it.
    QTimer::singleShot(0, this, [this] {
        checkDue_ = false;
        runWaiting();
    });
}

void WindowLevels::runWaiting() {
    while (!waiting_.empty()) {
        if (modalRuns()) {
            // None shows: one hid, and its loop returns at the end of the
            // event that hid it; look again then.
            if (!modalShows()) checkWaiting();
            return;
        }
        // A step may open a modal window, or add steps of its own.
        const std::function<void()> step = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        step();
    }
}

void WindowLevels::modalShown(QWidget& window) {
    // A window's show event comes before it is mapped: the level set now is
    // the one the window manager first sees.
    if (!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        // Not setWindowFlags, which would hide the window again.
        window.overrideWindowFlags(window.windowFlags() | Qt::WindowStaysOnTopHint);
    if (QWindow* handle = window.windowHandle();
        handle != nullptr && !(handle->flags() & Qt::WindowStaysOnTopHint))
        handle->setFlags(handle->flags() | Qt::WindowStaysOnTopHint);
    // The first of a run marks the loop that work waits for.
    const int level = loopLevel();
    if (!modalRuns() || !modalLoopLevel_ || level < *modalLoopLevel_) modalLoopLevel_ = level;
    std::erase_if(modals_, [&](const Modal& modal) { return modal.window == &window || !modal.window; });
    QWidget* origin = ownerOf(window);
    if (origin == nullptr) origin = QApplication::activeWindow();
    modals_.push_back({&window, origin != &window ? origin : nullptr});
    // One deleted without hiding first runs no more either.
    connect(&window, &QObject::destroyed, this, &WindowLevels::checkWaiting, Qt::UniqueConnection);
}

void WindowLevels::modalHidden(QWidget& window) {
    const auto found = std::find_if(modals_.begin(), modals_.end(),
                                    [&](const Modal& modal) { return modal.window == &window; });
    if (found == modals_.end()) return;
    const QPointer<QWidget> origin = found->origin;
    modals_.erase(found);
    std::erase_if(modals_, [](const Modal& modal) { return !modal.window; });
    checkWaiting();
    // Its popups go with it, before the keyboard goes anywhere: they came
    // from it (no other window's input could reach them while it ran), and
    // under a popup Qt would take no window's activation.
    closePopups();
    // Without a window manager, the X server gave the focus to the root
    // window as the modal window went, where no key reaches the program. A
    // window manager gives it to another window, but of two that close at
    // once (a question and its panel) it may find neither and keep it
    // itself: asked, it gives it where this asks. A modal window that did
    // not have the focus leaves it where it is; one given the keyboard a
    // moment ago (a panel, as the question over it closed) that closes
    // before the keyboard came to it takes it along too.
    const bool handedToIt = handedTo_ == &window;
    if (handedToIt) handedTo_ = nullptr;
    if (!handedToIt && !keyboardWentWith(window)) return;
    QWidget* next = nullptr;
    if (origin && origin->isVisible())
        next = &inFront(*origin);
    else if (!modals_.empty())
        next = modals_.back().window;
    if (next != nullptr && next->isVisible() && !next->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        handKeyboardTo(*next);
}

void WindowLevels::handKeyboardTo(QWidget& window) {
    handedTo_ = &window;
    handOverAsks_ = 0;
    window.activateWindow();
}

void WindowLevels::askAgainForTheKeyboard() {
    // The window manager's own moves of the keyboard come after the
    // program's requests, in an order of its choosing: one that took the
    // keyboard to no window after it was asked here, its focus fallback
    // for the closed window, say, is asked again.
    constexpr int mostAsks = 3;
    if (!handedTo_ || !handedTo_->isVisible() || handOverAsks_ >= mostAsks) return;
    if (QGuiApplication::focusWindow() == handedTo_->windowHandle()) {
        handedTo_ = nullptr;
        return;
    }
    if (!desktop_.keyboardLost || desktop_.keyboardLost() != true) return;
    ++handOverAsks_;
    handedTo_->activateWindow();
}

bool WindowLevels::keyboardWentWith(const QWidget& window) const {
    // Qt tells the window that had the focus only once the display's news of
    // the change has come in: after a question over a panel, the panel that
    // has just been given the keyboard back and closes in turn (a Yes to
    // "replace it?") is not yet its focus window. The display knows now.
    if (const std::optional<bool> lost = desktop_.keyboardLost ? desktop_.keyboardLost() : std::nullopt)
        return *lost;
    return QGuiApplication::focusWindow() == window.windowHandle();
}

void WindowLevels::raiseLevelsOver(const QWidget& presented) const {
    if (!floats(presented))
        for (QWidget* window : floatingWindows())
            if (window->isVisible()) window->raise();
    for (const Modal& modal : modals_)
        if (modal.window && modal.window->isVisible()) modal.window->raise();
}

void WindowLevels::keepModalsOnTop() {
    if (modals_.empty() || !managed() || !desktop_.stacking) return;
    const std::vector<QWindow*> order = desktop_.stacking();
    const auto isModal = [](const QWindow* window) { return window->modality() != Qt::NonModal; };
    const auto lowestModal = std::find_if(order.rbegin(), order.rend(), isModal);
    const auto above = std::find_if_not(order.begin(), lowestModal.base(), isModal);
    if (above == lowestModal.base()) {
        asked_.clear();
        return;
    }
    // A window manager that keeps the order it was just asked to change (a
    // modal window the user took off its level, say) is not asked again,
    // which would go on for ever.
    if (order == asked_) return;
    asked_ = order;
    // Topmost first: each goes to the bottom of its level, under the ones
    // lowered before it, so that they keep their order among themselves.
    for (auto window = above; window != lowestModal.base(); ++window)
        if (!isModal(*window)) (*window)->lower();
}

}  // namespace skerrowin
