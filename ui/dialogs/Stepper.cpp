/*
 * Splits a stepper into plain arithmetic in StepperRule and a widget that uses it. A click works
 * out the next value from the stored one and hands it to the handler; the stored value and the
 * label stay as they are until showValue() is called with the result. showValue() and setRange()
 * both renew the buttons' enabled state.
 */
#include "ui/dialogs/Stepper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace skerrowin {

bool StepperRule::canStep(double value, int direction, const StepperRange& range) {
    // Comparisons with NaN are false, so the negated form lets NaN step.
    if (direction > 0) return !(value >= range.max);
    return !(value <= range.min);
}

double StepperRule::stepped(double value, int direction, const StepperRange& range) {
    if (std::isnan(value)) return range.min;
    const double moved = direction > 0 ? value + range.step : value - range.step;
    // With 1 ... 10 and step 4, 9 up gives 13 and so 10. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp forbids.
    return std::clamp(moved, range.min, std::max(range.min, range.max));
}

namespace {

QToolButton* stepButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setObjectName(name);
    button->setFixedSize(22, 22);
    // A held button keeps clicking, so click() runs repeatedly.
    button->setAutoRepeat(true);
    return button;
}

}  // namespace

Stepper::Stepper(StepperRange range, QWidget* parent)
    : QWidget(parent),
      range_(range),
      label_(new QLabel(this)),
      down_(stepButton(QStringLiteral("\u2212"), QStringLiteral("stepDown"), this)),
      up_(stepButton(QStringLiteral("+"), QStringLiteral("stepUp"), this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(label_);
    row->addSpacing(4);
    row->addWidget(down_);
    row->addWidget(up_);
    // As wide as its label and buttons, at the left of a wider row.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label_->setVisible(false);
    QObject::connect(down_, &QToolButton::clicked, this, [this] { click(-1); });
    QObject::connect(up_, &QToolButton::clicked, this, [this] { click(+1); });
}

void Stepper::setRange(const StepperRange& range) {
    range_ = range;
    // The stored value is not clamped to the new range; only the buttons' state can change.
    showValue(value_, label_->text());
}

void Stepper::showValue(double value, const QString& label) {
    value_ = value;
    label_->setText(label);
    label_->setVisible(!label.isEmpty());
    down_->setEnabled(StepperRule::canStep(value, -1, range_));
    up_->setEnabled(StepperRule::canStep(value, +1, range_));
}

void Stepper::click(int direction) {
    if (!StepperRule::canStep(value_, direction, range_)) return;
    const double next = StepperRule::stepped(value_, direction, range_);
    if (handler_) handler_(next);
}

}  // namespace skerrowin
