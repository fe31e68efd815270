/*
 * Builds the rows of the playback window and ties them both ways to a store. Control runs in a
 * circle: a user's action writes one setting or presses a transport button, the store reports the
 * changed field at once, and refresh() copies the store's state back into the widgets. The write
 * handlers hang on signals that Qt sends for user actions and not for programmatic changes, so a
 * refresh does not feed back into the store. The make functions must all have run before the first
 * refresh(), which dereferences the widgets they create. PlaybackHost swaps such a view for a
 * placeholder as stores come and go.
 */
#include "ui/document/PlaybackView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

#include "model/Translations.h"
#include "store/PlaybackSettings.h"
#include "store/ScoreStore.h"
#include "ui/common/Theme.h"

namespace skerrowin {

namespace {

using PlaybackRules::Transport;

constexpr int contentWidth = 380;
constexpr int padding = 20;

QString translated(const char* italian) { return QString::fromStdString(Translations::translate(italian)); }

// Installs the layout on `owner`, which then owns it. Zero margins leave the outer spacing to the
// enclosing column.
QHBoxLayout* row(QWidget* owner, int spacing) {
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

template <typename Control>
Control* unfocused(Control* control) {
    control->setFocusPolicy(Qt::NoFocus);
    return control;
}

// The fixed width keeps the neighbouring slider's length steady while the text changes.
QLabel* fixedLabel(const QString& text, int width) {
    auto* label = new QLabel(text);
    label->setFixedWidth(width);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

}  // namespace

// The view shares ownership of the store, so the `*store_` used in the handlers stays valid as
// long as the view lives.
PlaybackView::PlaybackView(std::shared_ptr<ScoreStore> store, QWidget* parent)
    : QWidget(parent), store_(std::move(store)) {
    setFixedWidth(contentWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(14);
    column->addWidget(makeTransportRow(), 0, Qt::AlignHCenter);
    column->addWidget(makeTempoRow(), 0, Qt::AlignHCenter);
    column->addWidget(makeUnitChoice(), 0, Qt::AlignHCenter);
    column->addWidget(makeSoundRow(), 0, Qt::AlignHCenter);
    // Added without an alignment, unlike the rows above, so it spans the full width and its
    // trailing stretch keeps the label and menu at the left.
    column->addWidget(makeCountInRow());
    auto* volumes = new QWidget;
    auto* volumeColumn = new QVBoxLayout(volumes);
    volumeColumn->setContentsMargins(0, 0, 0, 0);
    volumeColumn->setSpacing(8);
    volumeColumn->addWidget(makeVolumeRow("Volume brano", songVolume_, &PlaybackSettings::songVolume));
    volumeColumn->addWidget(makeVolumeRow("Volume metronomo", clickVolume_, &PlaybackSettings::clickVolume));
    column->addWidget(volumes);
    // What refresh() shows: the tune's time signature and whether there is
    // one, the settings and the transport state. The sounding note, marked
    // every 33 ms while playing, changes none of it.
    subscription_ = store_->subscribe(
        {DocumentField::score, DocumentField::hasScore, PlaybackField::tempo,
         PlaybackField::tempoInSubdivisions, PlaybackField::dronesOn, PlaybackField::introRolls,
         PlaybackField::metronomeOn, PlaybackField::countInMeasures, PlaybackField::clickSound,
         PlaybackField::songVolume, PlaybackField::clickVolume, PlaybackField::isPlaying,
         PlaybackField::isPaused},
        Delivery::immediate, [this] { refresh(); });
    // Fills the new widgets with the current state; the subscription above serves the changes
    // after that.
    refresh();
}

QWidget* PlaybackView::makeTransportRow() {
    auto* owner = new QWidget;
    QHBoxLayout* layout = row(owner, 10);
    for (Transport button : PlaybackRules::transports) {
        // Only play gets a colour of its own; the other buttons are given an invalid QColor.
        const QColor colour = button == Transport::play ? Theme::red() : QColor();
        auto* control = new TransportButton(PlaybackRules::symbol(button), colour);
        control->setAccessibleName(PlaybackRules::accessibleName(button));
        connect(control, &QAbstractButton::clicked, this,
                [this, button] { PlaybackRules::press(button, *store_); });
        // The enum value is the array index, as transport() expects: backToStart is 0 and pause is
        // 3. A new button must therefore keep the enumerators running from 0 without gaps and be
        // listed in `transports`.
        transports_[static_cast<std::size_t>(button)] = control;
        layout->addWidget(control);
    }
    return owner;
}

QWidget* PlaybackView::makeTempoRow() {
    auto* owner = new QWidget;
    QHBoxLayout* layout = row(owner, 8);
    auto* symbol = new QWidget;
    QHBoxLayout* symbolLayout = row(symbol, 2);
    beat_ = new BeatSymbolView;
    symbolLayout->addWidget(beat_);
    auto* equals = new QLabel(QStringLiteral("="));
    equals->setFont(Theme::font(20));
    symbolLayout->addWidget(equals);
    layout->addWidget(symbol);
    // No range is set here because it depends on the factor; refresh() sets it. The handler below
    // reads sliderPosition() and not value(), since Qt emits actionTriggered after the position
    // has moved but before the value follows. With factor 3 a handle at 300 is stored as 100 beats
    // per minute.
    tempo_ = unfocused(new QSlider(Qt::Horizontal));
    tempo_->setSingleStep(1);
    tempo_->setPageStep(10);
    // Only what the user does is written: a refresh never reaches the store.
    connect(tempo_, &QAbstractSlider::actionTriggered, this,
            [this] { store_->playback.tempo = PlaybackRules::stored(tempo_->sliderPosition(), factor()); });
    layout->addWidget(tempo_, 1);
    tempoLabel_ = fixedLabel({}, 36);
    QFont digits = Theme::body();
    // The style hint lets Qt choose another monospaced font where the named family is not
    // installed.
    digits.setStyleHint(QFont::Monospace);
    digits.setFamily(QStringLiteral("DejaVu Sans Mono"));
    tempoLabel_->setFont(digits);
    layout->addWidget(tempoLabel_);
    // The column centres this row, which would otherwise shrink it to its size hint; the fixed 380
    // - 2 * 20 = 340 gives the slider the whole inner width.
    owner->setFixedWidth(contentWidth - 2 * padding);
    return owner;
}

QWidget* PlaybackView::makeUnitChoice() {
    auto* owner = new QWidget;
    QHBoxLayout* layout = row(owner, 0);
    beatUnits_ = unfocused(new QPushButton(translated("Unità di tempo")));
    subdivisionUnits_ = unfocused(new QPushButton(translated("Unità di suddivisione")));
    for (QPushButton* button : {beatUnits_, subdivisionUnits_}) {
        button->setCheckable(true);
        layout->addWidget(button);
    }
    // The buttons write the two values of one flag, and the refresh that follows sets the checked
    // state of both from it.
    connect(beatUnits_, &QPushButton::clicked, this,
            [this] { store_->playback.tempoInSubdivisions = false; });
    connect(subdivisionUnits_, &QPushButton::clicked, this,
            [this] { store_->playback.tempoInSubdivisions = true; });
    return owner;
}

QWidget* PlaybackView::makeSoundRow() {
    auto* owner = new QWidget;
    QHBoxLayout* layout = row(owner, 24);
    layout->setAlignment(Qt::AlignTop);
    auto* switches = new QWidget;
    auto* switchColumn = new QVBoxLayout(switches);
    switchColumn->setContentsMargins(0, 0, 0, 0);
    switchColumn->setSpacing(6);
    drones_ = unfocused(new QCheckBox(translated("Bordoni")));
    introRolls_ = unfocused(new QCheckBox(translated("Intro rolls")));
    introRolls_->setToolTip(translated(
        "Due battute in 4/4 prima del brano: la prima solo click, nella seconda i bordoni (primi due "
        "tempi) e la nota E (altri due). Richiede i bordoni; azzera le battute di metronomo fuori."));
    switchColumn->addWidget(drones_);
    switchColumn->addWidget(introRolls_);
    layout->addWidget(switches, 0, Qt::AlignTop);
    metronome_ = unfocused(new QCheckBox(translated("Metronomo")));
    layout->addWidget(metronome_, 0, Qt::AlignTop);
    clickSound_ = unfocused(new QComboBox);
    clickSound_->setFixedWidth(110);
    clickSound_->setToolTip(translated("Suono del metronomo"));
    for (ClickSound sound : PlaybackRules::clickSounds)
        clickSound_->addItem(PlaybackRules::clickSoundName(sound));
    layout->addWidget(clickSound_, 0, Qt::AlignTop);
    // clicked, unlike toggled, is not emitted by setChecked(), which is why refresh() can set the
    // check boxes without blocking their signals.
    connect(drones_, &QCheckBox::clicked, this, [this](bool on) { store_->playback.dronesOn = on; });
    connect(introRolls_, &QCheckBox::clicked, this, [this](bool on) { store_->playback.introRolls = on; });
    connect(metronome_, &QCheckBox::clicked, this, [this](bool on) { store_->playback.metronomeOn = on; });
    // activated reports the user's choice, not setCurrentIndex(). The bounds test guards the array
    // access, as a combo box index can be -1.
    connect(clickSound_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(PlaybackRules::clickSounds.size()))
            store_->playback.clickSound = PlaybackRules::clickSounds[static_cast<std::size_t>(index)];
    });
    return owner;
}

QWidget* PlaybackView::makeCountInRow() {
    auto* owner = new QWidget;
    QHBoxLayout* layout = row(owner, 8);
    auto* label = new QLabel(translated("Battute di metronomo fuori"));
    label->setMinimumWidth(170);
    layout->addWidget(label);
    countIn_ = unfocused(new QComboBox);
    countIn_->setFixedWidth(90);
    countIn_->setToolTip(
        translated("Misure di solo metronomo prima dell'inizio del brano (con il metronomo acceso)"));
    // Filled from 0 upwards so that the menu index is the number of measures itself; the handler
    // and refresh() both rely on this.
    for (int n = 0; n <= PlaybackRules::maxCountIn; ++n) countIn_->addItem(PlaybackRules::countInLabel(n));
    connect(countIn_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index <= PlaybackRules::maxCountIn) store_->playback.countInMeasures = index;
    });
    layout->addWidget(countIn_);
    layout->addStretch(1);
    return owner;
}

// One row serves both volumes: `slider` is the member to fill in, and `field` picks the setting
// its handler writes.
QWidget* PlaybackView::makeVolumeRow(const char* italian, QSlider*& slider,
                                     Published<double> PlaybackSettings::*field) {
    auto* owner = new QWidget;
    QHBoxLayout* layout = row(owner, 8);
    layout->addWidget(fixedLabel(translated(italian), 130));
    slider = unfocused(new QSlider(Qt::Horizontal));
    slider->setRange(0, volumeSteps);
    QSlider* control = slider;
    connect(control, &QAbstractSlider::actionTriggered, this, [this, control, field] {
        // Maps the 0 to 1000 steps onto 0 to 1, so position 750 is stored as 0.75. The position is
        // read for the same reason as in the tempo row.
        store_->playback.*field = static_cast<double>(control->sliderPosition()) / volumeSteps;
    });
    layout->addWidget(slider, 1);
    return owner;
}

// Worked out afresh from the score and the unit setting on each call, so a new time signature or
// unit takes effect at the next refresh without any cached value to update.
int PlaybackView::factor() const {
    const Score& score = store_->score();
    return PlaybackRules::factor(score.timeNumerator, score.timeDenominator,
                                 store_->playback.tempoInSubdivisions());
}

// Copies the whole state on any reported change instead of tracking which field it was. It runs
// inside the store's notification, often while a widget's own handler is still writing, so it must
// not write to the store.
void PlaybackView::refresh() {
    const ScoreStore& store = *store_;
    const Score& score = store.score();
    // Disabling the view disables its children too, whatever their own flags say; the setEnabled()
    // calls below count only while the view itself is enabled.
    setEnabled(PlaybackRules::controlsEnabled(store));
    for (Transport button : PlaybackRules::transports) {
        TransportButton& control = transport(button);
        control.setEnabled(PlaybackRules::enabled(button, store));
        control.setToolTip(PlaybackRules::help(button, store));
    }
    beat_->setSymbol(PlaybackRules::beatSymbol(score.timeNumerator, score.timeDenominator,
                                               store.playback.tempoInSubdivisions()));
    // In 6/8 with subdivision units the factor is 3, so the slider runs from 120 to 600. A stored
    // tempo of 250 is shown as 750: the handle stands at 600, the label says 750 and the store
    // keeps 250.
    const PlaybackRules::TempoRange range = PlaybackRules::range(factor());
    const double shown = PlaybackRules::shown(store.playback.tempo(), factor());
    {
        // Keeps valueChanged and rangeChanged from reaching listeners while the slider is only
        // catching up with the store.
        const QSignalBlocker blocker(tempo_);
        // The range goes first because setValue() holds the value inside the current one: with the
        // old 40 to 200 still in force, 300 would end up as 200.
        tempo_->setRange(range.lower, range.upper);
        tempo_->setValue(PlaybackRules::sliderPosition(shown, range));
    }
    tempoLabel_->setText(PlaybackRules::tempoLabel(shown));
    // Both buttons are set from the same flag, so exactly one is checked afterwards.
    beatUnits_->setChecked(!store.playback.tempoInSubdivisions());
    subdivisionUnits_->setChecked(store.playback.tempoInSubdivisions());
    drones_->setChecked(store.playback.dronesOn());
    introRolls_->setChecked(store.playback.introRolls());
    introRolls_->setEnabled(PlaybackRules::introRollsEnabled(store));
    metronome_->setChecked(store.playback.metronomeOn());
    // This blocker and the one for the count-in stay in force until the function returns.
    const QSignalBlocker soundBlocker(clickSound_);
    // The raw value serves as the menu index, so `clickSounds` must list the sounds in the order
    // of their raw values, starting at 0.
    clickSound_->setCurrentIndex(ClickSounds::rawValue(store.playback.clickSound()));
    const QSignalBlocker countBlocker(countIn_);
    const std::int64_t countIn = store.playback.countInMeasures();
    // A stored count outside 0 to 4 has no menu entry; index -1 leaves the menu without a
    // selection and the stored number as it is.
    countIn_->setCurrentIndex(countIn >= 0 && countIn <= PlaybackRules::maxCountIn ? static_cast<int>(countIn)
                                                                                   : -1);
    for (auto [slider, value] : {std::pair{songVolume_, store.playback.songVolume()},
                                 {clickVolume_, store.playback.clickVolume()}}) {
        const QSignalBlocker blocker(slider);
        // Values that are not finite are caught first, because clamp passes NaN through and lround
        // has no meaningful result for it. A volume of 1.3 puts the handle at 1000, 0.7504 at 750,
        // and neither is written back.
        const double clamped = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
        slider->setValue(static_cast<int>(std::lround(clamped * volumeSteps)));
    }
}

PlaybackHost::PlaybackHost(QWidget* parent) : QWidget(parent) {
    // The placeholder stays in this layout for good; setStore() hides it and adds the controls
    // beside it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    placeholder_ = new QLabel(translated("Nessun documento attivo"));
    placeholder_->setContentsMargins(padding, padding, padding, padding);
    placeholder_->setAlignment(Qt::AlignCenter);
    QPalette secondary = placeholder_->palette();
    secondary.setColor(QPalette::WindowText, Theme::secondary());
    placeholder_->setPalette(secondary);
    layout->addWidget(placeholder_);
}

// Setting the same store again keeps the existing controls. A null store leaves only the
// placeholder.
void PlaybackHost::setStore(std::shared_ptr<ScoreStore> store) {
    if (store == store_) return;
    store_ = std::move(store);
    // Deleted at once rather than later, which also takes it out of the layout and ends its
    // subscription before the new view is built. The old view holds its own reference to the
    // previous store, so replacing store_ first does not pull the store from under it.
    delete view_;
    // Cleared before the early return below, so that view() does not hand out a deleted widget
    // when there is no new store.
    view_ = nullptr;
    placeholder_->setVisible(!store_);
    if (!store_) return;
    // Created without a parent; addWidget() gives it to this host.
    view_ = new PlaybackView(store_);
    layout()->addWidget(view_);
}

void PlaybackHost::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // store_ is null when the host hides while showing the placeholder.
    if (store_ && store_->playback.isPaused()) store_->stop();
}

}  // namespace skerrowin
