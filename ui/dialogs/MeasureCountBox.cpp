#include "ui/dialogs/MeasureCountBox.h"

#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <cstdint>
#include <limits>

#include "store/NewDocument.h"

namespace skerrowin {

namespace {

constexpr std::int64_t lowest = 1;
constexpr std::int64_t highest = NewTuneSetup::maxMeasures;

}  // namespace

MeasureCountBox::MeasureCountBox(QWidget* parent) : QSpinBox(parent) {
    // The field reads any whole number (valueFromText keeps it to the
    // largest count); the arrows keep to lowest ... highest.
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // Text that is no number goes back to the value when editing ends.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setAccelerated(true);
}

void MeasureCountBox::stepBy(int steps) {
    // In 64 bits: a count near the int limits plus a step must not wrap.
    const std::int64_t stepped = std::clamp<std::int64_t>(std::int64_t{value()} + steps, lowest, highest);
    setValue(static_cast<int>(stepped));
    selectAll();
}

QSize MeasureCountBox::sizeHint() const {
    // QSpinBox would measure the ends of its range, which here are the int
    // limits: measure the largest count instead. QLineEdit keeps 2 pixels
    // free on each side of its text, and 1 more for the cursor.
    ensurePolished();
    const int text = fontMetrics().horizontalAdvance(textFromValue(static_cast<int>(highest))) + 2 * 2 + 1;
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option,
                                     QSize(text, lineEdit()->sizeHint().height()), this);
}

QAbstractSpinBox::StepEnabled MeasureCountBox::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (value() < highest) enabled |= StepUpEnabled;
    if (value() > lowest) enabled |= StepDownEnabled;
    return enabled;
}

int MeasureCountBox::valueFromText(const QString& text) const {
    return std::min(QSpinBox::valueFromText(text), static_cast<int>(highest));
}

}  // namespace skerrowin
