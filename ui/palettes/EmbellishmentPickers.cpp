/*
 * Lays out one lasting combo box of embellishments followed by a changing set of framed ones. A
 * choice is sent to the store, whose notification calls refresh(); that sets the lasting box's
 * index and builds the framed boxes anew from NoteChoiceMenu::pickers(). variants_ and frames_ are
 * filled and emptied together, and each framed box finds its entries through its slot in
 * variants_.
 */
#include "ui/palettes/EmbellishmentPickers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

#include "model/Translations.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"
#include "ui/common/PaintedButton.h"
#include "ui/common/Theme.h"
#include "ui/palettes/EmbellishmentChoices.h"

namespace skerrowin {

namespace {

// Around a variant picker, inside its frame.
constexpr int framePadding = 2;
// Between the row's pickers.
constexpr int itemSpacing = 12;

// The orange frame that sets the variant pickers apart from the plain one.
class OrangeFrame final : public QWidget {
public:
    // Adding the content to the layout makes it a child of the frame, so a box created without a
    // parent is deleted along with its frame.
    OrangeFrame(QWidget* content, QWidget* parent) : QWidget(parent) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(framePadding, framePadding, framePadding, framePadding);
        layout->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintPlate(painter,
                   {QRectF(rect()), 6, Theme::withAlpha(Theme::orange(), 0.3), Theme::orange(), 1.5});
    }
};

// The widths are fixed for each kind, so a picker's width does not depend on the length of its
// entries. The last return serves a value outside the enum.
int pickerWidth(NoteChoicePicker::Kind kind) {
    switch (kind) {
        case NoteChoicePicker::Kind::gracenote:
            return 100;
        case NoteChoicePicker::Kind::birl:
            return 110;
        case NoteChoicePicker::Kind::doubleStrike:
            return 160;
        case NoteChoicePicker::Kind::doubling:
            return 140;
    }
    return 120;
}

QComboBox* makeBox(QWidget* parent, int width) {
    auto* box = new QComboBox(parent);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFixedWidth(width);
    return box;
}

}  // namespace

EmbellishmentPickers::EmbellishmentPickers(std::shared_ptr<ScoreStore> store, QWidget* parent)
    : QWidget(parent), store_(std::move(store)) {
    // The plain picker and each variant picker are items of the row, 12
    // apart; the plain picker's label stands closer to its own box.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(itemSpacing);
    auto* plain = new QHBoxLayout;
    plain->setSpacing(8);
    row->addLayout(plain);
    auto* label = new QLabel(QString::fromStdString(Translations::translate("Abbellimenti")), this);
    plain->addWidget(label);
    embellishments_ = makeBox(this, 260);
    // Each row carries its ornament's number as item data. Both the handler below and findData()
    // in refresh() go by that number, so rows can be reordered without touching either.
    for (const EmbellishmentChoices::Entry& entry : EmbellishmentChoices::entries(Translations::language()))
        embellishments_->addItem(QString::fromStdString(entry.text), static_cast<int>(entry.ornament));
    label->setBuddy(embellishments_);
    plain->addWidget(embellishments_);
    variantRow_ = new QHBoxLayout;
    variantRow_->setSpacing(itemSpacing);
    row->addLayout(variantRow_);
    // As high as a framed picker whether one shows or not, so that the row
    // and the pages under it stay put when one comes or goes.
    setFixedHeight(std::max(label->sizeHint().height(), embellishments_->sizeHint().height()) +
                   2 * framePadding);
    // The activated signal comes from a user's choice and not from setCurrentIndex(), and it comes
    // even when the current row is picked again.
    connect(embellishments_, &QComboBox::activated, this, [this](int index) {
        const QVariant tag = embellishments_->itemData(index);
        if (tag.isValid()) store_->setOrnament(static_cast<Ornament>(tag.toInt()));
    });
    // Delivery is immediate, so refresh() can run inside a store call that one of this class's own
    // handlers has made.
    subscription_ = store_->subscribe({InputField::inputOrnament, InputField::inputGracePitch,
                                       InputField::selection, InputField::menuNoteID, DocumentField::score},
                                      Delivery::immediate, [this] { refresh(); });
    refresh();
}

void EmbellishmentPickers::refresh() {
    {
        const QSignalBlocker quiet(embellishments_);
        // findData() returns −1 for an ornament without a row, which leaves the box with nothing
        // selected.
        embellishments_->setCurrentIndex(
            embellishments_->findData(static_cast<int>(EmbellishmentChoices::shown(*store_))));
    }
    rebuildVariants();
}

// This can run while a box in one of these frames is still emitting activated. The old frames are
// therefore taken out of the row and hidden at once but deleted later, when control is back in the
// event loop; a direct delete would destroy the sender in the middle of its signal.
void EmbellishmentPickers::rebuildVariants() {
    for (QWidget* frame : frames_) {
        variantRow_->removeWidget(frame);
        frame->hide();
        frame->deleteLater();
    }
    frames_.clear();
    variants_.clear();
    // The reference is not const because the picker is moved into variants_ at the end of the loop
    // body.
    for (NoteChoicePicker& picker : NoteChoiceMenu::pickers(*store_)) {
        QComboBox* box = makeBox(nullptr, pickerWidth(picker.kind));
        box->setAccessibleName(QString::fromStdString(picker.label));
        // Stays −1 when no entry matches the picker's shown choice. The index is set even then,
        // because a combo box selects row 0 by itself when its first item is added.
        int shown = -1;
        for (std::size_t i = 0; i < picker.entries.size(); ++i) {
            box->addItem(QString::fromStdString(Translations::translate(picker.entries[i].text)));
            if (picker.entries[i].choice == picker.shown) shown = static_cast<int>(i);
        }
        box->setCurrentIndex(shown);
        auto* frame = new OrangeFrame(box, this);
        variantRow_->addWidget(frame);
        frames_.push_back(frame);
        // Read before the push_back below, so the first picker gets slot 0. The handler captures
        // the slot and not a reference, since variants_ may move its elements as it grows and is
        // emptied at each rebuild.
        const std::size_t slot = variants_.size();
        connect(box, &QComboBox::activated, this, [this, slot](int index) {
            // This test and the next one drop a signal whose slot or row has no counterpart in the
            // present variants_.
            if (slot >= variants_.size()) return;
            const std::vector<NoteChoiceEntry>& entries = variants_[slot].picker.entries;
            if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return;
            // A copy: the choice rebuilds the pickers.
            const NoteChoice choice = entries[static_cast<std::size_t>(index)].choice;
            NoteChoiceMenu::choose(*store_, choice);
        });
        // Last in the loop body: the picker is left moved-from, and the handler above needs its
        // entries stored at the slot just taken.
        variants_.push_back({std::move(picker), box});
    }
}

}  // namespace skerrowin
