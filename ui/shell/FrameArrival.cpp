#include "ui/shell/FrameArrival.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace skerrowin {

namespace {

// How long after the first exposure the margins are still looked for
// without an event: checks, 50 ms apart.
constexpr int lateCheckCount = 40;

// A frame a window manager drew: some margin, none negative (a window not
// yet taken reads as its own size less the size it asked for).
bool isFrame(const QMargins& margins) {
    return !margins.isNull() && margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 &&
           margins.bottom() >= 0;
}

}  // namespace

FrameArrival::FrameArrival(QWidget& window, std::function<void(const QMargins& frame)> arrived)
    : QObject(&window), window_(window), arrived_(std::move(arrived)) {
    lateFrame_.setInterval(50);
    connect(&lateFrame_, &QTimer::timeout, this, [this] {
        if (++lateChecks_ >= lateCheckCount) lateFrame_.stop();
        check();
    });
    window.installEventFilter(this);
    if (window.windowHandle() != nullptr) {
        watchedHandle_ = window.windowHandle();
        watchedHandle_->installEventFilter(this);
    }
}

bool FrameArrival::eventFilter(QObject* watched, QEvent* event) {
    if (told_) return false;
    switch (event->type()) {
        case QEvent::Show:
            // The platform window exists from the first show on.
            if (watchedHandle_.isNull() && window_.windowHandle() != nullptr) {
                watchedHandle_ = window_.windowHandle();
                watchedHandle_->installEventFilter(this);
            }
            break;
        case QEvent::Expose:
            if (watched == watchedHandle_) {
                if (lateChecks_ == 0 && !lateFrame_.isActive()) lateFrame_.start();
                check();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (watched == &window_) check();
            break;
        default:
            break;
    }
    return false;
}

void FrameArrival::check() {
    const QWindow* handle = window_.windowHandle();
    if (told_ || handle == nullptr || !handle->isExposed()) return;
    const QMargins frame = handle->frameMargins();
    if (!isFrame(frame)) return;
    told_ = true;
    lateFrame_.stop();
    window_.removeEventFilter(this);
    if (watchedHandle_) watchedHandle_->removeEventFilter(this);
    arrived_(frame);
}

}  // namespace skerrowin
