// Where a tune goes, the files handed over at launch and the tab lists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/CommandActions.h"
#include "tests/app/ShellFakes.h"

namespace skerrowin::app_test {
namespace {

// The titles of a tab list's tunes, in tab order.
std::vector<std::string> titles(const DocTabs& tabs) {
    std::vector<std::string> result;
    for (const auto& store : tabs.stores()) result.push_back(store->score().title);
    return result;
}

// The cases try the choices in order: the active store's window if it is visible, then the last
// visible window made, then a new one. A window that is hidden, or whose tune was discarded, does
// not count even when it is the only one.
TEST(OpenTune, GoesToTheActiveWindowElseTheLastVisibleOneElseANewWindow) {
    struct Case {
        const char* what;
        // Arranges the document windows; the tune "New" is opened afterwards.
        std::function<void(ShellFixture&)> arrange;
        // The window (by order of creation) that gets the tune; -1: a new one.
        int target;
    };
    const std::vector<Case> cases{
        {"no document window", [](ShellFixture&) {}, -1},
        {"only a hidden document window", [](ShellFixture& f) { f.openWindow(f.tune("A")).window.hide(); },
         -1},
        {"only a window whose tune is gone",
         [](ShellFixture& f) { f.openWindow(f.tune("A")).tabs->current()->discardScore(); }, -1},
        {"two visible windows, none active: the one made last",
         [](ShellFixture& f) {
             f.openWindow(f.tune("A"));
             f.openWindow(f.tune("B"));
         },
         1},
        {"the active store's window, whatever the order of creation",
         [](ShellFixture& f) {
             // The pointer is kept because the active tune is named by its store. A's window is
             // the older one, so target 0 can come only from the active store; by order of
             // creation B's window, number 1, would get the tune.
             const auto a = f.tune("A");
             f.openWindow(a);
             f.openWindow(f.tune("B"));
             f.app->setActiveStore(a);
         },
         0},
        {"the active store in a hidden window: the last visible one",
         [](ShellFixture& f) {
             // Three windows tell the rules apart: the active store sits in window 2, which is
             // hidden, and window 0 is visible but older than window 1, so 1 is right only for the
             // last visible one.
             f.openWindow(f.tune("A"));
             f.openWindow(f.tune("B"));
             f.openWindow(f.tune("C")).window.hide();
             f.app->setActiveStore(f.windows[2]->tabs->current());
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture for each case, so that neither windows nor an active store carry over
        // from the case before.
        ShellFixture f;
        c.arrange(f);
        // Counted after the arrangement and before the opening, hidden windows included, so that
        // before + 1 means a window was really made and an equal count means an existing one was
        // reused.
        const std::size_t before = f.windows.size();
        const auto tune = f.tune("New");
        f.app->open(tune);
        if (c.target < 0) {
            ASSERT_EQ(f.windows.size(), before + 1);
            EXPECT_EQ(f.windows.back()->tabs->current(), tune);
            continue;
        }
        ASSERT_EQ(f.windows.size(), before);
        const DocTabs& target = *f.windows[static_cast<std::size_t>(c.target)]->tabs;
        EXPECT_EQ(target.current(), tune);
        EXPECT_EQ(titles(target).back(), "New");
        // The active store's window comes forward, else the tune's own.
        ASSERT_FALSE(f.host->presented.empty());
        // With no active store, or one that no window shows, the lookup falls back to the window
        // that holds the new tune; one of the two must exist for the comparison below.
        const auto active = f.app->activeStore();
        const DocumentWindowLink* shown = active ? f.app->windowOf(*active) : nullptr;
        if (shown == nullptr) shown = f.app->windowOf(*tune);
        ASSERT_NE(shown, nullptr);
        // The cast relies on the fixture's links being WidgetLink objects; it is unchecked, so
        // another kind of link in the fixture would make this read invalid.
        EXPECT_EQ(f.host->presented.back(), &static_cast<const WidgetLink*>(shown)->window);
    }
}

TEST(OpenTune, EveryOpenedTuneIsTrackedOnceInOrder) {
    ShellFixture f;
    const auto a = f.tune("A");
    const auto b = f.tune("B");
    f.app->open(a);
    f.app->open(b);
    // Tracking a store that opening has tracked already must neither list it twice nor move it
    // behind b.
    f.app->track(a);
    EXPECT_EQ(f.app->liveStores(), (std::vector<std::shared_ptr<ScoreStore>>{a, b}));
}

TEST(OpenTune, TrackingKeepsEveryLiveStoreOnceInOrderWhileOthersComeAndGo) {
    ShellFixture f;
    std::vector<std::shared_ptr<ScoreStore>> kept;
    // Each round leaves one lasting store and drops one, so 40 rounds give the allocator many
    // chances to reuse an address. A list that recognised stores by the address of a dead one
    // would take a new store for a known one and lose it.
    for (int i = 0; i < 40; ++i) {
        const auto keep = f.app->makeStore();
        // Gone by the next turn: a later store may be made where it was.
        const auto passing = f.app->makeStore();
        f.app->track(keep);
        f.app->track(passing);
        // The second tracking comes with another store between, so a check against the last entry
        // alone would not be enough to keep the list free of duplicates.
        f.app->track(keep);
        kept.push_back(keep);
    }
    EXPECT_EQ(f.app->liveStores(), kept);
}

class FlushFiles : public ::testing::Test {
protected:
    ShellFixture f;
    Scratch scratch;
};

TEST_F(FlushFiles, OpensTheReadableFilesInOrderAndSkipsTheOthers) {
    struct Case {
        const char* what;
        std::vector<QString> files;
        bool opened;
        std::vector<std::string> tabs;  // of the one document window
    };
    const QString reel = scratch.document(QStringLiteral("reel.skwin"), "Reel");
    const QString jig = scratch.document(QStringLiteral("jig.skwin"), "Jig");
    const QString missing = scratch.path(QStringLiteral("missing.skwin"));
    const QString notATune = scratch.path(QStringLiteral("folder.skwin"));
    // A folder with a document's extension: the path exists, so a mere test for existence would
    // let it through, yet it cannot be read as a tune.
    QDir().mkpath(notATune);
    const std::vector<Case> cases{
        {"none queued", {}, false, {}},
        {"one file", {reel}, true, {"Reel"}},
        {"several, in order", {jig, reel}, true, {"Jig", "Reel"}},
        {"a bad file skipped", {missing, reel, notATune}, true, {"Reel"}},
        {"only bad files", {missing, notATune}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The two documents on disk are shared by the cases, but the application is not: a file
        // opened by one case would already have its tab in the next.
        ShellFixture fixture;
        fixture.app->pendingFiles = c.files;
        EXPECT_EQ(fixture.app->flushPendingFiles(), c.opened);
        // Unreadable files leave the queue as well, so a later flush does not try them again.
        EXPECT_TRUE(fixture.app->pendingFiles.empty());
        // The flag equals the return value here because no document window was shown before the
        // flush; beside a shown document the two differ.
        EXPECT_EQ(fixture.app->fileOpenedAtLaunch, c.opened);
        ASSERT_EQ(fixture.windows.size(), c.tabs.empty() ? 0u : 1u);
        if (!c.tabs.empty()) {
            EXPECT_EQ(titles(*fixture.windows[0]->tabs), c.tabs);
        }
    }
}

TEST_F(FlushFiles, BeforeTheLaunchStepTheFilesWait) {
    // Without the open action the flush can hand a tune to no window. It returns false as for bad
    // files, but here the queue must stay whole so that the launch step can open it later.
    f.app->openAction = nullptr;
    f.app->pendingFiles = {scratch.document(QStringLiteral("reel.skwin"), "Reel")};
    EXPECT_FALSE(f.app->flushPendingFiles());
    EXPECT_EQ(f.app->pendingFiles.size(), 1u);
    EXPECT_TRUE(f.windows.empty());
}

TEST_F(FlushFiles, ClosesTheNewTuneWindowByIdentityNeverADocumentOfThatTitle) {
    // A document titled like the new-tune window, opened at launch while
    // that window is shown: only the new-tune window may close.
    QWidget& setup = f.registry->open(Scene::setup);
    // A precondition of the test: if the titles differed, a closing by title would pass unnoticed.
    ASSERT_EQ(setup.windowTitle(), QStringLiteral("Nuovo brano"));
    f.app->pendingFiles = {scratch.document(QStringLiteral("nuovo.skwin"), "Nuovo brano")};
    ASSERT_TRUE(f.app->flushPendingFiles());
    EXPECT_TRUE(f.app->isShown(Scene::setup)) << "closed after the current work, not at once";
    // Advancing by zero runs what is already due on the fake clock without letting time pass; the
    // events after it let the window really close.
    f.clock->advance(std::chrono::milliseconds(0));
    QApplication::processEvents();
    EXPECT_FALSE(f.app->isShown(Scene::setup));
    ASSERT_EQ(f.windows.size(), 1u);
    EXPECT_TRUE(f.windows[0]->window.isVisible());
    EXPECT_EQ(f.windows[0]->tabs->current()->score().title, "Nuovo brano");
}

TEST_F(FlushFiles, AFileOpenedBesideAShownDocumentLeavesTheLaunchAlone) {
    f.openWindow(f.tune("A"));
    f.app->windows().show(Scene::setup);
    f.app->pendingFiles = {scratch.document(QStringLiteral("reel.skwin"), "Reel")};
    EXPECT_TRUE(f.app->flushPendingFiles());
    // The return value says that a file opened, the flag that it opened in place of the usual
    // launch. With a document already shown the first is true and the second stays false.
    EXPECT_FALSE(f.app->fileOpenedAtLaunch);
    // The same turn that closes the new-tune window in the test above is given here too, so a
    // closing queued by mistake would show in the next check.
    f.clock->advance(std::chrono::milliseconds(0));
    EXPECT_TRUE(f.app->isShown(Scene::setup));
    EXPECT_EQ(titles(*f.windows[0]->tabs), (std::vector<std::string>{"A", "Reel"}));
}

// A file handed over while a panel of the new-tune window runs (its open
// panel, run with exec() as the desktop's is): it waits in the list, where
// the quit confirmation sees it, and opens once the panel has closed and the
// code that ran it has returned. The new-tune window closes only then, and
// not under a modal window opened before its closing had its turn: deleted
// under a modal window's loop, it would take that window with it.
TEST_F(FlushFiles, FilesHandedOverUnderAPanelWaitInTheListUntilItHasClosed) {
    QWidget& setup = f.registry->open(Scene::setup);
    // The guarded pointer turns null when the window is destroyed, which tells a deleted window
    // from one that is merely hidden.
    const QPointer<QWidget> setupWindow(&setup);
    const QString reel = scratch.document(QStringLiteral("reel.skwin"), "Reel");
    // processEvents leaves deferred deletions alone in some situations, so they are sent by hand;
    // otherwise a window closed with deleteLater could outlive the checks.
    const auto settle = [] {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    {
        QDialog panel(&setup);
        panel.setWindowModality(Qt::ApplicationModal);
        // The zero timer fires inside the loop that exec() starts below, so the lambda runs as
        // code under the panel. The panel is its context object, so the call is dropped if the
        // panel goes first.
        QTimer::singleShot(0, &panel, [&] {
            f.app->pendingFiles.push_back(reel);
            EXPECT_FALSE(f.app->flushPendingFiles());
            EXPECT_FALSE(f.app->flushPendingFiles()) << "a second hand-over waits with the first";
            // Both the fake clock and the event queue get their turn while the panel is open, so
            // any opening that was merely postponed to the next turn would happen here and be
            // caught.
            f.clock->advance(std::chrono::milliseconds(0));
            settle();
            EXPECT_EQ(f.app->pendingFiles, std::vector<QString>{reel});
            EXPECT_TRUE(f.windows.empty());
            // reject() asks the panel's loop to end, but exec() cannot return before this lambda
            // does. The events run next are therefore still nested in that loop, and the files
            // must go on waiting.
            panel.reject();
            settle();
            EXPECT_TRUE(f.windows.empty()) << "the panel's loop has not returned";
        });
        panel.exec();
        EXPECT_TRUE(f.windows.empty()) << "the code after the panel runs first";
        // The panel lives on the stack with the new-tune window as its parent: deleting that
        // window now would delete a stack object.
        EXPECT_FALSE(setupWindow.isNull());
    }
    // The first event loop run after the panel's scope has ended; the opening was postponed to it
    // and needs no further flush.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.windows.empty(); }));
    EXPECT_TRUE(f.app->pendingFiles.empty());
    EXPECT_TRUE(f.app->fileOpenedAtLaunch);
    ASSERT_EQ(f.windows.size(), 1u);
    EXPECT_EQ(titles(*f.windows[0]->tabs), std::vector<std::string>{"Reel"});

    // The closing comes due while an alert has just opened: it waits for it.
    QDialog alert;
    alert.setWindowModality(Qt::ApplicationModal);
    alert.open();
    // This makes the queued closing due while the alert is the modal window, so it has to be put
    // off once more instead of being lost.
    f.clock->advance(std::chrono::milliseconds(0));
    settle();
    EXPECT_TRUE(f.app->isShown(Scene::setup));
    alert.reject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.app->isShown(Scene::setup); }));
    settle();
    EXPECT_TRUE(setupWindow.isNull());
}

// One file, one tab: a file that a tab holds already, by whatever path it
// comes, brings that tab forward instead of being read into a second one.
class OneFileOneTab : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the document exists when the link to
    // it is made. The folder is needed too, since a path through sub cannot be resolved while sub
    // is missing.
    OneFileOneTab() {
        QFile::link(reel, scratch.path(QStringLiteral("link.skwin")));
        QDir().mkpath(scratch.path(QStringLiteral("sub")));
    }

    bool flush(std::vector<QString> files) {
        f.app->pendingFiles = std::move(files);
        return f.app->flushPendingFiles();
    }

    ShellFixture f;
    Scratch scratch;
    // Declared after scratch on purpose: members are initialised in order of declaration, and
    // writing the documents needs the scratch folder.
    const QString reel = scratch.document(QStringLiteral("reel.skwin"), "Reel");
    const QString jig = scratch.document(QStringLiteral("jig.skwin"), "Jig");
    const QString link = scratch.path(QStringLiteral("link.skwin"));
    const QString roundabout = scratch.path(QStringLiteral("sub/../reel.skwin"));
};

TEST_F(OneFileOneTab, AFileOpenAlreadyBecomesTheCurrentTabWithItsEditsKept) {
    struct Case {
        const char* what;
        std::vector<QString> first;  // opened in one flush, then each tune changed
        std::vector<QString> again;  // a later flush
        std::vector<std::string> tabs;
        std::string current;
    };
    // In the batch reel, jig, link, the first two make tabs 0 and 1 and the link leads back to tab
    // 0, so Reel is current with two tabs. With reel open and then reel, jig handed over, Reel
    // comes forward first and Jig opens after it as the current tab.
    const std::vector<Case> cases{
        {"the same path", {reel, jig}, {reel}, {"Reel", "Jig"}, "Reel"},
        {"a link to it", {reel, jig}, {link}, {"Reel", "Jig"}, "Reel"},
        {"the file itself after its link", {link, jig}, {reel}, {"Reel", "Jig"}, "Reel"},
        {"a path through another folder", {reel, jig}, {roundabout}, {"Reel", "Jig"}, "Reel"},
        {"twice in one batch", {reel, jig, link}, {}, {"Reel", "Jig"}, "Reel"},
        {"beside a file not open yet", {reel}, {reel, jig}, {"Reel", "Jig"}, "Jig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellFixture fixture;
        fixture.app->pendingFiles = c.first;
        ASSERT_TRUE(fixture.app->flushPendingFiles());
        ASSERT_EQ(fixture.windows.size(), 1u);
        const DocTabs& tabs = *fixture.windows[0]->tabs;
        // Holding the stores keeps their addresses in use, so equal pointers below really mean the
        // same tune and not a new one made in the same place.
        const std::vector<std::shared_ptr<ScoreStore>> before = tabs.stores();
        // The change marks each tune as unsaved; a tune read again from disk would lose that mark.
        for (const auto& store : before) change(*store);
        if (!c.again.empty()) {
            fixture.app->pendingFiles = c.again;
            EXPECT_TRUE(fixture.app->flushPendingFiles());
        }
        EXPECT_EQ(fixture.windows.size(), 1u);
        EXPECT_EQ(titles(tabs), c.tabs);
        EXPECT_EQ(tabs.current()->score().title, c.current);
        // Nothing was read again: the tunes are the same, changes and all.
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(tabs.stores()[i], before[i]);
            EXPECT_TRUE(tabs.stores()[i]->isDirty());
        }
    }
}

TEST_F(OneFileOneTab, ItsWindowComesForwardAsTheActiveOneAndTakesTheFilesAfter) {
    ASSERT_TRUE(flush({reel}));
    FakeDocumentWindow& first = *f.windows[0];
    first.tabs->add(f.tune("Strathspey"));
    FakeDocumentWindow& second = f.openWindow(f.tune("March"));
    f.app->setActiveStore(second.tabs->current());
    // Forget what opening the two windows presented, so that the last entry comes from the flush
    // under test.
    f.host->presented.clear();

    const QString hornpipe = scratch.document(QStringLiteral("hornpipe.skwin"), "Hornpipe");
    // The window with March is active at first. The link brings Reel's window forward and makes it
    // the active one, which is why the hornpipe that follows lands there and not beside March.
    EXPECT_TRUE(flush({link, hornpipe}));
    EXPECT_EQ(titles(*first.tabs), (std::vector<std::string>{"Reel", "Strathspey", "Hornpipe"}));
    EXPECT_EQ(first.tabs->current()->score().title, "Hornpipe");
    EXPECT_EQ(titles(*second.tabs), (std::vector<std::string>{"March"}));
    EXPECT_EQ(f.app->frontHost(), first.tabs) << "the active document window";
    ASSERT_FALSE(f.host->presented.empty());
    EXPECT_EQ(f.host->presented.back(), &first.window);
}

TEST_F(OneFileOneTab, AFileWhoseTabClosedOpensAnew) {
    ASSERT_TRUE(flush({reel, jig}));
    DocTabs& tabs = *f.windows[0]->tabs;
    // The closed store is kept alive on purpose: the search for an open file must pass over a
    // store that still exists but has no tune and no tab.
    const std::shared_ptr<ScoreStore> closed = tabs.stores()[0];
    closed->discardScore();
    tabs.remove(*closed);
    EXPECT_TRUE(flush({link}));
    EXPECT_EQ(titles(tabs), (std::vector<std::string>{"Jig", "Reel"}));
    EXPECT_NE(tabs.current(), closed);
    EXPECT_TRUE(tabs.current()->hasScore());
}

TEST_F(OneFileOneTab, TheOpenPanelBringsTheTabForwardToo) {
    const CommandServices services;
    const CommandContext context{*f.app, nullptr, services};
    f.panels->answer = reel;
    ASSERT_TRUE(CommandActions::openFile(context));
    f.panels->answer = jig;
    ASSERT_TRUE(CommandActions::openFile(context));
    const std::shared_ptr<ScoreStore> opened = f.windows[0]->tabs->stores()[0];
    change(*opened);
    f.panels->answer = link;
    // The command reports success though nothing was read, since the caller needs to know that a
    // document is showing.
    EXPECT_TRUE(CommandActions::openFile(context)) << "the document shows: the new-tune window may close";
    EXPECT_EQ(titles(*f.windows[0]->tabs), (std::vector<std::string>{"Reel", "Jig"}));
    EXPECT_EQ(f.windows[0]->tabs->current(), opened);
    EXPECT_TRUE(opened->isDirty());
}

// However many files a flush opens, each tab list tells its window once, so
// that the window redoes its tabs and its view once for all of them.
TEST_F(OneFileOneTab, AFlushTellsEachTabListOnce) {
    ASSERT_TRUE(flush({reel}));
    FakeDocumentWindow& window = *f.windows[0];
    int heard = 0;
    // Subscribed after the first flush, so its notice is not counted; the subscription object has
    // to stay alive for the counting to go on.
    const Subscription counting = window.tabs->subscribe([&heard] { ++heard; });
    // The link heads the list so that the flush mixes a switch to an open tab with five new ones:
    // two kinds of change, one notice, and 1 + 5 = 6 tabs.
    std::vector<QString> files{link};
    for (int i = 0; i < 5; ++i)
        files.push_back(
            scratch.document(QStringLiteral("tune-%1.skwin").arg(i), "Tune " + std::to_string(i)));
    ASSERT_TRUE(flush(files));
    EXPECT_EQ(window.tabs->stores().size(), 6u);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(f.app->windowOf(*window.tabs->current()), &window.link) << "the window shows the last tab";
}

TEST(TabList, RemovingATabShowsItsNeighbourAndNeverRemovesTheLast) {
    struct Case {
        const char* what;
        std::vector<std::string> tabs;
        std::string current;
        std::string removed;
        std::vector<std::string> expectedTabs;
        std::string expectedCurrent;
    };
    // When the shown tab goes, its index stays and is cut to the new last one: B at 1 of A, B, C
    // gives C, while C at 2 gives B. When another tab goes, the shown tune stays.
    const std::vector<Case> cases{
        {"the only tab stays", {"A"}, "A", "A", {"A"}, "A"},
        {"a tab that is not shown", {"A", "B", "C"}, "B", "C", {"A", "B"}, "B"},
        {"the shown last tab: the new last one", {"A", "B", "C"}, "C", "C", {"A", "B"}, "B"},
        {"the shown middle tab: the one to its right", {"A", "B", "C"}, "B", "B", {"A", "C"}, "C"},
        {"the shown first tab", {"A", "B"}, "A", "A", {"B"}, "B"},
        {"a store that is no tab", {"A", "B"}, "A", "X", {"A", "B"}, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellFixture f;
        std::map<std::string, std::shared_ptr<ScoreStore>> stores;
        for (const char* title : {"A", "B", "C", "X"}) stores[title] = f.tune(title);
        const auto tabs = DocTabs::make(*f.app, stores[c.tabs.front()]);
        for (std::size_t i = 1; i < c.tabs.size(); ++i) tabs->add(stores[c.tabs[i]]);
        // Set after all tabs are in, so the starting tab does not depend on what adding does to
        // the current one; the listener comes later still and hears the removal alone.
        tabs->setCurrent(*stores[c.current]);
        int heard = 0;
        const Subscription subscription = tabs->subscribe([&heard] { ++heard; });
        tabs->remove(*stores[c.removed]);
        EXPECT_EQ(titles(*tabs), c.expectedTabs);
        EXPECT_EQ(tabs->current()->score().title, c.expectedCurrent);
        // A removal that is refused, for the only tab or for a store that is no tab, must stay
        // silent, or the window would redo its view for nothing.
        EXPECT_EQ(heard, c.expectedTabs == c.tabs ? 0 : 1);
    }
}

TEST(TabList, TheModelKnowsTabListsAndStoresOnlyWhileTheyLive) {
    ShellFixture f;
    const auto a = f.tune("A");
    f.openWindow(a);
    f.openWindow(f.tune("B"));
    EXPECT_EQ(f.app->visibleHosts().size(), 2u);
    // The test holds a itself, but B is held by its window alone, so destroying the window ends
    // the tab list and the tune together. The model must not keep either alive.
    f.windows.pop_back();
    EXPECT_EQ(f.app->visibleHosts().size(), 1u);
    EXPECT_EQ(f.app->liveStores(), (std::vector<std::shared_ptr<ScoreStore>>{a}));
}

}  // namespace
}  // namespace skerrowin::app_test
