#pragma once

#include <QLineEdit>
#include <QSpinBox>

namespace skerrowin {

// The custom template's measure count: a number field that takes any whole
// number typed into it, in the user's locale, so that a count above
// NewTuneSetup::maxMeasures can be shown as refused rather than silently
// changed (one below 1 makes a tune of one measure); its arrows keep to
// 1 ... NewTuneSetup::maxMeasures.
class MeasureCountBox final : public QSpinBox {
public:
    explicit MeasureCountBox(QWidget* parent = nullptr);

    void stepBy(int steps) override;
    // The text field itself: its text may hold no number at all (emptied,
    // a lone sign), which changes no value and so is told only here.
    QLineEdit& editor() const { return *lineEdit(); }

protected:
    StepEnabled stepEnabled() const override;
};

}  // namespace skerrowin
