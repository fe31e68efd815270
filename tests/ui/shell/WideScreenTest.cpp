// The single windows on one wide screen, where there is room beside each
// other: one that would first open over a single window or a floating
// palette already open opens beside it instead.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "tests/ui/dialogs/DialogFixtures.h"
#include "tests/ui/shell/OffscreenScreens.h"
#include "ui/shell/FloatingPalettes.h"

namespace skerrowin::app_test {
namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new OffscreenScreens(
    R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080, "dpi": 96, "dpr": 1}]})"));

TEST(WideScreen, ASingleWindowFirstOpensBesideTheWindowsOpenBefore) {
    struct Case {
        const char* what;
        std::vector<Scene> before;
        Scene opened;
    };
    const std::vector<Case> cases{
        {"keys, then playback", {Scene::keys}, Scene::playback},
        {"keys, then the guide", {Scene::keys}, Scene::help},
        {"keys, then about", {Scene::keys}, Scene::about},
        {"keys and playback, then what's new", {Scene::keys, Scene::playback}, Scene::news},
    };
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SingleWindowFixture w;
        std::vector<QRect> frames;
        for (const Scene scene : c.before) frames.push_back(w.windows().open(scene).frameGeometry());
        const QRect frame = w.windows().open(c.opened).frameGeometry();
        EXPECT_TRUE(area.contains(frame));
        for (const QRect& other : frames) EXPECT_FALSE(frame.intersects(other));
    }
}

TEST(WideScreen, ASingleWindowFirstOpensBesideAFloatingPalette) {
    SingleWindowFixture w;
    FloatingPalettes palettes(*w.f.app);
    // Without a document window the palette stands centred on the screen.
    w.f.app->setValuesVisible(true);
    const QRect palette = palettes.window(PaletteKind::values)->frameGeometry();
    const QRect keys = w.windows().open(Scene::keys).frameGeometry();
    EXPECT_FALSE(keys.intersects(palette));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(keys));
}

}  // namespace
}  // namespace skerrowin::app_test
