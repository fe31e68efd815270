// The playback window and the keyboard palette as the application fills
// them: both follow the application's active store.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSlider>

#include "store/PlaybackSettings.h"
#include "tests/store/StoreTestAccess.h"
#include "tests/ui/dialogs/DialogFixtures.h"
#include "ui/document/KeyboardPalette.h"
#include "ui/document/PlaybackView.h"

namespace skerrowin::app_test {
namespace {

// Makes a tune of two measures in numerator/8. The time signature is set on a copy of the score,
// which then replaces the store's own through the test access.
std::shared_ptr<ScoreStore> tune(AppModel& app, std::int64_t numerator) {
    std::shared_ptr<ScoreStore> store = app.makeStore();
    NewTuneSetup setup;
    setup.tune = TuneTemplate::custom;
    setup.measures = 2;
    store->startNewScore(setup);
    Score score = store->score();
    score.timeNumerator = numerator;
    score.timeDenominator = 8;
    StoreTestAccess::setScore(*store, std::move(score));
    return store;
}

TEST(ActiveStoreWindows, PlaybackWindowShowsTheActiveStoreOrSaysThereIsNone) {
    SingleWindowFixture w;
    auto* host = w.windows().open(Scene::playback).findChild<PlaybackHost*>();
    ASSERT_NE(host, nullptr);
    // Without an active store the host has no playback view at all, only its placeholder text.
    EXPECT_EQ(host->view(), nullptr);
    EXPECT_EQ(host->placeholder().text(), QStringLiteral("Nessun documento attivo"));

    const std::shared_ptr<ScoreStore> simple = tune(*w.f.app, 3);
    const std::shared_ptr<ScoreStore> compound = tune(*w.f.app, 6);
    // Both stores get the same setting, so the different slider limits below, 400 for 3/8 and 600
    // for 6/8, can come only from the time signature.
    compound->playback.tempoInSubdivisions = true;
    simple->playback.tempoInSubdivisions = true;
    w.f.app->setActiveStore(simple);
    ASSERT_NE(host->view(), nullptr);
    EXPECT_EQ(host->view()->tempoSlider().maximum(), 400);
    w.f.app->setActiveStore(compound);
    EXPECT_EQ(host->view()->tempoSlider().maximum(), 600);
    w.f.app->setActiveStore(nullptr);
    // The view goes away with the store, so it is fetched from the host each time and never kept
    // in a variable.
    EXPECT_EQ(host->view(), nullptr);

    // A window made again after closing follows the store active by then.
    w.windows().dismiss(Scene::playback);
    w.settle();
    w.f.app->setActiveStore(simple);
    // The earlier host belonged to the dismissed window, so the pointer must be looked up again
    // before use.
    host = w.windows().open(Scene::playback).findChild<PlaybackHost*>();
    ASSERT_NE(host->view(), nullptr);
    EXPECT_EQ(host->view()->tempoSlider().maximum(), 400);
}

TEST(ActiveStoreWindows, KeyboardPaletteShowsTheActiveStoresInput) {
    SingleWindowFixture w;
    auto* palette = w.windows().open(Scene::keys).findChild<KeyboardPalette*>();
    ASSERT_NE(palette, nullptr);
    EXPECT_FALSE(palette->cap('3')->isPressed());
    const std::shared_ptr<ScoreStore> store = tune(*w.f.app, 6);
    w.f.app->setActiveStore(store);
    // The test presses no key: the caps show the input state that the new store starts with, and
    // they were up while no store was active.
    EXPECT_TRUE(palette->cap('3')->isPressed());
    EXPECT_TRUE(palette->cap('n')->isPressed());
    // Neither opening the palette nor changing the store may make it the active window, since the
    // typing belongs to the document.
    EXPECT_FALSE(w.windows().window(Scene::keys)->isActiveWindow());
}

}  // namespace
}  // namespace skerrowin::app_test
