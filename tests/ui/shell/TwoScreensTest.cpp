// The floating windows on a desktop of two screens side by side: they open
// on the active document window's screen and follow it to another one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/dialogs/DialogFixtures.h"

namespace skerrowin::app_test {
namespace {

// The offscreen platform given two screens before the application starts.
class TwoScreensEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        Translations::setLanguageSource([] { return LanguageInputs{"it", {}}; });
        QFile config(folder_.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly))
            config.write(R"({"screens": [
                {"name": "left", "x": 0, "y": 0, "width": 1000, "height": 800, "dpi": 96, "dpr": 1},
                {"name": "right", "x": 1000, "y": 0, "width": 1200, "height": 900, "dpi": 96, "dpr": 1}]})");
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
        static int argc = 1;
        static char name[] = "skerrowin-screen-tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    void TearDown() override { app_.reset(); }

private:
    QTemporaryDir folder_;
    std::unique_ptr<QApplication> app_;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new TwoScreensEnvironment);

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
    std::shared_ptr<ScoreStore> store = w.f.app->makeStore();
    QWidget document;
    document.setGeometry(1100, 50, 800, 600);
    document.show();
    ASSERT_EQ(document.screen(), right);
    WidgetLink link(document);
    const ShownDocuments::Showing showing = w.f.app->showDocument(store, link);
    w.f.app->setActiveStore(store);

    QWidget& playback = w.windows().open(Scene::playback);
    playback.move(100, 100);
    ASSERT_EQ(playback.screen(), left);
    // The move waits for the window to be shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return playback.screen() == right; }, 2000));
    EXPECT_EQ(playback.frameGeometry().topLeft(), QPoint(1100, 100));

    w.windows().follow(*left);
    EXPECT_EQ(playback.screen(), left);
    EXPECT_EQ(playback.frameGeometry().topLeft(), QPoint(100, 100));
}

}  // namespace
}  // namespace skerrowin::app_test
