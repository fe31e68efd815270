// The playback window's content on the offscreen platform, with an output
// that records what the player asks of it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "playback/Player.h"
#include "store/InputState.h"
#include "store/PlaybackSettings.h"
#include "tests/ui/document/PlaybackFixtures.h"
#include "ui/common/Theme.h"
#include "ui/document/PlaybackView.h"

namespace skerrowin::ui_test {
namespace {

using PlaybackRules::Transport;

// Presses and releases the left button in the middle of the widget. A disabled button ignores
// this, which the tests of blocked controls rely on.
void click(QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }

// The playback window: its content shown in a top-level widget.
struct PlaybackWindow {
    // Declared before the host, because the host is created with this widget as its parent. The
    // parent also deletes it, so the pointer below owns nothing.
    QWidget window;
    PlaybackHost* host = new PlaybackHost(&window);

    explicit PlaybackWindow(std::shared_ptr<ScoreStore> store) {
        host->setStore(std::move(store));
        // The width of 380 is the one the sound row is measured against below.
        window.resize(380, 420);
        // Without this, isVisible() would be false for every child, whatever the host had decided.
        window.show();
    }
    // Valid only while the host has a store, since it has no view otherwise.
    PlaybackView& view() const { return *host->view(); }
};

// The host swaps between message and view in both directions: no store, a store, and no store
// again.
TEST(PlaybackViewTest, WithoutAnActiveDocumentOnlyTheMessageShows) {
    PlaybackWindow w(nullptr);
    EXPECT_EQ(w.host->view(), nullptr);
    EXPECT_TRUE(w.host->placeholder().isVisible());
    EXPECT_EQ(w.host->placeholder().text(), QStringLiteral("Nessun documento attivo"));

    PlaybackFixture f;
    w.host->setStore(f.store);
    ASSERT_NE(w.host->view(), nullptr);
    EXPECT_FALSE(w.host->placeholder().isVisible());
    w.host->setStore(nullptr);
    EXPECT_EQ(w.host->view(), nullptr);
    EXPECT_TRUE(w.host->placeholder().isVisible());
}

// Follows one playback through its four steps and compares three things after them: the store's
// flags, the output's log and the buttons. The buttons are read straight after a click, so the
// view has to follow the store without waiting for the event loop.
TEST(PlaybackViewTest, PlayPauseResumeAndStopReachTheStore) {
    PlaybackFixture f;
    PlaybackWindow w(f.store);
    PlaybackView& view = w.view();

    click(view.transport(Transport::play));
    EXPECT_TRUE(f.store->playback.isPlaying());
    EXPECT_TRUE(f.audio->running);
    EXPECT_FALSE(view.transport(Transport::play).isEnabled());
    EXPECT_TRUE(view.transport(Transport::pause).isEnabled());

    click(view.transport(Transport::pause));
    EXPECT_TRUE(f.store->playback.isPaused());
    EXPECT_FALSE(f.audio->running);
    EXPECT_TRUE(view.transport(Transport::play).isEnabled());
    EXPECT_EQ(view.transport(Transport::play).toolTip(), QStringLiteral("Riprendi"));

    click(view.transport(Transport::play));
    EXPECT_FALSE(f.store->playback.isPaused());
    EXPECT_TRUE(f.audio->running);
    // Play on a paused playback resumes the same output; a second start would lose the position.
    EXPECT_EQ(f.audio->resumes, 1);
    EXPECT_EQ(f.audio->starts, 1);

    click(view.transport(Transport::stop));
    EXPECT_FALSE(f.store->playback.isPlaying());
    EXPECT_FALSE(f.audio->running);
    EXPECT_FALSE(view.transport(Transport::stop).isEnabled());
}

// A start that fails leaves the store stopped and beeps once, and the buttons stay as they were
// before the click.
TEST(PlaybackViewTest, WithoutASoundDevicePlayBeepsAndTheWindowStaysStopped) {
    DocumentFixture f;
    f.fill(0, {Pitch::lowA, Pitch::b});
    PlaybackWindow w(f.store);
    PlaybackView& view = w.view();
    click(view.transport(Transport::play));
    EXPECT_FALSE(f.store->playback.isPlaying());
    EXPECT_EQ(f.beep->count(), 1);
    EXPECT_TRUE(view.transport(Transport::play).isEnabled());
    EXPECT_FALSE(view.transport(Transport::stop).isEnabled());
    EXPECT_FALSE(view.transport(Transport::pause).isEnabled());
    // Back to the start must not start anything from a stopped state either.
    click(view.transport(Transport::backToStart));
    EXPECT_FALSE(f.store->playback.isPlaying());
}

TEST(PlaybackViewTest, VolumesAndClickSoundReachTheRunningSynthesizer) {
    PlaybackFixture f;
    PlaybackWindow w(f.store);
    PlaybackView& view = w.view();
    click(view.transport(Transport::play));
    ASSERT_TRUE(f.store->playback.isPlaying());
    // Refers to the player's own state and not to a snapshot, so the values loaded below are the
    // ones in use after the controls have moved.
    const SynthState& synth = f.store->player().state();

    // A step triggered as an action counts as the user's, unlike a plain setValue().
    view.songVolume().triggerAction(QAbstractSlider::SliderPageStepSub);
    // Together with the action below this imitates dragging the handle: first the position, then
    // the move that reports it. Position 250 has to arrive as a volume of 0.25.
    view.clickVolume().setSliderPosition(250);
    view.clickVolume().triggerAction(QAbstractSlider::SliderMove);
    // QComboBox emits activated() just for a choice by the user, so setting the index would not
    // do; the signal is emitted by hand.
    emit view.clickSound().activated(3);
    click(view.metronome());

    // The volume starts at 1, so one page step down leaves 1 minus the step's share of the whole
    // slider.
    const double pageStep = static_cast<double>(view.songVolume().pageStep()) / PlaybackView::volumeSteps;
    EXPECT_DOUBLE_EQ(f.store->playback.songVolume(), 1 - pageStep);
    EXPECT_DOUBLE_EQ(synth.songVolume.load(), 1 - pageStep);
    EXPECT_DOUBLE_EQ(synth.clickVolume.load(), 0.25);
    EXPECT_EQ(synth.clickSound.load(), ClickSound::drum);
    EXPECT_TRUE(synth.clickOn.load());
    // None of these changes interrupts the playback.
    EXPECT_TRUE(f.store->playback.isPlaying());
}

TEST(PlaybackViewTest, AStoredTempoTheSliderCannotShowStaysUntilTheUserMovesIt) {
    PlaybackFixture f;
    // Above the slider's 200. Limiting the handle must not be taken for a change by the user, or
    // opening the window would already lower the tempo.
    f.store->playback.tempo = 250;
    PlaybackWindow w(f.store);
    PlaybackView& view = w.view();
    EXPECT_EQ(view.tempoSlider().value(), 200);
    EXPECT_EQ(view.tempoLabel().text(), QStringLiteral("250"));

    // Refreshes from other settings write nothing back.
    click(view.drones());
    // In 4/4 the factor is now 2: the slider ends at 400, and the label shows 250 * 2 = 500.
    click(view.subdivisionUnits());
    EXPECT_EQ(view.tempoSlider().value(), 400);
    EXPECT_EQ(view.tempoLabel().text(), QStringLiteral("500"));
    click(view.beatUnits());
    EXPECT_DOUBLE_EQ(f.store->playback.tempo(), 250);

    // The step counts from where the handle stands, not from the stored tempo: 200 - 1 = 199
    // replaces the 250.
    view.tempoSlider().triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_DOUBLE_EQ(f.store->playback.tempo(), 199);
    EXPECT_EQ(view.tempoLabel().text(), QStringLiteral("199"));
}

// The sounding note is marked every 33 ms while playing; none of the
// controls shows it, so it refreshes none (a control's stale text tells).
TEST(PlaybackViewTest, OnlyTheFieldsShownRefreshTheControls) {
    PlaybackFixture f;
    PlaybackWindow w(f.store);
    PlaybackView& view = w.view();
    // Any refresh rewrites this label, so the false text lasts exactly as long as no refresh has
    // run.
    view.tempoLabel().setText(QStringLiteral("stale"));
    f.store->playback.playingNote = f.noteID(0, 1);
    f.store->input.selection = f.noteID(0, 0);
    EXPECT_EQ(view.tempoLabel().text(), QStringLiteral("stale"));
    // This field is shown, and its change refreshes the other controls too: the label is back at
    // the tempo of 80.
    f.store->playback.metronomeOn = true;
    EXPECT_EQ(view.tempoLabel().text(), QStringLiteral("80"));
    EXPECT_TRUE(view.metronome().isChecked());
}

TEST(PlaybackViewTest, CompoundSubdivisionsShowAndStoreThirdsOfTheBeat) {
    // 6/8 has two beats of three eighths, so the units differ by a factor of 3.
    PlaybackFixture f(6, 8);
    PlaybackWindow w(f.store);
    PlaybackView& view = w.view();
    EXPECT_EQ(view.beatSymbol().symbol(), (PlaybackRules::BeatSymbol{PlaybackRules::quarterNote, true}));
    EXPECT_EQ(view.tempoSlider().minimum(), 40);
    EXPECT_EQ(view.tempoSlider().maximum(), 200);

    click(view.subdivisionUnits());
    EXPECT_TRUE(f.store->playback.tempoInSubdivisions());
    EXPECT_TRUE(view.subdivisionUnits().isChecked());
    EXPECT_FALSE(view.beatUnits().isChecked());
    EXPECT_EQ(view.beatSymbol().symbol(), (PlaybackRules::BeatSymbol{PlaybackRules::eighthNote, false}));
    EXPECT_EQ(view.tempoSlider().minimum(), 120);
    EXPECT_EQ(view.tempoSlider().maximum(), 600);
    EXPECT_EQ(view.tempoSlider().value(), 240);
    // Changing the units changes just what is shown: 240 eighths are still 80 beats.
    EXPECT_DOUBLE_EQ(f.store->playback.tempo(), 80);

    view.tempoSlider().triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // One step is one eighth, a third of a beat. The stored tempo keeps the fraction, so that 241
    // comes back as 241.
    EXPECT_DOUBLE_EQ(f.store->playback.tempo(), 241.0 / 3);
    EXPECT_EQ(view.tempoLabel().text(), QStringLiteral("241"));
}

// The store decides which settings exclude each other, and the view has to show the result on
// controls that were not clicked. Drones off ends the intro rolls; a count-in turns the metronome
// on and the rolls off; the rolls in turn clear the count-in.
TEST(PlaybackViewTest, SwitchesShowTheStoresInterlocks) {
    PlaybackFixture f;
    PlaybackWindow w(f.store);
    PlaybackView& view = w.view();

    click(view.introRolls());
    EXPECT_TRUE(f.store->playback.introRolls());
    click(view.drones());
    EXPECT_FALSE(f.store->playback.introRolls());
    EXPECT_FALSE(view.introRolls().isChecked());
    EXPECT_FALSE(view.introRolls().isEnabled());

    // The drones have to come back first, as the rolls' switch is disabled without them and would
    // ignore the click.
    click(view.drones());
    click(view.introRolls());
    // The index in the list is the number of measures, with none at 0.
    emit view.countIn().activated(2);
    EXPECT_EQ(f.store->playback.countInMeasures(), 2);
    EXPECT_TRUE(view.metronome().isChecked());
    EXPECT_FALSE(view.introRolls().isChecked());
    EXPECT_EQ(view.countIn().currentText(), QStringLiteral("2"));

    click(view.introRolls());
    EXPECT_EQ(view.countIn().currentText(), QStringLiteral("Nessuna"));
}

TEST(PlaybackViewTest, WithoutATuneEveryControlIsDisabled) {
    PlaybackFixture f;
    // Discarded before the window opens, so the view starts out disabled.
    f.store->discardScore();
    PlaybackWindow w(f.store);
    PlaybackView& view = w.view();
    // The whole view is disabled, which in Qt disables its children too, so neither click below
    // reaches a button.
    EXPECT_FALSE(view.isEnabled());
    click(view.transport(Transport::backToStart));
    click(view.transport(Transport::play));
    EXPECT_FALSE(f.store->playback.isPlaying());
    EXPECT_EQ(f.audio->starts, 0);
}

// A sounding playback goes on without its window, but a paused one is stopped when the window
// closes. The two blocks share one store: the second window meets the playback the first has
// started.
TEST(PlaybackViewTest, ClosingTheWindowStopsAPausedPlaybackOnly) {
    PlaybackFixture f;
    {
        PlaybackWindow w(f.store);
        click(w.view().transport(Transport::play));
        w.window.close();
    }
    EXPECT_TRUE(f.store->playback.isPlaying());
    {
        PlaybackWindow w(f.store);
        // The new window offers pause at once, because it takes its state from the store.
        click(w.view().transport(Transport::pause));
        w.window.close();
    }
    EXPECT_FALSE(f.store->playback.isPlaying());
    EXPECT_FALSE(f.store->playback.isPaused());
}

TEST(PlaybackViewTest, AnotherActiveStoreLeavesThePreviousPlaybackAlone) {
    PlaybackFixture first;
    PlaybackFixture second(6, 8);
    // Makes the second store's slider differ from the first's: 80 beats of 6/8 are 240 eighths,
    // where the first shows 80.
    second.store->playback.tempoInSubdivisions = true;
    PlaybackWindow w(first.store);
    click(w.view().transport(Transport::play));

    // The view is asked for again after this call rather than kept in a reference, as changing the
    // store can remove it.
    w.host->setStore(second.store);
    EXPECT_EQ(w.view().tempoSlider().value(), 240);
    // Play is free for the second store, which is stopped, even though the first one still sounds.
    EXPECT_TRUE(w.view().transport(Transport::play).isEnabled());
    EXPECT_TRUE(first.store->playback.isPlaying());
}

TEST(PlaybackViewTest, NoControlTakesTheKeyboard) {
    PlaybackFixture f;
    PlaybackWindow w(f.store);
    // The search goes through all levels of children, so a control added later in a nested row is
    // checked as well.
    for (QWidget* child : w.window.findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(child) != nullptr ||
            qobject_cast<QAbstractSlider*>(child) != nullptr || qobject_cast<QComboBox*>(child) != nullptr) {
            // With NoFocus neither a click nor the tab key gives a control the keyboard. The class
            // name tells which kind of control failed.
            EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->metaObject()->className();
        }
    }
}

TEST(PlaybackViewTest, TheSoundRowsItemsStandTwentyFourApart) {
    PlaybackFixture f;
    PlaybackWindow w(f.store);
    PlaybackView& view = w.view();
    // The column of the two switches, the metronome switch, its sound.
    const QWidget& switches = *view.drones().parentWidget();
    // Positions are relative to the parent, so the distances below mean something only if all
    // three items share the same row.
    ASSERT_EQ(view.introRolls().parentWidget(), &switches);
    const QWidget* row = switches.parentWidget();
    ASSERT_EQ(view.metronome().parentWidget(), row);
    ASSERT_EQ(view.clickSound().parentWidget(), row);
    // QRect::right() is the last pixel inside, one less than left plus width, hence the - 1. With
    // an item at 20 that is 100 wide, right() is 119, and a neighbour at 144 stands 24 apart.
    EXPECT_EQ(view.metronome().x() - switches.geometry().right() - 1, 24);
    EXPECT_EQ(view.clickSound().x() - view.metronome().geometry().right() - 1, 24);
    // All of it inside the window's 380.
    EXPECT_LE(row->mapTo(&view, QPoint(row->width(), 0)).x(), 380 - 20);
    EXPECT_EQ(view.metronome().y(), switches.y()) << "aligned at the top";
}

TEST(PlaybackViewTest, TransportButtonsKeepTheirPlates) {
    PlaybackFixture f;
    PlaybackWindow w(f.store);
    TransportButton& back = w.view().transport(Transport::backToStart);
    TransportButton& stop = w.view().transport(Transport::stop);
    ASSERT_TRUE(back.isEnabled());
    ASSERT_FALSE(stop.isEnabled());
    EXPECT_EQ(back.size(), QSize(50, 40));
    // Beside the symbol: the label colour at 10 % (22 % while pressed) over
    // the window; the whole at 35 % while disabled; the corners rounded.
    const QColor window = back.palette().color(QPalette::Window);
    // Only the red channel is compared, which suffices to tell how strongly the label colour
    // covers the window.
    const QColor label = Theme::label();
    // Renders the button into an image and reads one pixel, so each call sees the current state,
    // pressed or not.
    const auto at = [](QWidget& button, QPoint p) { return button.grab().toImage().pixelColor(p); };
    // Mixes from the window to the label colour. For a window red of 240 and a label red of 0, 0.1
    // gives 216 and the disabled 0.035 gives 231.6; the tolerance of 2 absorbs the rounding to
    // whole colour values.
    const auto expected = [&](double alpha) { return window.red() + (label.red() - window.red()) * alpha; };
    // Near the left edge at half the height of 40, clear of both the symbol and the rounded
    // corners.
    const QPoint side(4, 20);
    EXPECT_NEAR(at(back, side).red(), expected(0.1), 2);
    EXPECT_NEAR(at(stop, side).red(), expected(0.1 * 0.35), 2);
    // Shows the pressed look without a click, so the store is not touched.
    back.setDown(true);
    EXPECT_NEAR(at(back, side).red(), expected(0.22), 2);
    // The corner pixel lies outside the rounding and has to show the bare window even while
    // pressed.
    EXPECT_EQ(at(back, QPoint(0, 0)).rgb(), window.rgb());
}

}  // namespace
}  // namespace skerrowin::ui_test
