#pragma once

#include <QLineEdit>
#include <QSpinBox>

namespace skerrowin {

// The custom template's measure count: a number field that takes any whole
// number typed into it, in the user's locale, so that a count out of range
// can be shown as refused rather than silently changed; its arrows keep to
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
