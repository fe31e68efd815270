// The single windows, by identity.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include "tests/app/ShellFakes.h"

namespace skerrowin::app_test {
namespace {

// Runs the window registry of a ShellFixture against real widgets. The first test opens each
// listed scene twice and compares the widget with a table row, while the others dismiss scenes and
// check what is left. Each test builds its own fixture, so no window carries over. Shown state is
// read through the application model as well as from the widgets, which ties the registry's work
// to the model's flags.
TEST(WindowRegistry, MakesEachSceneOnceWithItsIdentifierTitleAndSize) {
    struct Case {
        Scene scene;
        const char* identifier;
        const char* title;
        QSize size;
        bool resizable;
        bool takesFocus;
    };
    const std::vector<Case> cases{
        {Scene::setup, "setup", "Nuovo brano", {1010, 500}, false, true},
        {Scene::playback, "playback", "Playback", {380, 360}, false, false},
        {Scene::keys, "keys", "Scegli valori e abbellimenti", {504, 338}, false, false},
        {Scene::help, "help", "Guida di Skerrowin", {620, 640}, true, true},
        {Scene::about, "about", "Informazioni su Skerrowin", {480, 640}, false, true},
        {Scene::news, "news", "Novità di Skerrowin", {480, 360}, true, true},
    };
    ShellFixture f;
    WindowRegistry& windows = *f.registry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        EXPECT_FALSE(f.app->isShown(c.scene));
        QWidget& shown = windows.open(c.scene);
        EXPECT_EQ(&windows.open(c.scene), &shown) << "shown again, not made again";
        EXPECT_EQ(f.host->presented.back(), &shown);
        EXPECT_TRUE(f.app->isShown(c.scene));
        EXPECT_EQ(shown.objectName(), QString::fromUtf8(c.identifier));
        EXPECT_EQ(shown.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(shown.size(), c.size);
        // Qt fixes a window's size by making its minimum and maximum equal. The setup row expects
        // both to be 1010 by 500, while a resizable window keeps two different limits.
        EXPECT_EQ(shown.minimumSize() == shown.maximumSize(), !c.resizable);
        // Either the flag or the attribute is enough to count as not taking focus, so a row with
        // true needs both to be absent.
        const bool takesFocus = !shown.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) &&
                                !shown.testAttribute(Qt::WA_ShowWithoutActivating);
        EXPECT_EQ(takesFocus, c.takesFocus);
    }
}

TEST(WindowRegistry, DismissClosesTheSceneWindowAndShowingAgainMakesAFreshOne) {
    ShellFixture f;
    WindowRegistry& windows = *f.registry;
    // A QPointer turns null when its widget is destroyed, so the test can ask about the old window
    // without touching freed memory.
    const QPointer<QWidget> first(&windows.open(Scene::help));
    windows.dismiss(Scene::help);
    // This scene was never opened here: dismissing it must do nothing harmful.
    windows.dismiss(Scene::about);
    // No event loop runs in the test, so a deletion put off with deleteLater() would stay pending;
    // this delivers it now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(windows.window(Scene::help), nullptr);
    EXPECT_FALSE(f.app->isShown(Scene::help));
    EXPECT_NE(&windows.open(Scene::help), nullptr);
}

TEST(WindowRegistry, FindsTheNewTuneWindowByIdentityNotByTitle) {
    ShellFixture f;
    // A document window whose tune has the new-tune window's title.
    FakeDocumentWindow& document = f.openWindow(f.tune("Nuovo brano"));
    document.window.setWindowTitle(QStringLiteral("Nuovo brano"));
    EXPECT_FALSE(f.app->isShown(Scene::setup));
    f.app->windows().show(Scene::setup);
    f.app->windows().dismiss(Scene::setup);
    EXPECT_FALSE(f.app->isShown(Scene::setup));
    // A lookup by title could have closed this window instead, so it must outlive the dismissal.
    EXPECT_TRUE(document.window.isVisible());
}

}  // namespace
}  // namespace skerrowin::app_test
