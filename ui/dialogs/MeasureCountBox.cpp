#include "ui/dialogs/MeasureCountBox.h"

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
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setAccelerated(true);
}

void MeasureCountBox::stepBy(int steps) {
    // In 64 bits: a typed count near the int limits plus a step must not wrap.
    const std::int64_t stepped = std::clamp<std::int64_t>(std::int64_t{value()} + steps, lowest, highest);
    setValue(static_cast<int>(stepped));
    selectAll();
}

QAbstractSpinBox::StepEnabled MeasureCountBox::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (value() < highest) enabled |= StepUpEnabled;
    if (value() > lowest) enabled |= StepDownEnabled;
    return enabled;
}

}  // namespace skerrowin
