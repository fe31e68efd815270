#include "ui/dialogs/MeasuresPerSystemDialog.h"

#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/EditDialogFrame.h"
#include "ui/dialogs/Stepper.h"

namespace skerrowin::MeasuresPerSystemDialog {

namespace {

class ArrangeDialog final : public EditDialogFrame {
public:
    ArrangeDialog(std::shared_ptr<ScoreStore> store, QWidget* parent)
        : EditDialogFrame(std::move(store), &ScoreStore::showArrange, "Battute per sistema", parent) {
        perLine_->setObjectName(QStringLiteral("count"));
        perLine_->onStep(
            [this](double count) { this->store().arrangePerLine = static_cast<std::int64_t>(count); });
        addRow(perLine_);
        addNote(
            "Le battute selezionate vengono disposte a partire da un nuovo rigo. La battuta di pickup non "
            "viene "
            "contata.");
        addButtons("OK", [this] { this->store().arrangeSelection(this->store().arrangePerLine()); });
        watchStore();
    }

private:
    void refresh() override {
        const std::int64_t perLine = store().arrangePerLine();
        perLine_->showValue(double(perLine), DialogTexts::countLabel("Battute per rigo: %lld", perLine));
    }

    Stepper* perLine_ = new Stepper({1, 12, 1}, this);
};

}  // namespace

QDialog* make(std::shared_ptr<ScoreStore> store, QWidget* parent) {
    return new ArrangeDialog(std::move(store), parent);
}

}  // namespace skerrowin::MeasuresPerSystemDialog
