/*
 * Turns the watcher's record of held keys into text colours. Each hint subscribes in its
 * constructor, and the callback runs refresh, which reads the watcher's state afresh and recolours
 * the labels through one helper. The refresh at the end of each constructor covers a key that is
 * already down when the hint is built. Whether the row shows a hint at all is decided apart from
 * this, from the tool and selection in the store.
 */
#include "ui/document/KeyHints.h"

#include <QHBoxLayout>

#include "model/Translations.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"
#include "ui/common/Theme.h"

namespace skerrowin {

namespace {

QString translated(std::string_view italian) {
    return QString::fromStdString(Translations::translate(italian));
}

// Changes a copy of the label's palette and sets it back; only WindowText, the role QLabel draws
// its text in, is replaced.
void paint(QLabel& label, bool held) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, KeyHints::colour(held));
    label.setPalette(palette);
}

}  // namespace

namespace KeyHints {

const std::array<Arrow, 4> arrows{{
    {"↑", Qt::Key_Up},
    {"↓", Qt::Key_Down},
    {"←", Qt::Key_Left},
    {"→", Qt::Key_Right},
}};

QColor colour(bool held) { return held ? Theme::red() : Theme::secondary(); }

bool showsArrows(const ScoreStore& store) {
    return store.input.tool() == Tool::note && store.input.selection().has_value();
}

// Selected measures do not count under the note tool, nor a selected note under the select tool;
// with another tool the answer is false.
bool showsShift(const ScoreStore& store) {
    if (store.input.tool() == Tool::note)
        return store.input.selection().has_value() || !store.input.rectNotes().empty();
    return store.input.tool() == Tool::select && !store.input.selectedMeasures().empty();
}

}  // namespace KeyHints

ShiftHint::ShiftHint(ShiftWatcher& watcher, QWidget* parent) : QLabel(parent), watcher_(watcher) {
    // Not in the translation table: the same in every language.
    setText(QStringLiteral("+ ⇧"));
    setFont(Theme::font(15, QFont::DemiBold));
    setContentsMargins(6, 0, 6, 0);
    setToolTip(translated("Tieni premuto Maiusc e clicca per continuare la selezione"));
    subscription_ = watcher_.subscribe([this] { refresh(); });
    refresh();
}

void ShiftHint::refresh() { paint(*this, watcher_.down()); }

ArrowsHint::ArrowsHint(ShiftWatcher& watcher, QWidget* parent) : QWidget(parent), watcher_(watcher) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    // glyphs_ and arrows share one index, which refresh relies on. The labels must exist before
    // the first refresh, since it dereferences each of them.
    for (std::size_t i = 0; i < KeyHints::arrows.size(); ++i) {
        glyphs_[i] = new QLabel(QString::fromUtf8(KeyHints::arrows[i].glyph), this);
        glyphs_[i]->setFont(Theme::font(15, QFont::DemiBold));
        row->addWidget(glyphs_[i], 0, Qt::AlignVCenter);
    }
    setToolTip(translated(
        "Frecce su/giù: cambiano l'altezza della nota; destra/sinistra: spostano la selezione. Con "
        "Maiusc, destra/sinistra spostano di poco la nota"));
    subscription_ = watcher_.subscribe([this] { refresh(); });
    refresh();
}

void ArrowsHint::refresh() {
    for (std::size_t i = 0; i < KeyHints::arrows.size(); ++i)
        paint(*glyphs_[i], watcher_.arrows().count(KeyHints::arrows[i].key) > 0);
}

}  // namespace skerrowin
