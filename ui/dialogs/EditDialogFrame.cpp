#include "ui/dialogs/EditDialogFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "store/EditDialogValues.h"
#include "store/PlaybackSettings.h"
#include "store/ScoreStore.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/NumberField.h"

namespace skerrowin {

namespace {

QFont pixelFont(const QFont& base, int pixels, QFont::Weight weight) {
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

}  // namespace

EditDialogFrame::EditDialogFrame(std::shared_ptr<ScoreStore> store, Flag flag, std::string_view italianTitle,
                                 QWidget* parent, int width)
    : QDialog(parent), store_(std::move(store)), flag_(flag), width_(width), column_(new QVBoxLayout(this)) {
    column_->setContentsMargins(24, 24, 24, 24);
    column_->setSpacing(16);
    setFixedWidth(width);
    setWindowTitle(DialogTexts::translated(italianTitle));
    auto* title = new QLabel(windowTitle(), this);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(pixelFont(font(), 17, QFont::Bold));
    title->setWordWrap(true);
    column_->addWidget(title);
}

void EditDialogFrame::done(int result) {
    if (closing_) return;
    closing_ = true;
    QDialog::done(result);
    // Every way of closing ends here; the flag may already be false.
    if ((store_->dialogs.*flag_)()) store_->dialogs.*flag_ = false;
    closing_ = false;
}

void EditDialogFrame::addRow(QWidget* row) { column_->addWidget(row); }

void EditDialogFrame::addRow(QBoxLayout* row) { column_->addLayout(row); }

QLabel* EditDialogFrame::addNote(std::string_view italian) {
    auto* note = new QLabel(DialogTexts::translated(italian), this);
    note->setWordWrap(true);
    note->setFont(pixelFont(font(), 12, QFont::Normal));
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    note->setPalette(palette);
    column_->addWidget(note);
    return note;
}

QPushButton* EditDialogFrame::makeButton(std::string_view italian, const char* objectName) {
    auto* button = new QPushButton(DialogTexts::translated(italian), this);
    button->setObjectName(QLatin1String(objectName));
    button->setAutoDefault(false);
    return button;
}

void EditDialogFrame::addButtons(std::string_view confirmItalian, std::function<void()> confirm,
                                 QPushButton* extra) {
    auto* row = new QHBoxLayout;
    if (extra) row->addWidget(extra);
    row->addStretch(1);
    QPushButton* cancel = makeButton("Annulla", "cancel");
    QPushButton* ok = makeButton(confirmItalian, "confirm");
    // The default button takes Return even while another button has the
    // focus: the others are no auto-default buttons and pass Return on.
    ok->setAutoDefault(true);
    ok->setDefault(true);
    row->addWidget(cancel);
    row->addWidget(ok);
    column_->addLayout(row);
    QObject::connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    QObject::connect(ok, &QPushButton::clicked, this, [this, confirm = std::move(confirm)] {
        commitFields();
        confirm();
        accept();
    });
}

void EditDialogFrame::commitFields() {
    // A number typed without Return or leaving its field still counts.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (auto* field = dynamic_cast<NumberField*>(edit)) field->commit();
}

void EditDialogFrame::watchStore() {
    // Every field: the dialogs read their values and the tune they act on;
    // but the playing note, which moves every 33 ms while the tune plays.
    subscription_ =
        store_->subscribe(FieldSet::all().without(PlaybackField::playingNote), Delivery::immediate, [this] {
            // The flag went false elsewhere: the dialog goes with it.
            if (!(store_->dialogs.*flag_)() && isVisible()) {
                reject();
                return;
            }
            refresh();
        });
    refresh();
    fitHeight();
}

void EditDialogFrame::fitHeight() {
    column_->activate();
    const int height = column_->hasHeightForWidth() ? column_->totalHeightForWidth(width_)
                                                    : column_->totalSizeHint().height();
    resize(width_, std::max(height, column_->totalMinimumSize().height()));
}

}  // namespace skerrowin
