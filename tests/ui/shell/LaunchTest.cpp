// The launch sequence, a later start's requests and the quit policy of the
// application delegate.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/ShellFakes.h"
#include "ui/shell/AppDelegate.h"

namespace skerrowin::app_test {
namespace {

using std::chrono::milliseconds;

// A later start's request as the program carries it out: its files join
// the waiting ones at once, and open on a later turn.
QWidget* handOver(AppDelegate& delegate, const std::vector<QString>& files) {
    // Taking the files and bringing a window forward are two steps, and the order matters: the
    // second works on what the first has queued. The result is null while the launch step has not
    // run yet.
    delegate.takeHandedOver(files);
    return delegate.openHandedOver();
}

class Launch : public ::testing::Test {
protected:
    // Declared before the delegate, which is built from this fixture's app and whose callback
    // opens windows through it; members are destroyed in reverse, so the delegate goes first.
    ShellFixture f;
    Scratch scratch;
    AppDelegate delegate{*f.app, *qApp, [this](std::shared_ptr<ScoreStore> store) { f.openWindow(store); }};

    // The constructor's body runs after every member is built, so whatever openAction their
    // construction left is cleared before a test calls launch().
    Launch() { f.app->openAction = nullptr; }
};

// The clock is moved by hand to three points: 0 ms, where the documents open, one millisecond
// short of setupDelay, where the new-tune window must still be absent, and setupDelay itself,
// where it shows only if no document opened.
TEST_F(Launch, OpensTheFilesElseTheNewTuneWindowAQuarterSecondLater) {
    struct Case {
        const char* what;
        std::vector<QString> files;
        std::size_t documents;
        bool setup;  // the new-tune window opens
    };
    // A file that can't be read counts as no file: it opens no document, so the new-tune window
    // still has to come.
    const std::vector<Case> cases{
        {"no file", {}, 0, true},
        {"an unreadable file", {scratch.path(QStringLiteral("missing.skwin"))}, 0, true},
        {"a document", {scratch.document(QStringLiteral("reel.skwin"), "Reel")}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own app, clock and window list, so neither a window nor a pending
        // timer of one case reaches the next.
        ShellFixture fixture;
        fixture.app->openAction = nullptr;
        AppDelegate launching(*fixture.app, *qApp,
                              [&fixture](std::shared_ptr<ScoreStore> store) { fixture.openWindow(store); });
        launching.launch(c.files);
        // launch() only schedules its work; even a readable file has no window until the clock is
        // advanced, if only by zero.
        EXPECT_TRUE(fixture.windows.empty()) << "nothing before the event loop runs";
        fixture.clock->advance(milliseconds(0));
        EXPECT_EQ(fixture.windows.size(), c.documents);
        fixture.clock->advance(AppDelegate::setupDelay - milliseconds(1));
        EXPECT_FALSE(fixture.app->isShown(Scene::setup));
        fixture.clock->advance(milliseconds(1));
        EXPECT_EQ(fixture.app->isShown(Scene::setup), c.setup);
    }
}

// The window is opened between the launch step and the end of the delay. The list of presented
// windows is emptied after that, so an entry in it could only come from the delayed step, and the
// same pointer shows that the window was not replaced.
TEST_F(Launch, TheNewTuneWindowShownMeanwhileIsNotOpenedAgain) {
    delegate.launch({});
    f.clock->advance(milliseconds(0));
    QWidget& shown = f.registry->open(Scene::setup);
    f.host->presented.clear();
    f.clock->advance(AppDelegate::setupDelay);
    EXPECT_TRUE(f.host->presented.empty());
    EXPECT_EQ(f.registry->window(Scene::setup), &shown);
}

// What a later start asks: its files open as at the launch, then the window
// in front comes forward (and is returned for the desktop's activation);
// without files only that window comes forward.
TEST_F(Launch, ALaterStartsRequestBringsTheWindowInFrontForward) {
    enum class Front : std::uint8_t { document0, document1, lastOpened, setup };
    struct Case {
        const char* what;
        int documents;                              // document windows shown before
        std::optional<int> active;                  // the one holding the active store
        std::optional<std::vector<QString>> files;  // handed over; nothing: Activate
        Front front;
        std::size_t documentsAfter;
    };
    // Both paths are shared by the cases, yet the reel is never open already when a case hands it
    // over, since each case starts with a fresh app.
    const QString reel = scratch.document(QStringLiteral("reel.skwin"), "Reel");
    const QString missing = scratch.path(QStringLiteral("missing.skwin"));
    const std::vector<Case> cases{
        {"Activate: the active document window", 2, 0, std::nullopt, Front::document0, 2},
        {"Activate without an active store: the last document window", 2, std::nullopt, std::nullopt,
         Front::document1, 2},
        {"Activate without a document: the new-tune window", 0, std::nullopt, std::nullopt, Front::setup, 0},
        {"Open without a document: its new window", 0, std::nullopt, std::vector<QString>{reel},
         Front::lastOpened, 1},
        {"Open with a document: a tab of the active window", 2, 0, std::vector<QString>{reel},
         Front::document0, 2},
        {"Open of an unreadable file: the active document window", 1, 0, std::vector<QString>{missing},
         Front::document0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellFixture fixture;
        AppDelegate launching(*fixture.app, *qApp,
                              [&fixture](std::shared_ptr<ScoreStore> store) { fixture.openWindow(store); });
        // The launch is carried through to the end of its delay first, so each case begins with
        // the new-tune window shown and the launch step done. Before that step a request would
        // return null.
        launching.launch({});
        fixture.clock->advance(AppDelegate::setupDelay);
        // Tunes opened meanwhile have closed the new-tune window.
        for (int i = 0; i < c.documents; ++i) fixture.openWindow(fixture.tune());
        if (c.documents > 0) fixture.app->windows().dismiss(Scene::setup);
        if (c.active)
            fixture.app->setActiveStore(
                fixture.windows[static_cast<std::size_t>(*c.active)]->tabs->current());
        // Setting up the case presents windows too; from here on the list holds only what the
        // request brought forward.
        fixture.host->presented.clear();

        QWidget* front = c.files ? handOver(launching, *c.files) : launching.activate();
        fixture.clock->advance(milliseconds(0));
        ASSERT_NE(front, nullptr);
        // A file handed over while a document window is active becomes a tab, so two windows stay
        // two; with none open it makes the first, from 0 to 1.
        EXPECT_EQ(fixture.windows.size(), c.documentsAfter);
        switch (c.front) {
            case Front::document0:
                EXPECT_EQ(front, &fixture.windows[0]->window);
                break;
            case Front::document1:
                EXPECT_EQ(front, &fixture.windows[1]->window);
                break;
            case Front::lastOpened:
                EXPECT_EQ(front, &fixture.windows.back()->window);
                break;
            case Front::setup:
                EXPECT_EQ(front, fixture.registry->window(Scene::setup));
                break;
        }
        // back() on an empty list is undefined, so this has to stop the test rather than merely
        // record a failure.
        ASSERT_FALSE(fixture.host->presented.empty());
        EXPECT_EQ(fixture.host->presented.back(), front) << "brought forward last";
        // In the case that opens the reel without a document, the new-tune window was still up
        // when the request came, so this also checks that the opened document closes it.
        EXPECT_EQ(fixture.app->isShown(Scene::setup), c.front == Front::setup);
    }
}

// The file is handed over under another path, a link to the one already open, so comparing the
// paths as text would not find it. The Jig tab and the active March window give the request both a
// tab and a window to switch back.
TEST_F(Launch, AHandedOverFileOpenAlreadyBringsItsTabAndWindowForward) {
    const QString reel = scratch.document(QStringLiteral("reel.skwin"), "Reel");
    const QString link = scratch.path(QStringLiteral("link.skwin"));
    ASSERT_TRUE(QFile::link(reel, link));
    delegate.launch({reel});
    f.clock->advance(AppDelegate::setupDelay);
    ASSERT_EQ(f.windows.size(), 1u);
    // This refers to the window itself and not to the list's element, so it stays valid when
    // openWindow adds another to the list.
    FakeDocumentWindow& holding = *f.windows[0];
    const std::shared_ptr<ScoreStore> opened = holding.tabs->current();
    // The unsaved change tells the open tune from a fresh copy: had the file been read again, the
    // store would differ or no longer be dirty.
    change(*opened);
    holding.tabs->add(f.tune("Jig"));
    const FakeDocumentWindow& other = f.openWindow(f.tune("March"));
    f.app->setActiveStore(other.tabs->current());
    f.host->presented.clear();

    QWidget* front = handOver(delegate, {link});
    EXPECT_EQ(front, &holding.window);
    ASSERT_FALSE(f.host->presented.empty());
    EXPECT_EQ(f.host->presented.back(), front);
    EXPECT_EQ(f.windows.size(), 2u);
    EXPECT_EQ(holding.tabs->stores().size(), 2u);
    EXPECT_EQ(holding.tabs->current(), opened);
    EXPECT_TRUE(opened->isDirty());
}

TEST_F(Launch, ALaterStartsFilesBeforeTheLaunchStepWaitForIt) {
    const QString own = scratch.document(QStringLiteral("own.skwin"), "Own");
    const QString handed = scratch.document(QStringLiteral("handed.skwin"), "Handed");
    delegate.launch({own});
    // Null means there is no window to activate yet; the files are kept and not dropped, as the
    // titles below show.
    EXPECT_EQ(handOver(delegate, {handed}), nullptr);
    EXPECT_EQ(delegate.activate(), nullptr);
    EXPECT_TRUE(f.host->presented.empty());
    // One advance covers both the launch step and the delay after it. The launch's own file comes
    // first and the handed one joins it as a second tab, so no new-tune window is due.
    f.clock->advance(AppDelegate::setupDelay);
    ASSERT_EQ(f.windows.size(), 1u);
    std::vector<std::string> titles;
    for (const auto& store : f.windows[0]->tabs->stores()) titles.push_back(store->score().title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Own", "Handed"}));
    EXPECT_FALSE(f.app->isShown(Scene::setup));
}

TEST_F(Launch, CountsEveryVisibleWindowButMenusAndTooltips) {
    // Other top-level windows may be visible in this process, so the count is compared with its
    // value beforehand and not with a fixed number.
    const int before = AppDelegate::visibleWindowCount();
    QWidget tool(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    QWidget hidden;
    QMenu menu;
    QWidget tip(nullptr, Qt::ToolTip);
    tool.show();
    menu.popup({0, 0});
    tip.show();
    // Of the four widgets only the tool window adds to the count, though it takes no focus; the
    // menu and the tooltip are visible but left out, and the hidden one was never shown.
    EXPECT_EQ(AppDelegate::visibleWindowCount(), before + 1);
}

TEST_F(Launch, QuitsWhenTheLastWindowCloses) {
    delegate.launch({});
    f.clock->advance(AppDelegate::setupDelay);
    ASSERT_TRUE(f.app->isShown(Scene::setup));
    FakeDocumentWindow& document = f.openWindow(f.tune());

    f.app->windows().dismiss(Scene::setup);
    f.clock->advance(milliseconds(0));
    // The clock is advanced before each check, so a quit decided on a later turn would be seen
    // here as well.
    EXPECT_EQ(f.host->quits, 0) << "a document window is still shown";

    document.window.hide();
    f.clock->advance(milliseconds(0));
    EXPECT_EQ(f.host->quits, 1);
}

// At each step one of the two windows is visible: the document while the new-tune window closes
// and reopens, then the new-tune window while the document hides. The count never reaches zero, so
// no quit may follow.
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
    // sendEvent delivers at once and doesn't take ownership, so one event on the stack can be sent
    // twice.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    EXPECT_EQ(f.host->quits, 0);
    QCoreApplication::sendEvent(qApp, &quit);
    EXPECT_EQ(f.host->quits, 1);
    // One question for each request: the cancelled one is not remembered, and the second asks
    // about the same changed tune again.
    EXPECT_EQ(f.alerts->asked.size(), 2u);
}

}  // namespace
}  // namespace skerrowin::app_test
