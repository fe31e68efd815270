#pragma once

#include <QLineEdit>
#include <QSpinBox>

namespace skerrowin {

// The custom template's measure count: a number field in the user's locale
// whose arrows keep to 1 ... NewTuneSetup::maxMeasures. A count typed above
// that is taken as the largest as it is typed, and shows so once the field
// is done with (Return, leaving it), as a spin box corrects a value beyond
// its range; one below 1 is kept as typed (the tune is built with one
// measure). Text that is no number (emptied, a lone sign) leaves the value
// as it was, and the field shows that value again once it is done with. As
// wide as the largest count with its arrows.
class MeasureCountBox final : public QSpinBox {
public:
    explicit MeasureCountBox(QWidget* parent = nullptr);

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    // The text field itself: while it is edited its text may hold no number
    // at all (emptied, a lone sign), which changes no value.
    QLineEdit& editor() const { return *lineEdit(); }

protected:
    StepEnabled stepEnabled() const override;
    int valueFromText(const QString& text) const override;
};

}  // namespace skerrowin
