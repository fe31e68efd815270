#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;

namespace skerrowin {

// The bounds and step of a stepper, in the units of the value it steps.
struct StepperRange {
    double min = 0;
    double max = 0;
    double step = 1;
};

namespace StepperRule {

// Whether a click up (direction > 0) or down (direction <= 0) can change
// `value`: up while it is below max, down while it is above min. A value
// that is not a number can step both ways.
bool canStep(double value, int direction, const StepperRange& range);
// The value a click gives: value plus or minus the step, kept inside the
// range; a value outside the range (or not a number) moves to the nearer
// bound (not a number: min) and no further.
double stepped(double value, int direction, const StepperRange& range);

}  // namespace StepperRule

// A label followed by a down and an up button. It shows whatever value it is
// given, also one outside its range, and never writes a value back by
// itself: only a click calls the step handler, with the stepped value.
class Stepper : public QWidget {
public:
    explicit Stepper(StepperRange range, QWidget* parent = nullptr);

    void setRange(const StepperRange& range);
    // Shows `value` (the label text is the caller's, empty for none) and
    // enables the buttons by StepperRule::canStep.
    void showValue(double value, const QString& label = {});
    // Called with the stepped value when the user clicks a button.
    void onStep(std::function<void(double)> handler) { handler_ = std::move(handler); }

    QToolButton* downButton() const { return down_; }
    QToolButton* upButton() const { return up_; }

private:
    void click(int direction);

    StepperRange range_;
    double value_ = 0;
    QLabel* label_;
    QToolButton* down_;
    QToolButton* up_;
    std::function<void(double)> handler_;
};

}  // namespace skerrowin
