/*
 * Builds both distance dialogs from one class, with their differences held in two constants. A
 * constant names its flag, value and operation by member pointer, and the dialog applies these to
 * whatever store it is given. The slider and the "Standard" button write the value into the store,
 * the store's notice brings it back to the slider through refresh, and confirming runs the
 * operation.
 */
#include "ui/dialogs/DistanceDialogs.h"

#include <QPushButton>

#include "store/EditDialogValues.h"
#include "store/ScoreStore.h"
#include "ui/dialogs/EditDialogFrame.h"
#include "ui/dialogs/SliderField.h"

namespace skerrowin::DistanceDialogs {

namespace {

// What tells the two dialogs apart.
struct Distance {
    EditDialogFrame::Flag flag;
    Published<double> EditDialogValues::*value;
    const char* title;
    const char* note;
    int sliderMinimum;
    int sliderMaximum;
    void (ScoreStore::*apply)();
};

const Distance staffSpacing{
    &EditDialogValues::showSpacing,
    &EditDialogValues::spacingValue,
    "Distanza tra i pentagrammi",
    "0 = distanza standard; valori positivi allontanano i pentagrammi, negativi li avvicinano.",
    -30,
    120,
    &ScoreStore::applySpacing,
};

const Distance topMargin{
    &EditDialogValues::showTopMargin,
    &EditDialogValues::topMarginValue,
    "Distanza dal bordo superiore",
    "0 = posizione standard; valori positivi abbassano i pentagrammi, negativi li alzano. Vale per ogni "
    "pagina.",
    -30,
    200,
    &ScoreStore::applyTopMargin,
};

class DistanceDialog final : public EditDialogFrame {
public:
    DistanceDialog(std::shared_ptr<ScoreStore> store, const Distance& distance, QWidget* parent)
        : EditDialogFrame(std::move(store), distance.flag, distance.title, parent),
          distance_(distance),
          value_(new SliderField(distance.sliderMinimum, distance.sliderMaximum, this)) {
        value_->setObjectName(QStringLiteral("distance"));
        // The value reaches the store during editing, before any confirmation; cancelling closes
        // the dialog without running the operation.
        value_->onChange([this](double value) { this->store().dialogs.*distance_.value = value; });
        addRow(value_);
        addNote(distance.note);
        QPushButton* standard = makeButton("Standard", "standard");
        QObject::connect(standard, &QPushButton::clicked, this,
                         [this] { this->store().dialogs.*distance_.value = 0.0; });
        // The frame commits a number still being typed before it runs this, so the operation comes
        // after the last edit.
        addButtons(
            "OK", [this, apply = distance.apply] { (this->store().*apply)(); }, standard);
        // Must come last: it calls refresh at once, which uses value_, and then takes the height
        // from the rows added so far.
        watchStore();
    }

private:
    void refresh() override { value_->showValue((store().dialogs.*distance_.value)()); }

    // A reference, not a copy: the Distance must outlive the dialog, as the two constants above
    // do.
    const Distance& distance_;
    SliderField* value_;
};

}  // namespace

QDialog* makeStaffSpacing(std::shared_ptr<ScoreStore> store, QWidget* parent) {
    return new DistanceDialog(std::move(store), staffSpacing, parent);
}

QDialog* makeTopMargin(std::shared_ptr<ScoreStore> store, QWidget* parent) {
    return new DistanceDialog(std::move(store), topMargin, parent);
}

}  // namespace skerrowin::DistanceDialogs
