/*
 * Maps integer tags to radio buttons by using each tag as the button's id in a Qt button group. A
 * click travels from the group's idClicked signal to the handler, while showTag() goes the other
 * way and checks the button with signals blocked.
 */
#include "ui/dialogs/RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace skerrowin {

RadioGroup::RadioGroup(const QString& title, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)), column_(new QVBoxLayout) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(title + QLatin1Char(':'), this);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The title lines up with the text of the first choice.
    label->setContentsMargins(0, 1, 0, 0);
    row->addWidget(label, 0, Qt::AlignTop);
    column_->setSpacing(6);
    row->addLayout(column_, 1);
    QObject::connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (handler_) handler_(id);
    });
}

QRadioButton* RadioGroup::addChoice(std::int64_t tag, const QString& label) {
    auto* button = new QRadioButton(label, this);
    button->setObjectName(QStringLiteral("choice%1").arg(tag));
    // The id given here is what idClicked hands back and what setOffered() and showTag() look up.
    group_->addButton(button, static_cast<int>(tag));
    column_->addWidget(button);
    return button;
}

void RadioGroup::setOffered(std::int64_t tag, bool offered) {
    // Ids are ints, so a larger tag must not reach the cast: 4294967297 would wrap to 1 and hide
    // the wrong choice.
    if (tag < 0 || tag > INT32_MAX) return;
    if (QAbstractButton* button = group_->button(static_cast<int>(tag))) button->setVisible(offered);
}

void RadioGroup::showTag(std::int64_t tag) {
    const QSignalBlocker blocker(group_);
    // An exclusive group cannot show "none"; a tag it does not hold must.
    group_->setExclusive(false);
    for (QAbstractButton* button : group_->buttons()) {
        const QSignalBlocker buttonBlocker(button);
        // The id is widened for this comparison and the tag is not narrowed, so a tag too large
        // for an int matches no button.
        button->setChecked(group_->id(button) == tag);
    }
    group_->setExclusive(true);
}

}  // namespace skerrowin
