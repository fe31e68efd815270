// The one refresh of the menus and the toolbar (Commands::observe): however
// much the store, its clipboard and the application model changed in one
// turn of the event loop, it comes once on the next turn; with the owner of
// the subscriptions gone, a refresh still queued never comes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <memory>

#include "app/AppModel.h"
#include "app/Commands.h"
#include "store/Clipboard.h"
#include "store/InputState.h"
#include "store/PlaybackSettings.h"
#include "tests/app/ShellFakes.h"

namespace skerrowin::app_test {
namespace {

void nextTurn() { QCoreApplication::processEvents(); }

// What a menu bar or a toolbar holds: its sources and what it shows. Its
// refresh writes into the owner itself, so that a refresh after the owner
// is gone is a use after free that the address sanitizer reports.
struct Owner {
    int* refreshes;
    int shown = 0;
    CommandSources sources;
    Owner(AppModel& app, ScoreStore* store, int* counter) : refreshes(counter) {
        sources = Commands::observe(app, store, [this] {
            ++shown;
            ++*refreshes;
        });
    }
};

struct CommandSourcesTest : ::testing::Test {
    ShellFixture f;
    std::shared_ptr<InMemoryClipboard> clipboard = std::make_shared<InMemoryClipboard>();
    std::shared_ptr<ScoreStore> store;
    int refreshes = 0;

    CommandSourcesTest() {
        StoreServices own = f.app->services().store;
        own.clipboard = clipboard;
        store = std::make_shared<ScoreStore>(own);
        store->startNewScore(NewTuneSetup{});
        nextTurn();
    }

    void changeStore() { store->input.selectedMeasures = {store->score().measures.front().id}; }
    void changeClipboard() { clipboard->setData(QStringLiteral("text/plain"), "Reel"); }
    void changeModel() { f.app->setValuesVisible(!f.app->valuesVisible()); }
    void changeAll() {
        changeStore();
        changeClipboard();
        changeModel();
    }
};

TEST_F(CommandSourcesTest, ThreeSourcesChangedInOneTurnRefreshOnce) {
    Owner owner(*f.app, store.get(), &refreshes);
    nextTurn();
    EXPECT_EQ(refreshes, 0) << "nothing changed";

    changeAll();
    changeAll();
    EXPECT_EQ(refreshes, 0) << "not inside the change";
    nextTurn();
    EXPECT_EQ(refreshes, 1);
    nextTurn();
    EXPECT_EQ(refreshes, 1);

    // Each source alone is heard; the playing note, which moves every 33 ms,
    // is not one of them.
    struct Case {
        const char* name;
        std::function<void()> change;
        int refreshes;
    };
    const Case cases[] = {
        {"the store", [this] { changeStore(); }, 1},
        {"its clipboard", [this] { changeClipboard(); }, 1},
        {"the model", [this] { changeModel(); }, 1},
        {"the playing note", [this] { store->playback.playingNote = store->score().measures[0].id; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        refreshes = 0;
        c.change();
        nextTurn();
        EXPECT_EQ(refreshes, c.refreshes);
    }
}

TEST_F(CommandSourcesTest, WithoutAStoreTheModelAloneIsHeard) {
    Owner owner(*f.app, nullptr, &refreshes);
    changeAll();
    nextTurn();
    EXPECT_EQ(refreshes, 1);
    changeStore();
    changeClipboard();
    nextTurn();
    EXPECT_EQ(refreshes, 1);
}

TEST_F(CommandSourcesTest, OwnerGoneWithARefreshQueuedGivesNone) {
    // The owner goes after each source alone and after all three.
    const std::function<void()> changes[] = {[this] { changeStore(); }, [this] { changeClipboard(); },
                                             [this] { changeModel(); }, [this] { changeAll(); }};
    for (const auto& change : changes) {
        auto owner = std::make_unique<Owner>(*f.app, store.get(), &refreshes);
        change();
        owner.reset();
        nextTurn();
        EXPECT_EQ(refreshes, 0);
    }
    // Sources replaced, as when the window shows another tab: the old
    // queued refresh goes with them, and the new ones are heard once.
    Owner owner(*f.app, store.get(), &refreshes);
    changeAll();
    owner.sources = Commands::observe(*f.app, store.get(), [&] { ++refreshes; });
    nextTurn();
    EXPECT_EQ(refreshes, 0);
    changeAll();
    nextTurn();
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace skerrowin::app_test
