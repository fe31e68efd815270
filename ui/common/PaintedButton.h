#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QRectF>
#include <cstdint>

class QPainter;

namespace skerrowin {

// A rounded rectangle drawn behind a control: filled unless `fill` is
// invalid, outlined unless `outline` is, the outline lying inside `rect`.
struct Plate {
    QRectF rect;
    double radius = 0;
    QColor fill{};
    QColor outline{};
    double outlineWidth = 1;
};

void paintPlate(QPainter& painter, const Plate& plate);

// A button that draws itself: its plate, then its content. A button of a
// palette, a row, the keyboard palette or the playback window takes no
// keyboard focus, so that the next key still goes to the page; one of a
// window that takes keys (the new-tune and about windows) keeps Qt's click
// and Tab focus. Sizes are device-independent pixels.
class PaintedButton : public QAbstractButton {
public:
    enum class Focus : std::int8_t { none, keyboard };

    // A button of a fixed size.
    PaintedButton(QSize size, Focus focus, QWidget* parent = nullptr);
    // A button as large as its one line of `text` with `padding` added to
    // its width and its height.
    PaintedButton(const QString& text, QSize padding, Focus focus, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    // How the button looks in its state now: the plate (an empty rectangle
    // stands for the whole button) and the opacity of plate and content.
    struct Look {
        Plate plate;
        double opacity = 1;
    };
    virtual Look paintedLook() const = 0;
    // Draws the content over the plate; `face` is the plate's rectangle.
    virtual void paintContent(QPainter& painter, const QRectF& face) = 0;

    void paintEvent(QPaintEvent* event) final;

private:
    QSize size_;
    QSize padding_;
};

}  // namespace skerrowin
