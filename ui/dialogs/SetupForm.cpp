/*
 * Builds the new-tune form as a two-way view of a SetupModel. A user's change goes through edit(),
 * which copies the model's values, alters the copy and assigns it back; the subscription then runs
 * refresh(), which writes the model's values into the widgets. refresh() blocks each widget's
 * signals while writing, so showing a value does not count as an edit. The buttons at the bottom
 * only call the actions handed in, and a value the model's rules refuse is marked in red.
 */
#include "ui/dialogs/SetupForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Titles.h"
#include "ui/common/Theme.h"
#include "ui/dialogs/MeasureCountBox.h"
#include "ui/dialogs/SetupChoices.h"

namespace skerrowin {

namespace {

using Titles::translated;

// The least width of the count field in pixels; countRow() widens it when the box asks for more.
constexpr int countFieldWidth = 60;

// A row of a label and its control.
QWidget* labelled(const char* italian, QWidget* control) {
    // Created without a parent: adding the row to the form's layout gives it one, and the row in
    // turn takes over the label and the control.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(translated(italian)));
    layout->addWidget(control);
    layout->addStretch(1);
    return row;
}

// The lambda holds its own copy of the action, because the Actions object it comes from lives only
// as long as the form's constructor.
QPushButton* button(const char* italian, const std::function<void()>& action) {
    auto* pressed = new QPushButton(translated(italian));
    QObject::connect(pressed, &QPushButton::clicked, pressed, [action] { action(); });
    return pressed;
}

// A refused value is shown in red; an empty palette inherits again.
void setRed(QWidget& widget, bool red) {
    if (!red) {
        widget.setPalette(QPalette());
        return;
    }
    // Both roles are set because the function serves a spin box and a combo box, which need not
    // draw their text with the same one.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, Theme::red());
    palette.setColor(QPalette::ButtonText, Theme::red());
    widget.setPalette(palette);
}

}  // namespace

SetupForm::SetupForm(SetupModel& model, Actions actions, QWidget* parent) : QWidget(parent), model_(model) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    auto* heading = new QLabel(translated("Nuovo brano"));
    heading->setFont(Theme::title2());
    layout->addWidget(heading);
    title_ = textField("Titolo", &NewTuneSetup::title);
    layout->addWidget(title_);
    layout->addWidget(textField("Autore", &NewTuneSetup::composer));
    layout->addWidget(textField("Piè di pagina sinistra", &NewTuneSetup::footerLeft));
    layout->addWidget(textField("Piè di pagina destra", &NewTuneSetup::footerRight));
    layout->addWidget(pageRow());
    layout->addWidget(templateRow());
    layout->addWidget(timeRow());
    layout->addWidget(countRow());
    layout->addStretch(1);
    layout->addWidget(buttonRow(actions));
    // Subscribing and the first refresh() come after all the rows are built, since refresh() uses
    // the widget pointers those builders store. The direct call fills the form with the values the
    // model already holds.
    subscription_ = model_.subscribe([this] { refresh(); });
    refresh();
}

// The member pointer says which text of the setup this field edits. It is used in both directions:
// the lambda writes through it, and the pair kept in texts_ lets refresh() read through it, so a
// new text field needs no other code.
QLineEdit* SetupForm::textField(const char* placeholder, std::string NewTuneSetup::*field) {
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(translated(placeholder));
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        this->edit([&](NewTuneSetup& values) { values.*field = text.toStdString(); });
    });
    texts_.emplace_back(edit, field);
    return edit;
}

QWidget* SetupForm::pageRow() {
    auto* segments = new QWidget;
    auto* layout = new QHBoxLayout(segments);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // No button group: Qt would take the Tab stop from the segment not
    // chosen, and each segment is a control of its own here. refresh()
    // checks the one the model holds.
    for (const auto& choice : {std::pair{"Verticale", false}, std::pair{"Orizzontale", true}}) {
        // A named copy: a lambda may not capture a structured binding in C++20.
        const bool landscape = choice.second;
        auto* segment = new QPushButton(translated(choice.first));
        segment->setCheckable(true);
        connect(segment, &QPushButton::clicked, this, [this, landscape] {
            edit([landscape](NewTuneSetup& values) { values.landscape = landscape; });
        });
        // Index 1 is landscape and 0 portrait, the same rule pageSegment() uses to find the
        // segment again.
        page_[landscape ? 1 : 0] = segment;
        layout->addWidget(segment);
    }
    return labelled("Pagina A4", segments);
}

QWidget* SetupForm::templateRow() {
    template_ = new QComboBox;
    template_->addItems(SetupChoices::templateTitles());
    // activated fires for a choice by the user and not for setCurrentIndex(). The index is used
    // directly as a position in TuneTemplates::all, which also supplied the menu's titles in that
    // order.
    connect(template_, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(TuneTemplates::all.size())) return;
        edit([index](NewTuneSetup& values) {
            values.tune = TuneTemplates::all[static_cast<std::size_t>(index)];
        });
    });
    return labelled("Tipo di brano", template_);
}

QWidget* SetupForm::timeRow() {
    time_ = new QComboBox;
    time_->addItems(SetupChoices::timeTitles());
    connect(time_, &QComboBox::activated, this, [this](int index) {
        const auto& offered = TimeSignature::all();
        if (index < 0 || index >= static_cast<int>(offered.size())) return;
        // Capturing by reference is fine here because edit() runs the change before it returns.
        edit([&](NewTuneSetup& values) { values.time = offered[static_cast<std::size_t>(index)]; });
    });
    timeRow_ = labelled("Tempo", time_);
    return timeRow_;
}

QWidget* SetupForm::countRow() {
    count_ = new MeasureCountBox;
    // Never narrower than the largest count: a digit scrolled out of sight
    // would show another number.
    count_->setFixedWidth(std::max(countFieldWidth, count_->sizeHint().width()));
    // Typed digits and the arrows alike; a refresh writes under a blocker.
    // Text that is no number (an emptied field, a lone sign) changes no
    // value: the count stays as it was, and the field shows it again once
    // its editing ends.
    connect(count_, &QSpinBox::valueChanged, this,
            [this](int count) { edit([count](NewTuneSetup& values) { values.measures = count; }); });
    countRow_ = labelled("Numero di battute", count_);
    return countRow_;
}

QWidget* SetupForm::buttonRow(const Actions& actions) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button("Apri file esistente…", actions.open));
    layout->addWidget(button("Importa BWW…", actions.import));
    layout->addStretch(1);
    layout->addWidget(button("Annulla", actions.cancel));
    QPushButton* create = button("Crea", actions.create);
    create->setDefault(true);
    layout->addWidget(create);
    return row;
}

// The single way from the widgets to the model. The change is made on a copy and assigned as a
// whole, so fields the caller does not touch keep their values.
void SetupForm::edit(const std::function<void(NewTuneSetup&)>& change) {
    NewTuneSetup values = model_.values();
    change(values);
    model_.assign(std::move(values));
}

void SetupForm::refresh() {
    const NewTuneSetup& values = model_.values();
    for (const auto& [field, member] : texts_) {
        const QString text = QString::fromStdString(values.*member);
        // Only when it differs: setting the same text would move the cursor.
        if (field->text() != text) {
            const QSignalBlocker blocker(field);
            field->setText(text);
        }
    }
    for (QPushButton* segment : page_) {
        const QSignalBlocker blocker(segment);
        // Sets both segments each time, so exactly one ends up checked even though no group links
        // them.
        segment->setChecked(segment == pageSegment(values.landscape));
    }
    {
        const QSignalBlocker blocker(template_);
        // The enumerator's number is taken as the menu position, so the enumerators must be
        // numbered in the order of TuneTemplates::all. Otherwise the menu would show another
        // template than the one chosen.
        template_->setCurrentIndex(static_cast<int>(values.tune));
    }
    {
        const QSignalBlocker blocker(time_);
        // A time signature the menu does not offer gives -1, which shows an empty choice.
        time_->setCurrentIndex(SetupChoices::timeIndex(values.time));
    }
    // Left alone when the number already matches, so digits being typed are not rewritten. The
    // clamp works in 64 bits before the cast, so a huge count shows as the box's maximum instead
    // of wrapping; the model keeps its own value.
    if (count_->value() != values.measures) {
        const QSignalBlocker blocker(count_);
        count_->setValue(static_cast<int>(
            std::clamp<std::int64_t>(values.measures, count_->minimum(), count_->maximum())));
    }
    const bool custom = SetupChoices::showsCustomRows(values);
    timeRow_->setVisible(custom);
    countRow_->setVisible(custom);
    showRefusal();
}

// Both widgets are set on each call, so one whose value is now accepted loses its red. There is a
// single refusal at a time, so at most one of them is red.
void SetupForm::showRefusal() {
    const SetupRefusal refusal = refusalOf(model_.values());
    setRed(*count_, refusal == SetupRefusal::measures);
    setRed(*time_, refusal == SetupRefusal::time);
}

QAbstractButton* SetupForm::pageSegment(bool landscape) const { return page_[landscape ? 1 : 0]; }

// A refusal other than `time` leads to the count field, where the number is selected so that
// typing replaces it.
void SetupForm::focusRefused(SetupRefusal refusal) {
    if (refusal == SetupRefusal::time) {
        time_->setFocus(Qt::OtherFocusReason);
        return;
    }
    count_->setFocus(Qt::OtherFocusReason);
    count_->selectAll();
}

}  // namespace skerrowin
