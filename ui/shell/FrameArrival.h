#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QWidget;

namespace skerrowin {

// Tells once when a window manager's frame around a window is first known,
// whenever that is. Qt knows a frame only once the window manager has taken
// the window and it is on screen: before that its margins read as none, or
// as a guess from the bare window. So the margins are read at the window's
// first exposure, at each move or resize after it, and for a short while
// after it (the frame's properties may come a little later). Without a
// window manager no frame ever comes, and nothing is told. Lives as long as
// the window, whose child it is.
class FrameArrival final : public QObject {
public:
    // `arrived` hears the frame's margins, once.
    FrameArrival(QWidget& window, std::function<void(const QMargins& frame)> arrived);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();

    QWidget& window_;
    std::function<void(const QMargins&)> arrived_;
    QPointer<QObject> watchedHandle_;
    QTimer lateFrame_;
    int lateChecks_ = 0;
    bool told_ = false;
};

}  // namespace skerrowin
