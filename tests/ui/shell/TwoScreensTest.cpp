// The floating windows on a desktop of two screens side by side: they open
// on the active document window's screen and follow it to another one, the
// floating palettes with them.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "tests/ui/dialogs/DialogFixtures.h"
#include "tests/ui/shell/OffscreenScreens.h"
#include "ui/shell/FloatingPalettes.h"

namespace skerrowin::app_test {
namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new OffscreenScreens(R"({"screens": [
    {"name": "left", "x": 0, "y": 0, "width": 1000, "height": 800, "dpi": 96, "dpr": 1},
    {"name": "right", "x": 1000, "y": 0, "width": 1200, "height": 900, "dpi": 96, "dpr": 1}]})"));

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name) return screen;
    return nullptr;
}

TEST(TwoScreens, FloatingWindowsOpenOnTheActiveDocumentsScreenAndFollowIt) {
    QScreen* left = screenNamed(QStringLiteral("left"));
    QScreen* right = screenNamed(QStringLiteral("right"));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    SingleWindowFixture w;
    FloatingPalettes palettes(*w.f.app);
    std::shared_ptr<ScoreStore> store = w.f.app->makeStore();
    QWidget document;
    document.setGeometry(1100, 50, 800, 600);
    document.show();
    ASSERT_EQ(document.screen(), right);
    WidgetLink link(document);
    const ShownDocuments::Showing showing = w.f.app->showDocument(store, link);
    w.f.app->setActiveStore(store);

    // Centred on the document window's screen, not on the primary one.
    QWidget* playback = &w.windows().open(Scene::playback);
    const QRect area = right->availableGeometry();
    EXPECT_EQ(playback->pos(), area.topLeft() + QPoint((area.width() - playback->width()) / 2,
                                                       (area.height() - playback->height()) / 2));
    // Left on the other screen, it comes back to the document's at the same
    // place on it.
    playback->move(100, 100);
    ASSERT_EQ(playback->screen(), left);
    w.windows().dismiss(Scene::playback);
    w.settle();
    playback = &w.windows().open(Scene::playback);
    EXPECT_EQ(playback->screen(), right);
    EXPECT_EQ(playback->pos(), QPoint(1100, 100));

    // The palettes follow the document window with the auxiliary windows.
    w.f.app->setPaletteVisible(true);
    QWidget* tools = palettes.window(PaletteKind::tools);
    ASSERT_NE(tools, nullptr);
    const QPoint toolsPlace = document.frameGeometry().topLeft() + QPoint(24, 140);
    EXPECT_EQ(tools->pos(), toolsPlace);
    w.windows().follow(*left);
    EXPECT_EQ(playback->screen(), left);
    EXPECT_EQ(playback->pos(), QPoint(100, 100));
    EXPECT_EQ(tools->screen(), left);
    EXPECT_EQ(tools->pos(), toolsPlace - QPoint(1000, 0));
    // A hidden one stays where it is.
    w.f.app->setPaletteVisible(false);
    w.windows().follow(*right);
    EXPECT_EQ(playback->pos(), QPoint(1100, 100));
    EXPECT_EQ(tools->pos(), toolsPlace - QPoint(1000, 0));
}

TEST(TwoScreens, PalettesStandAtTheirOffsetsAndBesideThePaletteTheyWouldCover) {
    QScreen* right = screenNamed(QStringLiteral("right"));
    ASSERT_NE(right, nullptr);
    ShellFixture f;
    FloatingPalettes palettes(*f.app);
    QWidget document;
    document.setGeometry(right->availableGeometry());
    document.show();
    const QPoint corner = document.frameGeometry().topLeft();
    // With an active document the palettes show all their buttons.
    const std::shared_ptr<ScoreStore> store = f.tune();
    WidgetLink link(document);
    const ShownDocuments::Showing showing = f.app->showDocument(store, link);
    f.app->setActiveStore(store);
    f.app->setPaletteVisible(true);
    f.app->setValuesVisible(true);
    f.app->setBarlinesVisible(true);
    QWidget* tools = palettes.window(PaletteKind::tools);
    QWidget* values = palettes.window(PaletteKind::values);
    QWidget* barlines = palettes.window(PaletteKind::barlines);
    ASSERT_TRUE(tools != nullptr && values != nullptr && barlines != nullptr);
    EXPECT_EQ(tools->pos(), corner + QPoint(24, 140));
    EXPECT_EQ(values->pos(), corner + QPoint(24, 330));
    // Below the values palette there is no room left on the screen.
    EXPECT_EQ(barlines->pos(), corner + QPoint(24 + values->frameGeometry().width() + 8, 540));
    for (const QWidget* palette : {tools, values, barlines})
        EXPECT_TRUE(right->availableGeometry().contains(palette->frameGeometry()));
}

}  // namespace
}  // namespace skerrowin::app_test
