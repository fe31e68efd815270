// The menu bar and the toolbar of one document window agree on every command
// they both show: after each command, after another program changes the
// clipboard, and after each window they toggle opens or closes, whichever
// way. Each side follows its own rule; the two rules differ only for
// "Chiudi file…", which the menu offers with a store and the toolbar only
// with a tune (always one here).
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <algorithm>
#include <set>

#include "store/Clipboard.h"
#include "store/InputState.h"
#include "tests/app/ShellFakes.h"
#include "tests/ui/shell/TestWindows.h"
#include "ui/document/DocumentView.h"
#include "ui/shell/DocumentMenus.h"
#include "ui/shell/DocumentWindow.h"
#include "ui/shell/SingleWindows.h"

namespace skerrowin::app_test {
namespace {

using C = Command;

bool onToolbar(Command command) {
    const auto& list = Commands::toolbar();
    return std::any_of(list.begin(), list.end(),
                       [command](const CommandEntry& entry) { return entry.command == command; });
}

class MenuToolbarAgreement : public ::testing::Test {
protected:
    ShellFixture f;
    // The clipboard of the window's store, which "another program" writes too.
    std::shared_ptr<InMemoryClipboard> clipboard = std::make_shared<InMemoryClipboard>();
    std::shared_ptr<ScoreStore> store;
    TestWindows windows;
    DocumentWindow* document = nullptr;
    DocumentMenus* menus = nullptr;

    MenuToolbarAgreement() {
        // The real single windows, which write their own flags.
        f.registry->setContents(SingleWindows::contents(*f.app, {}));
        StoreServices own = f.app->services().store;
        own.clipboard = clipboard;
        store = std::make_shared<ScoreStore>(own);
        store->startNewScore(NewTuneSetup{});
        document = windows.keep(DocumentWindow::open(*f.app, store));
        menus = &document->menus();
    }

    QAction& item(Command command) { return *menus->action(command); }
    QToolButton& button(Command command) { return *document->toolbar().button(command); }

    // Runs `command` from the toolbar when it is there, else from its menu.
    void run(Command command) {
        if (onToolbar(command))
            QTest::mouseClick(&button(command), Qt::LeftButton);
        else
            item(command).trigger();
    }

    // After one turn of the event loop, both sides show what their rules say
    // of the store of the tab shown, and agree where their rules do.
    void expectAgreement(const std::string& after) {
        SCOPED_TRACE("after " + after);
        QCoreApplication::processEvents();
        const CommandContext context{*f.app, document->tabs().current(), {}, document};
        for (const CommandEntry& entry : Commands::toolbar()) {
            const Command command = entry.command;
            SCOPED_TRACE(Commands::row(command).label);
            ASSERT_NE(menus->action(command), nullptr) << "every toolbar command is in a menu";
            EXPECT_EQ(item(command).isEnabled(), Commands::enabled(command, context));
            EXPECT_EQ(button(command).isEnabled(), Commands::toolbarEnabled(command, context));
            if (Commands::row(command).toolbarEnabled == nullptr) {
                EXPECT_EQ(item(command).isEnabled(), button(command).isEnabled());
            }
        }
        // A window toggle offers to close its window exactly while the window
        // is open, in the menu's label and the toolbar's red image alike.
        for (const auto& [command, scene] : {std::pair{C::keysWindow, Scene::keys},
                                             {C::setupWindow, Scene::setup},
                                             {C::playbackWindow, Scene::playback}}) {
            SCOPED_TRACE(Commands::row(command).label);
            const bool open = f.app->isShown(scene);
            EXPECT_EQ(item(command).text().startsWith(QStringLiteral("Chiudi")), open);
            EXPECT_EQ(document->toolbar().shownIcon(command).colour == CommandIcon::Colour::red, open);
        }
    }
};

TEST_F(MenuToolbarAgreement, AfterEveryCommandClipboardChangeAndWindowToggle) {
    // A changed tune with a selected measure: closing and quitting ask
    // first, and the unanswered prompt keeps the tune.
    change(*store);
    store->input.selectedMeasures = {store->score().measures.front().id};
    expectAgreement("opening");

    for (const CommandRow& row : Commands::rows()) {
        if (Commands::isSubmenu(row.id)) continue;
        run(row.id);
        expectAgreement(std::string(row.label));
        ASSERT_TRUE(windows[0]) << "the tune stays";
        // Each command starts with the toggled windows closed and the measure selected.
        for (const Scene scene : {Scene::keys, Scene::setup, Scene::playback}) f.registry->dismiss(scene);
        store->input.selectedMeasures = {store->score().measures.front().id};
        expectAgreement(std::string(row.label) + ", its windows closed");
    }

    // Another program puts measures on the clipboard, then text.
    store->copyMeasures();
    const std::optional<QByteArray> measures = clipboard->data(ScoreStore::measuresType());
    ASSERT_TRUE(measures);
    clipboard->setData(QStringLiteral("text/plain"), "Reel");
    expectAgreement("text on the clipboard");
    EXPECT_FALSE(button(C::paste).isEnabled());
    clipboard->setData(ScoreStore::measuresType(), *measures);
    expectAgreement("measures on the clipboard");
    EXPECT_TRUE(button(C::paste).isEnabled());

    // Each window opened and closed by the toolbar, by the menu and by the
    // window's own closing.
    for (const auto& [command, scene] : {std::pair{C::keysWindow, Scene::keys},
                                         {C::setupWindow, Scene::setup},
                                         {C::playbackWindow, Scene::playback}}) {
        const std::string name(Commands::row(command).label);
        QTest::mouseClick(&button(command), Qt::LeftButton);
        ASSERT_TRUE(f.app->isShown(scene));
        expectAgreement(name + " opened from the toolbar");
        QTest::mouseClick(&button(command), Qt::LeftButton);
        ASSERT_FALSE(f.app->isShown(scene));
        expectAgreement(name + " closed from the toolbar");
        item(command).trigger();
        ASSERT_TRUE(f.app->isShown(scene));
        expectAgreement(name + " opened from the menu");
        f.registry->window(scene)->close();
        expectAgreement(name + " closed by itself");
    }
}

// The window gives both sides the store of each tab it shows: a side left
// with the tab shown before would offer to copy the measure selected there.
TEST_F(MenuToolbarAgreement, BothFollowTheTabShownThroughSwitchesAndCloses) {
    auto other = std::make_shared<ScoreStore>(f.app->services().store);
    other->startNewScore(NewTuneSetup{});
    other->input.selectedMeasures = {other->score().measures.front().id};
    document->tabs().add(other);
    expectAgreement("a second tab with a selected measure");
    EXPECT_TRUE(item(C::copy).isEnabled());

    document->tabs().setCurrent(*store);
    expectAgreement("back to the first tab");
    EXPECT_FALSE(item(C::copy).isEnabled());
    // The menu acts on the tab shown, and hears of its changes alone.
    const std::size_t measures = store->score().measures.size();
    item(C::addMeasure).trigger();
    EXPECT_EQ(store->score().measures.size(), measures + 1);
    EXPECT_EQ(other->score().measures.size(), measures);
    other->input.selectedMeasures = {};
    store->input.selectedMeasures = {store->score().measures.front().id};
    expectAgreement("a measure selected in the tab shown");
    EXPECT_TRUE(button(C::copy).isEnabled());

    // The unchanged second tune closed from the menu: its tab goes, and both
    // sides are left with the first.
    document->tabs().setCurrent(*other);
    expectAgreement("the second tab shown again");
    item(C::closeFile).trigger();
    settleWindows();
    ASSERT_EQ(document->tabs().stores().size(), 1U);
    ASSERT_EQ(document->tabs().current(), store);
    other.reset();
    expectAgreement("the second tab closed");
    EXPECT_TRUE(item(C::copy).isEnabled());
    store->input.selectedMeasures = {};
    expectAgreement("the selection cleared");
    EXPECT_FALSE(button(C::copy).isEnabled());
}

TEST_F(MenuToolbarAgreement, TheRegistryTellsTheModelWhetherEachWindowShows) {
    for (const SceneRow& row : Scenes::table()) {
        const Scene scene = row.scene;
        SCOPED_TRACE(row.identifier);
        f.registry->show(scene);
        EXPECT_TRUE(f.app->isShown(scene));
        f.registry->window(scene)->hide();
        EXPECT_FALSE(f.app->isShown(scene));
        f.registry->show(scene);
        // Made to float: its new flags hide it, and it shows again.
        f.registry->showFloating(scene);
        EXPECT_TRUE(f.app->isShown(scene));
        // Gone without closing first.
        delete f.registry->window(scene);
        EXPECT_FALSE(f.app->isShown(scene));
    }
}

}  // namespace
}  // namespace skerrowin::app_test
