/*
 * Builds the dialog that edits the four print margins on a working copy. The constructor loads the
 * copy from the settings, and every edit, whether typed, stepped or reset, passes through
 * setMargins(), which replaces the copy and calls refresh(). refresh() then writes the copy to all
 * number fields, steppers and the preview, so the controls for one side cannot drift apart. The
 * settings are written by the confirm action alone.
 */
#include "ui/dialogs/PrintMarginsDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <array>

#include "engraving/PrintMargins.h"
#include "store/EditDialogValues.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/EditDialogFrame.h"
#include "ui/dialogs/NumberField.h"
#include "ui/dialogs/PrintPreview.h"
#include "ui/dialogs/Stepper.h"

namespace skerrowin::PrintMarginsDialog {

namespace {

using DialogTexts::translated;

struct Side {
    const char* label;
    double PrintMargins::*margin;
    const char* name;
};

// One row per side, tying the shown label to the PrintMargins member it edits and to the object
// name of its controls. A row's position is also its grid row and its index in fields_ and
// steppers_, so those arrays must stay as long as this one.
constexpr std::array<Side, 4> sides{{
    {"Sinistro", &PrintMargins::left, "left"},
    {"Destro", &PrintMargins::right, "right"},
    {"Alto", &PrintMargins::top, "top"},
    {"Basso", &PrintMargins::bottom, "bottom"},
}};

constexpr StepperRange marginSteps{0, 60, 0.5};

PrintPreview* makePreview(QWidget* parent) {
    auto* preview = new PrintPreview(parent);
    preview->setObjectName(QStringLiteral("preview"));
    return preview;
}

class MarginsDialog final : public EditDialogFrame {
public:
    // The members are initialised in declaration order, so settings_ already holds the pointer
    // when margins_ is loaded through it. preview_ also exists before the body runs.
    MarginsDialog(std::shared_ptr<ScoreStore> store, std::shared_ptr<PrintMarginSettings> settings,
                  QWidget* parent)
        : EditDialogFrame(std::move(store), &EditDialogValues::showPrintMargins, "Margini di stampa", parent,
                          440),
          settings_(std::move(settings)),
          margins_(PrintMargins::load(*settings_)) {
        auto* row = new QHBoxLayout;
        row->setSpacing(24);
        row->addLayout(marginRows(), 0);
        row->addWidget(preview_, 0, Qt::AlignTop);
        row->addStretch();
        addRow(row);
        addNote(
            "La pagina viene ridotta per stare dentro questi margini. Se la stampante non stampa vicino ai "
            "bordi, "
            "aumenta il margine di quel lato; se un lato è troppo largo, riducilo e aumenta l'opposto. "
            "Valori "
            "validi per tutti i brani.");
        QPushButton* reset = makeButton("Azzera", "reset");
        // Resets to a default-constructed PrintMargins. The settings stay as they are until the
        // dialog is confirmed.
        QObject::connect(reset, &QPushButton::clicked, this, [this] { setMargins({}); });
        addButtons(
            "OK", [this] { margins_.save(*settings_); }, reset);
        // Kept last: by now marginRows() has filled fields_ and steppers_, which refresh() uses
        // without a null check.
        watchStore();
    }

private:
    QGridLayout* marginRows() {
        auto* grid = new QGridLayout;
        grid->setVerticalSpacing(10);
        grid->setHorizontalSpacing(8);
        for (std::size_t k = 0; k < sides.size(); ++k) {
            const Side& side = sides[k];
            auto* label = new QLabel(translated(side.label), this);
            label->setFixedWidth(70);
            fields_[k] = new NumberField(1, this);
            fields_[k]->setObjectName(QLatin1String(side.name));
            fields_[k]->setFixedWidth(60);
            // `side` refers to an element of the static table, not to a loop copy, so the handlers
            // may keep the reference after this method returns.
            fields_[k]->onCommit([this, &side](double value) { setMargin(side, value); });
            steppers_[k] = new Stepper(marginSteps, this);
            steppers_[k]->setObjectName(QLatin1String(side.name) + QStringLiteral("Stepper"));
            steppers_[k]->onStep([this, &side](double value) { setMargin(side, value); });
            auto* unit = new QLabel(QStringLiteral("mm"), this);
            QPalette palette = unit->palette();
            palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
            unit->setPalette(palette);
            const int r = static_cast<int>(k);
            grid->addWidget(label, r, 0);
            grid->addWidget(fields_[k], r, 1);
            grid->addWidget(steppers_[k], r, 2);
            grid->addWidget(unit, r, 3);
        }
        return grid;
    }

    // Changes one side and keeps the other three: 12.5 for the "left" row sets margins_.left to
    // 12.5 and leaves right, top and bottom as they were.
    void setMargin(const Side& side, double value) {
        PrintMargins changed = margins_;
        changed.*side.margin = value;
        setMargins(changed);
    }

    void setMargins(const PrintMargins& margins) {
        margins_ = margins;
        refresh();
    }

    // Writes all four sides, not just the edited one, so a typed value also reaches its stepper
    // and a stepped value its field.
    void refresh() override {
        for (std::size_t k = 0; k < sides.size(); ++k) {
            const double value = margins_.*sides[k].margin;
            fields_[k]->showValue(value);
            steppers_[k]->showValue(value);
        }
        preview_->showMargins(margins_);
    }

    // Must stay declared above margins_, whose initialiser reads through this pointer.
    std::shared_ptr<PrintMarginSettings> settings_;
    // The margins being edited; saved by "OK" alone.
    PrintMargins margins_;
    // Null until marginRows() creates the controls, with the dialog as their parent.
    std::array<NumberField*, 4> fields_{};
    std::array<Stepper*, 4> steppers_{};
    PrintPreview* preview_ = makePreview(this);
};

}  // namespace

QDialog* make(std::shared_ptr<ScoreStore> store, std::shared_ptr<PrintMarginSettings> settings,
              QWidget* parent) {
    return new MarginsDialog(std::move(store), std::move(settings), parent);
}

}  // namespace skerrowin::PrintMarginsDialog
