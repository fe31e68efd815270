/*
 * Lays out the embellishment row and keeps it in step with the store. The constructor creates the
 * items once, fixes the row's height and subscribes. From then on refresh() reads the state anew
 * and changes only texts and visibility, so it can be repeated freely. The status message sits in
 * an ElidedLabel, which asks for the width of its full text but accepts less and shortens the text
 * as it paints.
 */
#include "ui/document/EmbellishmentRow.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "model/Translations.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"
#include "ui/common/Theme.h"
#include "ui/palettes/EmbellishmentChoices.h"

namespace skerrowin {

ElidedLabel::ElidedLabel(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text) {
    // An unchanged text stops here: refresh() runs for every subscribed field and would otherwise
    // ask for a new layout and a repaint each time.
    if (text == text_) return;
    text_ = text;
    updateGeometry();
    update();
}

QSize ElidedLabel::sizeHint() const {
    // The advance in whole pixels may fall short of the drawn text by a
    // fraction, which would cut a text that fits.
    const QFontMetricsF metrics(font());
    // Rounded up, plus one spare pixel: a text 100.2 wide asks for 102.
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text_))) + 1, QFontMetrics(font()).height()};
}

// The width of 0 lets the row squeeze the label as far as it must, so a long message adds nothing
// to the row's minimum width.
QSize ElidedLabel::minimumSizeHint() const { return {0, QFontMetrics(font()).height()}; }

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeft, shownText());
}

// Worked out from the current width at each call. The full text stays in text_, so more of it
// appears again when the label grows.
QString ElidedLabel::shownText() const {
    return QFontMetrics(font()).elidedText(text_, Qt::ElideRight, width());
}

EmbellishmentRow::EmbellishmentRow(std::shared_ptr<ScoreStore> store, ShiftWatcher& watcher, QWidget* parent)
    : QWidget(parent), store_(std::move(store)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(12);
    controls_ = new QHBoxLayout;
    controls_->setSpacing(12);
    row->addLayout(controls_);
    pickers_ = new EmbellishmentPickers(store_, this);
    controls_->addWidget(pickers_);
    // This stretch and the equal one after the status label share the free space, which centres
    // the message in it.
    row->addStretch(1);
    status_ = new ElidedLabel(this);
    status_->setFont(Theme::font(13, QFont::Medium));
    // paintEvent() draws with the WindowText role, so that is the one to change.
    QPalette red = status_->palette();
    red.setColor(QPalette::WindowText, Theme::red());
    status_->setPalette(red);
    row->addWidget(status_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    arrows_ = new ArrowsHint(watcher, this);
    row->addWidget(arrows_, 0, Qt::AlignVCenter);
    shift_ = new ShiftHint(watcher, this);
    row->addWidget(shift_, 0, Qt::AlignVCenter);
    name_ = new QLabel(this);
    name_->setFont(Theme::font(13, QFont::Medium));
    row->addWidget(name_, 0, Qt::AlignVCenter);
    pitch_ = new QLabel(this);
    QPalette secondary = pitch_->palette();
    secondary.setColor(QPalette::WindowText, Theme::secondary());
    pitch_->setPalette(secondary);
    row->addWidget(pitch_, 0, Qt::AlignVCenter);
    // As high as the tallest thing it can show, whatever it shows now, so
    // that the pages below do not jump when a picker, a message or a hint
    // comes and goes.
    int tallest = 0;
    // The size hints are read after the fonts are set, since the label heights depend on them.
    for (const QWidget* item :
         std::initializer_list<const QWidget*>{pickers_, status_, arrows_, shift_, name_, pitch_})
        tallest = std::max(tallest, item->sizeHint().height());
    // The fixed height has to include the layout's margins: a tallest item of 30 gives 30 + 8 + 8
    // = 46.
    setFixedHeight(tallest + row->contentsMargins().top() + row->contentsMargins().bottom());
    // The callback holds a bare `this`, so the subscription is kept as a member and must not
    // outlive the row.
    subscription_ = store_->subscribe(
        {DocumentField::warning, InputField::tool, InputField::selection, InputField::rectNotes,
         InputField::selectedMeasures, InputField::inputOrnament, DocumentField::score},
        Delivery::immediate, [this] { refresh(); });
    refresh();
}

void EmbellishmentRow::refresh() {
    const std::optional<std::string>& warning = store_->warning();
    // Without a warning the text is emptied as well as hidden, so status() does not report an old
    // message.
    status_->setText(warning ? QString::fromStdString(Translations::translate(*warning)) : QString());
    status_->setVisible(warning.has_value());
    arrows_->setVisible(KeyHints::showsArrows(*store_));
    shift_->setVisible(KeyHints::showsShift(*store_));
    const std::string& language = Translations::language();
    const std::optional<std::string> name = EmbellishmentChoices::name(*store_, language);
    name_->setText(QString::fromStdString(name.value_or("")));
    name_->setVisible(name.has_value());
    const std::optional<std::string> pitch = EmbellishmentChoices::pitch(*store_, language);
    pitch_->setText(QString::fromStdString(pitch.value_or("")));
    pitch_->setVisible(pitch.has_value());
}

}  // namespace skerrowin
