/*
 * A form with a single stepper for one store value. Each step writes arrangePerLine, refresh()
 * shows it again with its label, and the OK button passes it to arrangeSelection.
 */
#include "ui/dialogs/MeasuresPerSystemDialog.h"

#include "store/EditDialogValues.h"
#include "store/ScoreStore.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/EditDialogFrame.h"
#include "ui/dialogs/Stepper.h"

namespace skerrowin::MeasuresPerSystemDialog {

namespace {

class ArrangeDialog final : public EditDialogFrame {
public:
    ArrangeDialog(std::shared_ptr<ScoreStore> store, QWidget* parent)
        : EditDialogFrame(std::move(store), &EditDialogValues::showArrange, "Battute per sistema", parent) {
        perLine_->setObjectName(QStringLiteral("count"));
        // The stepper works in doubles and the store in whole measures, hence the cast here and
        // the one back in refresh().
        perLine_->onStep([this](double count) {
            this->store().dialogs.arrangePerLine = static_cast<std::int64_t>(count);
        });
        addRow(perLine_);
        addNote(
            "Le battute selezionate vengono disposte a partire da un nuovo rigo. La battuta di pickup non "
            "viene "
            "contata.");
        // The count is read from the store at the press, not captured when the dialog is built.
        addButtons("OK", [this] { this->store().arrangeSelection(this->store().dialogs.arrangePerLine()); });
        watchStore();
    }

private:
    // The number is also part of the label, so both are set together from one reading of the
    // store.
    void refresh() override {
        const std::int64_t perLine = store().dialogs.arrangePerLine();
        perLine_->showValue(double(perLine), DialogTexts::countLabel("Battute per rigo: %lld", perLine));
    }

    Stepper* perLine_ = new Stepper({1, 12, 1}, this);
};

}  // namespace

QDialog* make(std::shared_ptr<ScoreStore> store, QWidget* parent) {
    return new ArrangeDialog(std::move(store), parent);
}

}  // namespace skerrowin::MeasuresPerSystemDialog
