#include "ui/dialogs/SliderField.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "ui/dialogs/NumberField.h"

namespace skerrowin {

SliderField::SliderField(int minimum, int maximum, QWidget* parent)
    : QWidget(parent),
      slider_(new QSlider(Qt::Horizontal, this)),
      field_(new NumberField(std::nullopt, this)) {
    slider_->setRange(minimum, maximum);
    slider_->setSingleStep(1);
    slider_->setObjectName(QStringLiteral("slider"));
    field_->setObjectName(QStringLiteral("numberField"));
    field_->setFixedWidth(60);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(slider_, 1);
    row->addWidget(field_);
    // Every programmatic change of the slider happens under a signal blocker,
    // so valueChanged comes from the user alone.
    QObject::connect(slider_, &QSlider::valueChanged, this, [this](int position) {
        if (handler_) handler_(position);
    });
    field_->onCommit([this](double value) {
        if (handler_) handler_(value);
    });
}

int SliderField::sliderPosition(double value, int minimum, int maximum) {
    if (std::isnan(value)) return minimum;
    // Clamped before rounding: a huge value must not overflow the conversion.
    return static_cast<int>(std::lround(std::clamp(value, double(minimum), double(maximum))));
}

void SliderField::showValue(double value) {
    {
        const QSignalBlocker blocker(slider_);
        slider_->setValue(sliderPosition(value, slider_->minimum(), slider_->maximum()));
    }
    field_->showValue(value);
}

}  // namespace skerrowin
