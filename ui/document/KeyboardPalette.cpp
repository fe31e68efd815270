/*
 * Builds the caps from the rows in KeyCaps and keeps them in step with a store. A change in one of
 * the observed fields calls refresh, which asks KeyCaps::pressed about each cap and hands the
 * answer to setPressed; a cap whose state changed then schedules its own repaint. Painting draws
 * the plate from paintedLook and the icon or text from paintContent, both reading the same pressed
 * flag. The palette shares ownership of the store until letGo, which ends the subscription first.
 */
#include "ui/document/KeyboardPalette.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "model/Translations.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"
#include "ui/common/Theme.h"
#include "ui/document/KeyCaps.h"
#include "ui/palettes/PaletteIcons.h"

namespace skerrowin {

namespace {

constexpr QSize letterSize{67, 53};
constexpr QSize digitSize{44, 46};
constexpr int gap = 4;
// Taken off the face's height in both states, so the face moves without changing size: a digit cap
// 46 high has a face of 44, from 0 to 44 when up and from 2 to 46 when pressed.
constexpr int pressedDrop = 2;
// The icons keep a 5 % margin in their caps; the triplet stands lower.
constexpr double iconScale = 0.95;
// Applied after the painter is scaled, so it moves the triplet by 6 x 0.95 = 5.7 pixels.
constexpr double tripletDrop = 6;

bool isDigit(char key) { return key >= '0' && key <= '9'; }

using Theme::withAlpha;

QLabel* title(const char* italian) {
    auto* label = new QLabel(QString::fromStdString(Translations::translate(italian)));
    label->setFont(Theme::font(12, QFont::DemiBold));
    return label;
}

}  // namespace

KeyCap::KeyCap(char key, QWidget* parent)
    : PaintedButton(isDigit(key) ? digitSize : letterSize, Focus::none, parent),
      key_(key),
      icon_(KeyCaps::icon(key)) {
    setAccessibleName(QString(QChar::fromLatin1(key)).toUpper());
    if (!isDigit(key)) setToolTip(KeyCaps::label(key));
}

void KeyCap::setPressed(bool pressed) {
    // A refresh reaches all the caps on each change, so this keeps the unchanged ones from
    // repainting.
    if (pressed == pressed_) return;
    pressed_ = pressed;
    update();
}

// QAbstractButton asks this before it takes a mouse press; on false it ignores the event, which
// then passes to the parent widget.
bool KeyCap::hitButton(const QPoint&) const { return false; }

PaintedButton::Look KeyCap::paintedLook() const {
    // The face fills the cap less the room it drops into when pressed.
    const QRectF face(0, pressed_ ? pressedDrop : 0, width(), height() - pressedDrop);
    QColor fill = palette().color(QPalette::Button);
    if (pressed_)
        fill = isDigit(key_) ? withAlpha(Theme::accent(), 0.3) : QColor::fromRgbF(0.22F, 0.22F, 0.22F);
    return {{face, 6, fill, withAlpha(Theme::secondary(), 0.5), 1}};
}

void KeyCap::paintContent(QPainter& painter, const QRectF& face) {
    if (isDigit(key_))
        // Inside the outline.
        paintDigit(painter, face.adjusted(0.5, 0.5, -0.5, -0.5));
    else
        paintLetter(painter, face);
}

void KeyCap::paintDigit(QPainter& painter, const QRectF& face) {
    if (icon_) {
        // The scale and shift are for the icon alone; without the save and restore the digit below
        // would be shrunk and moved too.
        painter.save();
        painter.translate(face.topLeft());
        painter.scale(iconScale, iconScale);
        if (icon_->icon == CellIcon::triplet) painter.translate(0, tripletDrop);
        // Dividing by the scale cancels the shrink, so the area given to the icon still spans the
        // whole face: 43 pixels become 43 / 0.95, about 45.3 units, which are drawn 43 pixels
        // wide.
        PaletteIcons::draw(painter, *icon_, face.size() / iconScale, Theme::label());
        painter.restore();
    }
    // Drawn after the icon, so the digit stays on top where the two meet.
    painter.setFont(Theme::font(9, QFont::DemiBold));
    painter.setPen(Theme::secondary());
    painter.drawText(face.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     QString(QChar::fromLatin1(key_)));
}

void KeyCap::paintLetter(QPainter& painter, const QRectF& face) {
    painter.save();
    painter.translate(face.topLeft() + QPointF(KeyCaps::capPadding, KeyCaps::capPadding));
    painter.scale(KeyCaps::letterScale, KeyCaps::letterScale);
    painter.setFont(KeyCaps::letterFont());
    painter.setPen(pressed_ ? withAlpha(Qt::white, 0.8) : Theme::secondary());
    // drawText with a point takes the baseline, so the ascent is added to put the top of the text
    // line at the padding.
    painter.drawText(QPointF(0, QFontMetricsF(KeyCaps::letterFont()).ascent()),
                     QString(QChar::fromLatin1(key_)).toUpper());
    painter.restore();
    // The name's lines stand on the bottom of the box under the letter.
    const QRectF box = KeyCaps::nameBox(face);
    const QFont font = KeyCaps::nameFont();
    const QFontMetricsF metrics(font);
    const KeyCaps::FittedName name = KeyCaps::fitName(KeyCaps::label(key_), font, box.size());
    painter.save();
    painter.translate(box.bottomLeft());
    // The painter scales the text, so the font and its metrics below stay at full size; a line
    // then takes its height times the scale, as fitName counts it.
    painter.scale(name.scale, name.scale);
    painter.setFont(font);
    painter.setPen(pressed_ ? QColor(Qt::white) : Theme::label());
    // The origin is the box's bottom left corner and y is negative above it. With two lines, an
    // ascent of 11 and a height of 14, the baselines are 11 - 28 = -17 and -3, so the last line's
    // descent of 3 ends exactly on the bottom. An empty list draws nothing.
    double baseline = metrics.ascent() - static_cast<double>(name.lines.size()) * metrics.height();
    for (const QString& line : name.lines) {
        painter.drawText(QPointF(0, baseline), line);
        baseline += metrics.height();
    }
    painter.restore();
}

KeyboardPalette::KeyboardPalette(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(8);
    // Ties the palette's size to the layout's size hint, so it cannot be resized by hand.
    column->setSizeConstraint(QLayout::SetFixedSize);
    const auto addCaps = [this](QHBoxLayout* row, std::string_view keys) {
        for (char key : keys) {
            // Made without a parent: the cap becomes the palette's child when its row joins the
            // palette's layout. Qt then deletes it with the palette, and caps_ only points to it.
            auto* cap = new KeyCap(key);
            caps_.push_back(cap);
            row->addWidget(cap, 0, Qt::AlignVCenter);
        }
        row->addStretch(1);
    };
    column->addWidget(title("Scegli il valore"));
    auto* numbers = new QHBoxLayout;
    numbers->setSpacing(gap);
    addCaps(numbers, KeyCaps::numberRow);
    column->addLayout(numbers);
    column->addSpacing(4);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);
    column->addSpacing(4);
    column->addWidget(title("Scegli abbellimento"));
    auto* letters = new QVBoxLayout;
    letters->setSpacing(gap);
    for (const KeyCaps::LetterRow& keys : KeyCaps::letterRows) {
        auto* row = new QHBoxLayout;
        row->setSpacing(gap);
        // The shift is cut to whole pixels: a cap and its gap take 71, so the offsets 0, 0.25 and
        // 0.75 give 0, 17 and 53.
        row->addSpacing(static_cast<int>((letterSize.width() + gap) * keys.offset));
        addCaps(row, keys.keys);
        letters->addLayout(row);
    }
    column->addLayout(letters);
}

// Unsubscribes before the members and child widgets go, so no callback can reach caps that are
// being destroyed.
KeyboardPalette::~KeyboardPalette() { letGo(); }

void KeyboardPalette::setStore(std::shared_ptr<ScoreStore> store) {
    // Giving the same store again keeps the subscription as it is. A null store passes on through
    // letGo and the final refresh, which releases all the caps.
    if (store == store_) return;
    letGo();
    store_ = std::move(store);
    // What the caps show as held (KeyCaps::pressed): the input tools, and the
    // tie and triplet states of the rubber band or selection.
    if (store_)
        subscription_ = store_->subscribe(
            {InputField::inputValue, InputField::inputDotted, InputField::inputOrnament,
             InputField::inputTriplet, InputField::selection, InputField::rectNotes, DocumentField::score},
            Delivery::immediate, [this] { refresh(); });
    refresh();
}

void KeyboardPalette::letGo() {
    // The subscription goes while the store is still held, since dropping store_ may destroy the
    // store.
    subscription_.reset();
    store_.reset();
}

void KeyboardPalette::refresh() {
    for (KeyCap* cap : caps_) cap->setPressed(KeyCaps::pressed(cap->key(), store_.get()));
}

// The rows hold no key twice, so the first match is the only one. They hold lower-case letters and
// the comparison is exact: 'q' finds a cap, 'Q' gives null.
KeyCap* KeyboardPalette::cap(char key) const {
    for (KeyCap* cap : caps_)
        if (cap->key() == key) return cap;
    return nullptr;
}

}  // namespace skerrowin
