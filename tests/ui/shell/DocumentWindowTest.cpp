// The document window on Qt's offscreen platform: activation, first size,
// the close button, the closing rule, its title and its tabs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "tests/app/ShellFakes.h"
#include "tests/ui/shell/TestWindows.h"
#include "ui/document/DocumentView.h"
#include "ui/shell/DocumentWindow.h"

namespace skerrowin::app_test {
namespace {

enum Button { save = 0, dontSave = 1, cancel = 2 };

class DocumentWindowTest : public ::testing::Test {
protected:
    ShellFixture f;

    DocumentWindowTest() {
        f.app->openAction = [this](std::shared_ptr<ScoreStore> store) {
            DocumentWindow::open(*f.app, store);
        };
    }

    // A new document window of its own holding `store`, shown.
    DocumentWindow* window(const std::shared_ptr<ScoreStore>& store) {
        auto* made = new DocumentWindow(*f.app, store);
        f.host->present(*made);
        return windows.keep(made);
    }
    static void settle() { settleWindows(); }
    static void activate(QWidget* window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    TestWindows windows;
};

TEST_F(DocumentWindowTest, ActivationSetsTheActiveStore) {
    const auto a = f.tune("A");
    const auto b = f.tune("B");
    DocumentWindow* first = window(a);
    DocumentWindow* second = window(b);
    activate(first);
    EXPECT_EQ(f.app->activeStore(), a);
    activate(second);
    EXPECT_EQ(f.app->activeStore(), b);
    // A tab switch in the active window makes the new tab's store active.
    const auto c = f.tune("C");
    second->tabs().add(c);
    EXPECT_EQ(f.app->activeStore(), c);

    // Closing a window that is not the active store's leaves it.
    activate(second);
    a->discardScore();
    settle();
    EXPECT_TRUE(windows[0].isNull());
    EXPECT_EQ(f.app->activeStore(), c);
}

TEST_F(DocumentWindowTest, ClosingTheActiveStoresWindowClearsTheActiveStore) {
    const auto a = f.tune("A");
    DocumentWindow* only = window(a);
    activate(only);
    a->discardScore();
    settle();
    EXPECT_TRUE(windows[0].isNull());
    EXPECT_EQ(f.app->activeStore(), nullptr);
}

TEST_F(DocumentWindowTest, FirstSightFillsTheAvailableAreaAndNeverAgain) {
    const auto a = f.tune("A");
    DocumentWindow* shown = window(a);
    EXPECT_EQ(shown->geometry(), f.host->area);
    // The user's size survives a tab switch and being shown again.
    shown->setGeometry(100, 80, 900, 600);
    shown->tabs().add(f.tune("B"));
    shown->hide();
    f.host->present(*shown);
    EXPECT_EQ(shown->geometry(), QRect(100, 80, 900, 600));
    EXPECT_EQ(shown->minimumSize(), QSize(820, 520));
}

// A batch of files, or of the tunes of a BWW file, redoes the window's view
// and tabs once, not once per document: before the event loop runs, the view
// of the last tab with its tabs is all the batch made (what a window lets go
// waits to be deleted till then).
TEST_F(DocumentWindowTest, ABatchOfDocumentsMakesOneViewWithItsTabs) {
    const Scratch scratch;
    // The widgets of a kind that exist (findChildren would take any widget
    // for these classes, which declare no meta-object of their own).
    const auto count = [](const auto* kind) {
        const QWidgetList widgets = QApplication::allWidgets();
        return std::count_if(widgets.begin(), widgets.end(),
                             [](QWidget* widget) { return dynamic_cast<decltype(kind)>(widget) != nullptr; });
    };
    const auto views = [&] { return count(static_cast<const DocumentView*>(nullptr)); };
    const auto tabItems = [&] { return count(static_cast<const TabItem*>(nullptr)); };
    for (const bool files : {true, false}) {
        SCOPED_TRACE(files ? "files" : "imported tunes");
        DocumentWindow* shown = window(f.tune("A"));
        const auto viewsBefore = views();
        const auto itemsBefore = tabItems();
        if (files) {
            for (int i = 1; i <= 5; ++i)
                f.app->pendingFiles.push_back(
                    scratch.document(QStringLiteral("tune-%1.skwin").arg(i), "Tune " + std::to_string(i)));
            ASSERT_TRUE(f.app->flushPendingFiles());
        } else {
            std::vector<std::shared_ptr<ScoreStore>> tunes;
            for (int i = 1; i <= 5; ++i) tunes.push_back(f.tune("Tune " + std::to_string(i)));
            f.app->openAll(std::move(tunes));
        }
        EXPECT_EQ(shown->tabs().stores().size(), 6u);
        EXPECT_EQ(shown->view().store(), shown->tabs().current());
        EXPECT_EQ(views(), viewsBefore + 1);
        EXPECT_EQ(tabItems(), itemsBefore + 6);
        delete shown;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DocumentWindowTest, TheCloseButtonAsksBeforeLosingADirtyTune) {
    struct Case {
        const char* what;
        int tabs;
        bool dirty;
        std::optional<int> answer;
        int asked;
        int tabsAfter;  // 0: the window has closed
    };
    const std::vector<Case> cases{
        {"three tabs, changed, don't save: the tab goes", 3, true, dontSave, 1, 2},
        {"three tabs, changed, cancel: all stays", 3, true, cancel, 1, 3},
        {"one tab, changed, cancel: all stays", 1, true, cancel, 1, 1},
        {"one tab, changed, don't save: the window goes", 1, true, dontSave, 1, 0},
        {"one tab, unchanged: the window goes unasked", 1, false, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.alerts->asked.clear();
        f.alerts->answers = {c.answer};
        std::shared_ptr<ScoreStore> last = f.tune("Tab 1");
        DocumentWindow* shown = window(last);
        for (int i = 2; i <= c.tabs; ++i) shown->tabs().add(last = f.tune("Tab " + std::to_string(i)));
        if (c.dirty) change(*last);
        const QPointer<DocumentWindow> guard(shown);
        shown->close();
        settle();
        EXPECT_EQ(static_cast<int>(f.alerts->asked.size()), c.asked);
        if (c.tabsAfter == 0) {
            EXPECT_TRUE(guard.isNull());
            continue;
        }
        ASSERT_FALSE(guard.isNull());
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(static_cast<int>(shown->tabs().stores().size()), c.tabsAfter);
        EXPECT_TRUE(shown->tabs().current()->hasScore());
        delete shown;
    }
}

TEST_F(DocumentWindowTest, ClosingTheLastDocumentReturnsToTheNewTuneWindow) {
    DocumentWindow* shown = window(f.tune("A"));
    EXPECT_EQ(f.app->docCount(), 1);
    f.app->windows().show(Scene::playback);
    f.app->windows().show(Scene::keys);
    f.app->setPaletteVisible(true);
    f.app->setValuesVisible(true);
    f.app->setBarlinesVisible(true);
    std::vector<AppModel::Field> heard;
    const Subscription flags = f.app->subscribe(
        {AppModel::Field::paletteVisible, AppModel::Field::valuesVisible, AppModel::Field::barlinesVisible},
        [&heard](AppModel::Field field) { heard.push_back(field); });

    shown->close();
    settle();
    EXPECT_TRUE(windows[0].isNull());
    EXPECT_EQ(f.app->docCount(), 0);
    EXPECT_TRUE(f.app->isShown(Scene::setup));
    EXPECT_FALSE(f.app->isShown(Scene::playback));
    EXPECT_FALSE(f.app->isShown(Scene::keys));
    EXPECT_FALSE(f.app->paletteVisible());
    EXPECT_FALSE(f.app->valuesVisible());
    EXPECT_FALSE(f.app->barlinesVisible());
    EXPECT_EQ(heard,
              (std::vector<AppModel::Field>{AppModel::Field::paletteVisible, AppModel::Field::valuesVisible,
                                            AppModel::Field::barlinesVisible}));
}

TEST_F(DocumentWindowTest, ClosingOneOfTwoDocumentsClosesOnlyItsWindow) {
    DocumentWindow* first = window(f.tune("A"));
    window(f.tune("B"));
    f.app->setPaletteVisible(true);
    EXPECT_EQ(f.app->docCount(), 2);
    first->close();
    settle();
    EXPECT_TRUE(windows[0].isNull());
    ASSERT_FALSE(windows[1].isNull());
    EXPECT_TRUE(windows[1]->isVisible());
    EXPECT_EQ(f.app->docCount(), 1);
    EXPECT_FALSE(f.app->isShown(Scene::setup));
    EXPECT_TRUE(f.app->paletteVisible());
}

// The tune goes ("Non salvare"), and a shortcut opens a panel of the window
// before the closing rule had its turn: the window closes once the panel
// has, never under the panel's own loop, which it would take with it.
TEST_F(DocumentWindowTest, AModalWindowOpenedBeforeTheClosingRuleKeepsTheWindowUntilItCloses) {
    const auto a = f.tune("A");
    DocumentWindow* only = window(a);
    a->discardScore();
    bool keptUnderThePanel = false;
    {
        QDialog panel(only);
        panel.setWindowModality(Qt::ApplicationModal);
        QTimer::singleShot(0, &panel, [&] {
            settle();
            keptUnderThePanel = !windows[0].isNull() && only->isVisible();
            panel.reject();
            settle();
            keptUnderThePanel = keptUnderThePanel && !windows[0].isNull();
        });
        panel.exec();
        EXPECT_FALSE(windows[0].isNull());
    }
    EXPECT_TRUE(keptUnderThePanel);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        settle();
        return windows[0].isNull();
    }));
    EXPECT_TRUE(f.app->isShown(Scene::setup));
}

// The titles of the window's tabs, as shown.
std::vector<QString> tabTitles(DocumentWindow& window) {
    std::vector<QString> titles;
    for (const TabItem* item : window.view().tabStrip().items()) titles.push_back(item->title().text());
    return titles;
}

TEST_F(DocumentWindowTest, ShowsTheTunesTitleAsPlainText) {
    struct Case {
        const char* title;
        const char* shown;
    };
    const std::vector<Case> cases{
        {"Reel", "Reel"},
        {"Senza titolo", "Documento"},
        {"", "Documento"},
        {"<b>Bold</b> & [*] 100%", "<b>Bold</b> & [*] 100%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        DocumentWindow* shown = window(f.tune(c.title));
        ASSERT_NE(shown->windowHandle(), nullptr);
        EXPECT_EQ(shown->windowHandle()->title(), QString::fromUtf8(c.shown));
        // The tab bar shows with a second tune, its titles by the same rule.
        shown->tabs().add(f.tune("Untitled"));
        const std::vector<QString> titles = tabTitles(*shown);
        ASSERT_EQ(titles.size(), 2u);
        EXPECT_EQ(titles[0], QString::fromUtf8(c.shown));
        EXPECT_EQ(titles[1], QStringLiteral("Documento"));
        EXPECT_EQ(shown->view().tabStrip().items()[0]->title().textFormat(), Qt::PlainText);
    }
}

TEST_F(DocumentWindowTest, TheTitleFollowsTheTuneAndTheCurrentTab) {
    const auto a = f.tune("A");
    DocumentWindow* shown = window(a);
    a->setPageText(PageTextField::title, "Renamed");
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Renamed"));
    shown->tabs().add(f.tune("B"));
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("B"));
}

TEST_F(DocumentWindowTest, ClosingADirtyTabShowsItAndAsksFirst) {
    const auto a = f.tune("A");
    const auto b = f.tune("B");
    DocumentWindow* shown = window(a);
    shown->tabs().add(b);
    change(*a);
    settle();
    EXPECT_EQ(shown->tabs().current(), b);
    EXPECT_TRUE(shown->view().tabStrip().isVisible());

    // "Annulla": the tab stays, now current, with its tune.
    f.alerts->answers = {cancel};
    shown->view().tabStrip().items()[0]->closeButton().click();
    settle();
    ASSERT_EQ(f.alerts->asked.size(), 1u);
    EXPECT_EQ(shown->tabs().current(), a);
    EXPECT_TRUE(a->hasScore());
    EXPECT_EQ(shown->tabs().stores().size(), 2u);

    // "Non salvare": the tab goes, the other shows and the bar hides.
    f.alerts->answers = {dontSave};
    shown->view().tabStrip().items()[0]->closeButton().click();
    settle();
    EXPECT_EQ(f.alerts->asked.size(), 2u);
    EXPECT_EQ(shown->tabs().stores(), std::vector<std::shared_ptr<ScoreStore>>{b});
    EXPECT_EQ(shown->tabs().current(), b);
    EXPECT_FALSE(shown->view().tabStrip().isVisible());
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("B"));
    EXPECT_EQ(f.app->docCount(), 1);
}

TEST_F(DocumentWindowTest, ClickingATabShowsItsTuneOnFreshPages) {
    const auto a = f.tune("A");
    DocumentWindow* shown = window(a);
    shown->tabs().add(f.tune("B"));
    ScoreCanvas* before = shown->view().canvas();
    ASSERT_NE(before, nullptr);
    TabItem* first = shown->view().tabStrip().items()[0];
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(12, first->height() / 2));
    settle();
    EXPECT_EQ(shown->tabs().current(), a);
    EXPECT_EQ(shown->view().store(), a);
    ASSERT_NE(shown->view().canvas(), nullptr);
    EXPECT_NE(shown->view().canvas(), before);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("A"));
}

TEST_F(DocumentWindowTest, CtrlQAsksToQuit) {
    DocumentWindow* shown = window(f.tune("A"));
    activate(shown);
    QTest::keyClick(shown, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(f.host->quits, 1);
}

}  // namespace
}  // namespace skerrowin::app_test
