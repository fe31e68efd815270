#include "ui/document/KeyboardPalette.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <optional>

#include "engraving/Glyphs.h"
#include "model/Translations.h"
#include "store/InputState.h"
#include "ui/common/Theme.h"
#include "ui/document/KeyCaps.h"

namespace skerrowin {

namespace {

constexpr QSize letterSize{67, 53};
constexpr QSize digitSize{44, 46};
constexpr int gap = 4;
constexpr int pressedDrop = 2;
constexpr double glyphSize = 24;

bool isDigit(char key) { return key >= '0' && key <= '9'; }

// The music-font sign of a digit key: the six values from the whole note
// down, the dot, the gracenote, the tie and the triplet.
char32_t digitGlyph(char key) {
    switch (key) {
        case '1':
            return 0xECA2;  // metNoteWhole
        case '2':
            return 0xECA3;  // metNoteHalfUp
        case '3':
            return 0xECA5;  // metNoteQuarterUp
        case '4':
            return 0xECA7;  // metNote8thUp
        case '5':
            return 0xECA9;  // metNote16thUp
        case '6':
            return 0xECAB;  // metNote32ndUp
        case '7':
            return 0xE1FC;  // textAugmentationDot
        case '8':
            return 0xE560;  // graceNoteAcciaccaturaStemUp
        case '9':
            return 0xE1FD;  // textTie
        default:
            return 0xE883;  // tuplet3
    }
}

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

QLabel* title(const char* italian) {
    auto* label = new QLabel(QString::fromStdString(Translations::translate(italian)));
    label->setFont(Theme::font(12, QFont::DemiBold));
    return label;
}

}  // namespace

KeyCap::KeyCap(char key, QWidget* parent) : QAbstractButton(parent), key_(key) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
    setAccessibleName(QString(QChar::fromLatin1(key)).toUpper());
    if (!isDigit(key)) setToolTip(KeyCaps::label(key));
}

QSize KeyCap::sizeHint() const { return isDigit(key_) ? digitSize : letterSize; }

void KeyCap::setPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    update();
}

void KeyCap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The face fills the cap less the room it drops into when pressed.
    const QRectF face =
        QRectF(0, pressed_ ? pressedDrop : 0, width(), height() - pressedDrop).adjusted(0.5, 0.5, -0.5, -0.5);
    if (isDigit(key_))
        paintDigit(painter, face);
    else
        paintLetter(painter, face);
}

void KeyCap::paintDigit(QPainter& painter, const QRectF& face) {
    const QColor fill = pressed_ ? withAlpha(Theme::accent(), 0.3) : palette().color(QPalette::Button);
    painter.setBrush(fill);
    painter.setPen(QPen(withAlpha(Theme::secondary(), 0.5), 1));
    painter.drawRoundedRect(face, 6, 6);
    if (const std::optional<QPainterPath> glyph = Glyphs::outline(digitGlyph(key_), glyphSize)) {
        // The outline runs upwards; centre its box in the face.
        const QPainterPath placed = Glyphs::placement(0, 0).map(*glyph);
        const QPointF shift = face.center() - placed.boundingRect().center();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::label());
        painter.drawPath(placed.translated(shift));
    }
    painter.setFont(Theme::font(9, QFont::DemiBold));
    painter.setPen(Theme::secondary());
    painter.drawText(face.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     QString(QChar::fromLatin1(key_)));
}

void KeyCap::paintLetter(QPainter& painter, const QRectF& face) {
    const QColor fill = pressed_ ? QColor::fromRgbF(0.22f, 0.22f, 0.22f) : palette().color(QPalette::Button);
    painter.setBrush(fill);
    painter.setPen(QPen(withAlpha(Theme::secondary(), 0.5), 1));
    painter.drawRoundedRect(face, 6, 6);
    const QRectF inside = face.adjusted(5, 5, -5, -5);
    painter.setFont(Theme::font(11, QFont::DemiBold));
    painter.setPen(pressed_ ? withAlpha(Qt::white, 0.8) : Theme::secondary());
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignTop, QString(QChar::fromLatin1(key_)).toUpper());
    // The name takes up to two lines under the letter, shrinking to 80 %
    // before it is cut.
    const QString name = KeyCaps::label(key_);
    const QRectF area = inside.adjusted(0, 14, 0, 0);
    constexpr int flags = Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap;
    painter.setPen(pressed_ ? QColor(Qt::white) : Theme::label());
    for (int pixels : {11, 9}) {
        const QFont font = Theme::font(pixels, QFont::Medium);
        const QRectF needed = QFontMetricsF(font).boundingRect(area, flags, name);
        if (needed.width() <= area.width() && needed.height() <= area.height()) {
            painter.setFont(font);
            painter.drawText(area, flags, name);
            return;
        }
    }
    const QFont smallest = Theme::font(9, QFont::Medium);
    painter.setFont(smallest);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignBottom,
                     QFontMetricsF(smallest).elidedText(name, Qt::ElideRight, area.width()));
}

KeyboardPalette::KeyboardPalette(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(8);
    column->setSizeConstraint(QLayout::SetFixedSize);
    const auto addCaps = [this](QHBoxLayout* row, std::string_view keys) {
        for (char key : keys) {
            auto* cap = new KeyCap(key);
            connect(cap, &QAbstractButton::clicked, this, [this, key] {
                if (store_) KeyCaps::click(key, *store_);
            });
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
        row->addSpacing(static_cast<int>((letterSize.width() + gap) * keys.offset));
        addCaps(row, keys.keys);
        letters->addLayout(row);
    }
    column->addLayout(letters);
}

KeyboardPalette::~KeyboardPalette() { letGo(); }

void KeyboardPalette::setStore(std::shared_ptr<ScoreStore> store) {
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
    subscription_.reset();
    store_.reset();
}

void KeyboardPalette::refresh() {
    for (KeyCap* cap : caps_) cap->setPressed(KeyCaps::pressed(cap->key(), store_.get()));
}

KeyCap* KeyboardPalette::cap(char key) const {
    for (KeyCap* cap : caps_)
        if (cap->key() == key) return cap;
    return nullptr;
}

}  // namespace skerrowin
