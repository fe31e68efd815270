/*
 * Builds the two repeat dialogs as views of the store's dialog values. A control writes its new
 * value straight into the store, and refresh() reads the values back and sets the controls, so
 * neither dialog keeps a copy of its own. The confirm buttons pass no values along: they call a
 * store method that takes no arguments. The end-repeat dialog also adapts to the current
 * selection, which decides the kinds it offers, and to the chosen kind, which decides the notes
 * and the enabled fields.
 */
#include "ui/dialogs/RepeatDialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "store/EditDialogValues.h"
#include "store/ScoreStore.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/EditDialogFrame.h"
#include "ui/dialogs/RadioGroup.h"
#include "ui/dialogs/RepeatOffers.h"
#include "ui/dialogs/Stepper.h"

namespace skerrowin::RepeatDialogs {

namespace {

using DialogTexts::translated;

class OpenRepeatDialog final : public EditDialogFrame {
public:
    OpenRepeatDialog(std::shared_ptr<ScoreStore> store, QWidget* parent)
        : EditDialogFrame(std::move(store), &EditDialogValues::showOpenRepeat, "Inizio ritornello", parent) {
        // The radio tags: 1 the sign alone (openSignOnly true), 0 a range.
        kind_->addChoice(1, translated("Solo il segno di inizio ritornello"));
        kind_->addChoice(0, translated("Racchiudi un numero di battute"));
        // `this->` is needed because the constructor's parameter `store`, already moved from,
        // hides the method of the same name.
        kind_->onChoose([this](std::int64_t tag) { this->store().dialogs.openSignOnly = tag == 1; });
        count_->setObjectName(QStringLiteral("count"));
        count_->onStep(
            [this](double count) { this->store().dialogs.openCount = static_cast<std::int64_t>(count); });
        addRow(kind_);
        addRow(count_);
        addNote("Il segno di fine ritornello va sull'ultima delle battute indicate.");
        addButtons("Applica", [this] { this->store().applyOpenRepeat(); });
        watchStore();
    }

private:
    // The upper bound follows the score, so it is set again on each refresh and before the count
    // is shown: 32 measures give 1 to 32, and an empty score gives 1 to 1. The stored count itself
    // is not changed here.
    void refresh() override {
        const bool signOnly = store().dialogs.openSignOnly();
        kind_->showTag(signOnly ? 1 : 0);
        const auto maximum = RepeatOffers::openCountMaximum(store().score().measures.size());
        count_->setRange({1, double(maximum), 1});
        const std::int64_t count = store().dialogs.openCount();
        count_->showValue(double(count), DialogTexts::countLabel("Quante battute? %lld", count));
        count_->setEnabled(RepeatOffers::openCountEnabled(signOnly));
    }

    RadioGroup* kind_ = new RadioGroup(translated("Tipo"), this);
    // The range of 1 to 1 only serves until refresh() sets the real one.
    Stepper* count_ = new Stepper({1, 1, 1}, this);
};

class CloseRepeatDialog final : public EditDialogFrame {
public:
    // The radio buttons are created once for all kinds, because refresh() changes only their
    // visibility. Both notes are likewise created here and later shown or hidden.
    CloseRepeatDialog(std::shared_ptr<ScoreStore> store, QWidget* parent)
        : EditDialogFrame(std::move(store), &EditDialogValues::showCloseRepeat, "Fine ritornello", parent) {
        // Every kind has its radio button; refresh() shows those offered now.
        for (std::int64_t kind : RepeatOffers::allEndRepeatKinds())
            kind_->addChoice(kind, translated(RepeatOffers::kindLabel(kind)));
        kind_->onChoose([this](std::int64_t kind) { choose(kind); });
        addRow(kind_);
        // kindNote() returns an optional, and it is dereferenced unchecked here and on the next
        // line. That holds because these two kinds have a note; a kind without one must not be
        // used this way.
        variantNote_ = addNote(*RepeatOffers::kindNote(RepeatOffers::variant));
        halvesNote_ = addNote(*RepeatOffers::kindNote(RepeatOffers::bothEndings));
        variantNote_->setObjectName(QStringLiteral("variantNote"));
        halvesNote_->setObjectName(QStringLiteral("halvesNote"));
        addRow(textRow());
        count_->setObjectName(QStringLiteral("count"));
        count_->onStep(
            [this](double count) { this->store().dialogs.closeCount = static_cast<std::int64_t>(count); });
        addRow(count_);
        QPushButton* remove = makeButton("Elimina ritornello", "removeRepeat");
        remove->setToolTip(
            translated("Toglie segni di ritornello e finali dalle battute selezionate; con un fine "
                       "ritornello toglie anche "
                       "tutte le sue gabbie (1ª e 2ª volta)"));
        QObject::connect(remove, &QPushButton::clicked, this, [this] {
            this->store().removeRepeat();
            accept();
        });
        addButtons(
            "Applica", [this] { this->store().closeRepeat(); }, remove);
        // Comes after both note pointers are set, since refresh() dereferences them.
        watchStore();
    }

private:
    QHBoxLayout* textRow() {
        auto* row = new QHBoxLayout;
        textLabel_->setText(translated("Testo sotto la riga") + QLatin1Char(':'));
        text_->setObjectName(QStringLiteral("closeText"));
        row->addWidget(textLabel_);
        row->addWidget(text_, 1);
        // textEdited fires for the user's typing but not for setText(), so text written by
        // refresh() is not sent back to the store.
        QObject::connect(text_, &QLineEdit::textEdited, this, [this](const QString& text) {
            this->store().dialogs.closeText = text.toStdString();
        });
        return row;
    }

    // The kind-choosing rule: the kind, then the text that goes with it.
    void choose(std::int64_t kind) {
        // Choosing a kind replaces whatever text was in the field, including text the user typed
        // for the previous kind.
        store().dialogs.closeKind = kind;
        store().dialogs.closeText = RepeatOffers::textForKind(kind);
    }

    // Brings the whole dialog in line with the store. The size of the selection and canMakeTail()
    // decide which kinds are visible; the chosen kind decides the rest. At most one note is
    // visible, and for kinds other than variant and bothEndings there is none.
    void refresh() override {
        const std::int64_t kind = store().dialogs.closeKind();
        const std::size_t selected = store().selectedIndices().size();
        const bool canMakeTail = store().canMakeTail();
        for (std::int64_t k : RepeatOffers::allEndRepeatKinds())
            kind_->setOffered(k, RepeatOffers::isOffered(k, selected, canMakeTail));
        kind_->showTag(kind);
        variantNote_->setVisible(kind == RepeatOffers::variant);
        halvesNote_->setVisible(kind == RepeatOffers::bothEndings);
        const QString text = QString::fromStdString(store().dialogs.closeText());
        // Typing changes the store, which can lead back here with the same text. Setting it again
        // would move the cursor to the end, so a letter inserted in the middle of a word would
        // throw the user out of place.
        if (text_->text() != text) {
            const QSignalBlocker blocker(text_);
            text_->setText(text);
        }
        // The text and the count belong to a single ending, so they are greyed out, though still
        // filled in, for kinds other than firstTime and secondTime.
        const bool enabled = RepeatOffers::endingFieldsEnabled(kind);
        textLabel_->setEnabled(enabled);
        text_->setEnabled(enabled);
        const std::int64_t count = store().dialogs.closeCount();
        count_->showValue(double(count), DialogTexts::countLabel("Numero di battute: %lld", count));
        count_->setEnabled(enabled);
        // A note shown or hidden changes the height.
        fitHeight();
    }

    RadioGroup* kind_ = new RadioGroup(translated("Tipo"), this);
    QLabel* variantNote_ = nullptr;
    QLabel* halvesNote_ = nullptr;
    QLabel* textLabel_ = new QLabel(this);
    QLineEdit* text_ = new QLineEdit(this);
    // The bounds are constants, 1 to 16, so refresh() sets only the value here, unlike the count
    // of the start-repeat dialog.
    Stepper* count_ =
        new Stepper({RepeatOffers::closeCountMinimum, RepeatOffers::closeCountMaximum, 1}, this);
};

}  // namespace

QDialog* makeOpenRepeat(std::shared_ptr<ScoreStore> store, QWidget* parent) {
    return new OpenRepeatDialog(std::move(store), parent);
}

QDialog* makeCloseRepeat(std::shared_ptr<ScoreStore> store, QWidget* parent) {
    return new CloseRepeatDialog(std::move(store), parent);
}

}  // namespace skerrowin::RepeatDialogs
