#pragma once

#include <QWidget>
#include <functional>

class QSlider;

namespace skerrowin {

class NumberField;

// A slider over whole numbers with a number field beside it, both showing one
// value. The slider shows the value kept inside its range, the field shows it
// exactly; neither writes a shown value back. A slider move hands on the
// whole number it reached, a committed field the number as typed, unclamped.
class SliderField : public QWidget {
public:
    SliderField(int minimum, int maximum, QWidget* parent = nullptr);

    void showValue(double value);
    void onChange(std::function<void(double)> handler) { handler_ = std::move(handler); }

    // The slider position that shows `value`: rounded and kept within
    // minimum ... maximum (minimum for a value that is not a number).
    static int sliderPosition(double value, int minimum, int maximum);

    QSlider* slider() const { return slider_; }
    NumberField* field() const { return field_; }

private:
    QSlider* slider_;
    NumberField* field_;
    std::function<void(double)> handler_;
};

}  // namespace skerrowin
