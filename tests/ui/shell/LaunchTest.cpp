// The launch sequence and the quit policy of the application delegate.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>

#include "tests/app/ShellFakes.h"
#include "ui/shell/AppDelegate.h"

namespace skerrowin::app_test {
namespace {

using std::chrono::milliseconds;

class Launch : public ::testing::Test {
protected:
    ShellFixture f;
    Scratch scratch;
    AppDelegate delegate{*f.app, *qApp, [this](std::shared_ptr<ScoreStore> store) { f.openWindow(store); }};

    Launch() { f.app->openAction = nullptr; }
};

TEST_F(Launch, OpensTheFilesElseTheNewTuneWindowAQuarterSecondLater) {
    struct Case {
        const char* what;
        std::vector<QString> files;
        std::size_t documents;
        bool setup;  // the new-tune window opens
    };
    const std::vector<Case> cases{
        {"no file", {}, 0, true},
        {"an unreadable file", {scratch.path(QStringLiteral("missing.skwin"))}, 0, true},
        {"a document", {scratch.document(QStringLiteral("reel.skwin"), "Reel")}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellFixture fixture;
        fixture.app->openAction = nullptr;
        AppDelegate launching(*fixture.app, *qApp,
                              [&fixture](std::shared_ptr<ScoreStore> store) { fixture.openWindow(store); });
        launching.launch(c.files);
        EXPECT_TRUE(fixture.windows.empty()) << "nothing before the event loop runs";
        fixture.clock->advance(milliseconds(0));
        EXPECT_EQ(fixture.windows.size(), c.documents);
        fixture.clock->advance(AppDelegate::setupDelay - milliseconds(1));
        EXPECT_FALSE(fixture.app->isShown(Scene::setup));
        fixture.clock->advance(milliseconds(1));
        EXPECT_EQ(fixture.app->isShown(Scene::setup), c.setup);
    }
}

TEST_F(Launch, TheNewTuneWindowShownMeanwhileIsNotOpenedAgain) {
    delegate.launch({});
    f.clock->advance(milliseconds(0));
    QWidget& shown = f.registry->open(Scene::setup);
    f.host->presented.clear();
    f.clock->advance(AppDelegate::setupDelay);
    EXPECT_TRUE(f.host->presented.empty());
    EXPECT_EQ(f.registry->window(Scene::setup), &shown);
}

TEST_F(Launch, CountsEveryVisibleWindowButMenusAndTooltips) {
    const int before = AppDelegate::visibleWindowCount();
    QWidget tool(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    QWidget hidden;
    QMenu menu;
    QWidget tip(nullptr, Qt::ToolTip);
    tool.show();
    menu.popup({0, 0});
    tip.show();
    EXPECT_EQ(AppDelegate::visibleWindowCount(), before + 1);
}

TEST_F(Launch, QuitsWhenTheLastWindowCloses) {
    delegate.launch({});
    f.clock->advance(AppDelegate::setupDelay);
    ASSERT_TRUE(f.app->isShown(Scene::setup));
    FakeDocumentWindow& document = f.openWindow(f.tune());

    f.app->windows().dismiss(Scene::setup);
    f.clock->advance(milliseconds(0));
    EXPECT_EQ(f.host->quits, 0) << "a document window is still shown";

    document.window.hide();
    f.clock->advance(milliseconds(0));
    EXPECT_EQ(f.host->quits, 1);
}

TEST_F(Launch, AWindowThatOpensTheNextOneAsItClosesKeepsTheApplication) {
    QWidget& setup = f.registry->open(Scene::setup);
    // The closing rule's order: the new-tune window first, then the close.
    QWidget document;
    document.show();
    setup.close();
    f.app->windows().show(Scene::setup);
    f.clock->advance(milliseconds(0));
    document.hide();
    f.clock->advance(milliseconds(0));
    EXPECT_EQ(f.host->quits, 0);
}

TEST_F(Launch, QtsOwnQuitRequestTakesTheQuitConfirmation) {
    const auto changed = f.tune();
    change(*changed);
    f.openWindow(changed);
    f.alerts->answers = {2, 1};  // "Annulla", then "Non salvare"
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    EXPECT_EQ(f.host->quits, 0);
    QCoreApplication::sendEvent(qApp, &quit);
    EXPECT_EQ(f.host->quits, 1);
    EXPECT_EQ(f.alerts->asked.size(), 2u);
}

}  // namespace
}  // namespace skerrowin::app_test
