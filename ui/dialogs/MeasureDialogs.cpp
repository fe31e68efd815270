/*
 * Three forms that edit values kept in the store's dialogs object, not in the widgets. A user's
 * change in a control is written to store().dialogs at once, and refresh() copies the values the
 * other way, from the store into the controls. The confirm button then calls one store method,
 * which works from those same values. Each constructor fills its controls, adds the rows and
 * buttons in display order and calls watchStore() last.
 */
#include "ui/dialogs/MeasureDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <array>
#include <utility>

#include "store/EditDialogValues.h"
#include "store/ScoreStore.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/EditDialogFrame.h"
#include "ui/dialogs/RadioGroup.h"
#include "ui/dialogs/Stepper.h"

namespace skerrowin::MeasureDialogs {

namespace {

using DialogTexts::translated;

// The pickup lengths in menu order, with their Italian names.
constexpr std::array<std::pair<Value, const char*>, 6> valueNames{{
    {Value::whole, "Semibreve"},
    {Value::half, "Minima"},
    {Value::quarter, "Semiminima"},
    {Value::eighth, "Croma"},
    {Value::sixteenth, "Semicroma"},
    {Value::thirtysecond, "Biscroma"},
}};

// The object name is a fixed identifier, apart from the translated label, so it stays the same in
// every language.
QCheckBox* toggle(std::string_view italian, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(translated(italian), parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// setChecked emits toggled when the state changes; the blocker keeps a refresh from the store
// silent.
void showChecked(QCheckBox* box, bool checked) {
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

// Value, dot and "every section" are three separate store values; the dot is not folded into the
// length.
class PickupDialog final : public EditDialogFrame {
public:
    // The parameter hides the method store() and is moved into the base class, so the lambdas
    // below reach the store through this->store().
    PickupDialog(std::shared_ptr<ScoreStore> store, QWidget* parent)
        : EditDialogFrame(std::move(store), &EditDialogValues::showPickup, "Battuta pickup", parent) {
        auto* row = new QHBoxLayout;
        row->setSpacing(24);
        // The menu with its title, 190 pixels in all.
        auto* valueMenu = new QWidget(this);
        auto* valueRow = new QHBoxLayout(valueMenu);
        valueRow->setContentsMargins(0, 0, 0, 0);
        valueRow->addWidget(new QLabel(translated("Valore") + QLatin1Char(':'), valueMenu));
        value_->setObjectName(QStringLiteral("value"));
        // Each item carries the raw value as its data, which refresh() searches for. The items
        // also go in with the order of valueNames, which the activated handler relies on to turn
        // an index back into a value.
        for (const auto& [value, name] : valueNames) value_->addItem(translated(name), rawValue(value));
        valueRow->addWidget(value_, 1);
        valueMenu->setFixedWidth(190);
        row->addWidget(valueMenu);
        row->addWidget(dotted_);
        row->addStretch();
        addRow(row);
        addRow(everySection_);
        // The store is read when the button is pressed, so the call gets the current choice and
        // not the one from construction.
        addButtons("Aggiungi",
                   [this] { this->store().addPickup(this->store().dialogs.pickupEverySection()); });
        // activated comes only from the user's choice, not from setCurrentIndex, so a refresh does
        // not write back to the store. The index is a position in valueNames: 2 gives
        // Value::quarter. The range check keeps the array access within its six entries.
        QObject::connect(value_, &QComboBox::activated, this, [this](int index) {
            if (index >= 0 && index < int(valueNames.size()))
                this->store().dialogs.pickupValue = valueNames[index].first;
        });
        // clicked, unlike toggled, is not emitted by setChecked, so only the user's click reaches
        // the store.
        QObject::connect(dotted_, &QCheckBox::clicked, this,
                         [this](bool on) { this->store().dialogs.pickupDotted = on; });
        QObject::connect(everySection_, &QCheckBox::clicked, this,
                         [this](bool on) { this->store().dialogs.pickupEverySection = on; });
        watchStore();
    }

private:
    // findData gives -1 for a length that is not in the menu, and the box then shows no selection.
    void refresh() override {
        const QSignalBlocker blocker(value_);
        value_->setCurrentIndex(value_->findData(rawValue(store().dialogs.pickupValue())));
        showChecked(dotted_, store().dialogs.pickupDotted());
        showChecked(everySection_, store().dialogs.pickupEverySection());
    }

    // These initialisers run after the base constructor and before the constructor body, so the
    // dialog can already be their parent and the body can use them.
    QComboBox* value_ = new QComboBox(this);
    QCheckBox* dotted_ = toggle("Puntata", "dotted", this);
    QCheckBox* everySection_ = toggle("Aggiungi anche all'inizio di ogni parte", "everySection", this);
};

// The tags 0, 1 and 2 are the very values of addLineChoice, and insertStaffLine receives them
// unchanged. A new place needs a tag that the store understands too.
class AddSystemDialog final : public EditDialogFrame {
public:
    AddSystemDialog(std::shared_ptr<ScoreStore> store, QWidget* parent)
        : EditDialogFrame(std::move(store), &EditDialogValues::showAddLine, "Aggiungi sistema", parent) {
        place_->addChoice(0, translated("Prima del sistema selezionato"));
        place_->addChoice(1, translated("Dopo il sistema selezionato"));
        place_->addChoice(2, translated("Dopo l'ultimo sistema"));
        place_->onChoose([this](std::int64_t tag) { this->store().dialogs.addLineChoice = tag; });
        addRow(place_);
        addButtons("Aggiungi",
                   [this] { this->store().insertStaffLine(this->store().dialogs.addLineChoice()); });
        watchStore();
    }

private:
    void refresh() override { place_->showTag(store().dialogs.addLineChoice()); }

    RadioGroup* place_ = new RadioGroup(translated("Posizione"), this);
};

// The store keeps the place as a bool and the radio group as a tag: tag 1 is insertAfter true, tag
// 0 is false. The handler and refresh() must agree on this mapping.
class InsertMeasuresDialog final : public EditDialogFrame {
public:
    InsertMeasuresDialog(std::shared_ptr<ScoreStore> store, QWidget* parent)
        : EditDialogFrame(std::move(store), &EditDialogValues::showInsert, "Aggiungi battuta", parent) {
        place_->addChoice(0, translated("Prima della battuta evidenziata"));
        place_->addChoice(1, translated("Dopo la battuta evidenziata"));
        place_->onChoose([this](std::int64_t tag) { this->store().dialogs.insertAfter = tag == 1; });
        count_->setObjectName(QStringLiteral("count"));
        // The stepper reports a double while the store counts whole measures; the cast would cut
        // off any fraction.
        count_->onStep(
            [this](double count) { this->store().dialogs.insertCount = static_cast<std::int64_t>(count); });
        addRow(place_);
        addRow(count_);
        // insertMeasures takes no arguments: place and count are already in store().dialogs,
        // written there as the user chose them.
        addButtons("Aggiungi", [this] { this->store().insertMeasures(); });
        watchStore();
    }

private:
    void refresh() override {
        place_->showTag(store().dialogs.insertAfter() ? 1 : 0);
        const std::int64_t count = store().dialogs.insertCount();
        // The count goes in twice, as a double for the stepper and as a 64-bit integer for the
        // label's %lld.
        count_->showValue(double(count), DialogTexts::countLabel("Numero di battute: %lld", count));
    }

    RadioGroup* place_ = new RadioGroup(translated("Posizione"), this);
    Stepper* count_ = new Stepper({1, 64, 1}, this);
};

}  // namespace

// The dialog classes are private to this file, so callers deal with a plain QDialog.
QDialog* makePickup(std::shared_ptr<ScoreStore> store, QWidget* parent) {
    return new PickupDialog(std::move(store), parent);
}

QDialog* makeAddSystem(std::shared_ptr<ScoreStore> store, QWidget* parent) {
    return new AddSystemDialog(std::move(store), parent);
}

QDialog* makeInsertMeasures(std::shared_ptr<ScoreStore> store, QWidget* parent) {
    return new InsertMeasuresDialog(std::move(store), parent);
}

}  // namespace skerrowin::MeasureDialogs
