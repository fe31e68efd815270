// The save prompt, the quit confirmation and the language change.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/Translations.h"
#include "tests/app/ShellFakes.h"

namespace skerrowin::app_test {
namespace {

// The values are positions in an alert's button list, as the first test checks against
// defaultButton, destructiveButton and cancelButton. The enum is unscoped so that its names
// convert to the std::optional<int> that FakeAlerts hands back.
enum Button { save = 0, dontSave = 1, cancel = 2 };

TEST(SavePrompt, NamesTheTuneAndOffersSaveDontSaveAndCancel) {
    struct Case {
        const char* title;
        const char* name;
    };
    // An empty title and the two untitled names fall back to "Documento". The match is exact:
    // "untitled" in lower case counts as a real title. The last row carries markup, "%@" and a
    // percent sign, which must reach the message as typed.
    const std::vector<Case> cases{
        {"Reel", "Reel"},          {"", "Documento"},        {"Senza titolo", "Documento"},
        {"Untitled", "Documento"}, {"untitled", "untitled"}, {"<b>%@ 100%</b>", "<b>%@ 100%</b>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ShellFixture f;
        const auto store = f.tune(c.title);
        // No answer is queued, so the fake records the alert and then ends it without a button.
        // The result is dropped because only the wording and the button roles matter here.
        f.app->askSave(*store);
        ASSERT_EQ(f.alerts->asked.size(), 1u);
        const Alert& alert = f.alerts->asked[0];
        EXPECT_EQ(alert.message,
                  QStringLiteral("Vuoi salvare le modifiche a “%1”?").arg(QString::fromUtf8(c.name)));
        EXPECT_EQ(alert.informative, QStringLiteral("Se non salvi, le modifiche andranno perse."));
        EXPECT_EQ(alert.buttons, (QStringList{"Salva…", "Non salvare", "Annulla"}));
        EXPECT_EQ(alert.defaultButton, save);
        EXPECT_EQ(alert.destructiveButton, dontSave);
        EXPECT_EQ(alert.cancelButton, cancel);
    }
}

// Each row runs one prompt on a fresh fixture, then checks the result, the dirty flag and how many
// save panels were shown. Saving tries the tune's own file first and turns to the panel when there
// is none or the write fails, so a failed own file still ends saved and closed once the panel
// gives a good path.
TEST(SavePrompt, EveryAnswerAndEverySaveOutcome) {
    struct Case {
        const char* what;
        std::optional<int> answer;
        bool ownFile;                    // the tune has a file of its own
        bool ownFileWritable;            // ... in a folder that can be written
        // With nothing here setSavePath is not called and the panel cancels. A panel shown and
        // then cancelled, or one whose write fails, still counts in `panels`.
        std::optional<QString> panelTo;  // the save panel's answer, a name in the scratch folder
        bool closes;
        bool dirtyAfter;
        int panels;  // save panels shown
    };
    const std::vector<Case> cases{
        {"save to its own file", save, true, true, std::nullopt, true, false, 0},
        {"no file yet: the save panel", save, false, false, QStringLiteral("new.skwin"), true, false, 1},
        {"its own file fails: the save panel", save, true, false, QStringLiteral("new.skwin"), true, false,
         1},
        {"the save panel cancelled", save, false, false, std::nullopt, false, true, 1},
        {"the save panel's write fails", save, false, false, QStringLiteral("no-folder/new.skwin"), false,
         true, 1},
        {"don't save", dontSave, true, true, std::nullopt, true, true, 0},
        {"cancel", cancel, true, true, std::nullopt, false, true, 0},
        {"the alert ends without a button", std::nullopt, true, true, std::nullopt, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellFixture f;
        Scratch scratch;
        const auto store = f.app->makeStore();
        if (c.ownFile) {
            const QString file = scratch.document(QStringLiteral("own.skwin"), "Own");
            ASSERT_TRUE(store->load(file));
            // A folder in the file's place: writing the file fails.
            if (!c.ownFileWritable) {
                // The order matters: the store has to load the real file before it goes, and
                // mkpath cannot make a folder while a file holds that name.
                QFile::remove(file);
                QDir().mkpath(file);
            }
        } else {
            // A tune started this way has no file behind it, so a save has to go through the
            // panel.
            store->startNewScore({});
        }
        // This comes after the load or the new score, so that the edit is what leaves the store
        // dirty. Without it the rows that expect unsaved changes to remain could not hold.
        change(*store);
        if (c.panelTo) f.savePanel->setSavePath(scratch.path(*c.panelTo));
        f.alerts->answers = {c.answer};
        // Closing and being clean are separate results: "don't save" lets the tune close (true)
        // while the store stays dirty, and a cancel returns false with the changes kept.
        EXPECT_EQ(f.app->askSave(*store), c.closes);
        EXPECT_EQ(store->isDirty(), c.dirtyAfter);
        EXPECT_TRUE(store->hasScore()) << "the prompt never discards";
        EXPECT_EQ(static_cast<int>(f.savePanel->panelRequests().size()), c.panels);
    }
}

// askSave receives only the store, so the alert's parent has to be found through the window
// registered as showing it. FakeDocumentWindow makes that registration with showDocument when it
// is built.
TEST(SavePrompt, IsModalOverTheTunesWindow) {
    ShellFixture f;
    const auto store = f.tune();
    FakeDocumentWindow& window = f.openWindow(store);
    f.app->askSave(*store);
    ASSERT_EQ(f.alerts->parents.size(), 1u);
    EXPECT_EQ(f.alerts->parents[0], &window.window);
}

// Googletest builds a new fixture object for each test, not for each row of a table. A test that
// loops over cases therefore shares one model, one set of windows and one scratch folder, and has
// to reset what the rows would pass on.
class QuitConfirmation : public ::testing::Test {
protected:
    ShellFixture f;
    Scratch scratch;

    // Three dirty tunes with files of their own, in three windows.
    std::vector<std::shared_ptr<ScoreStore>> threeDirtyTunes() {
        std::vector<std::shared_ptr<ScoreStore>> stores;
        for (const char* title : {"One", "Two", "Three"}) {
            auto store = f.app->makeStore();
            // Opening the document for writing truncates it, so each call starts again from
            // freshly written files. A row that saved its change to One.skwin leaves nothing
            // behind for the next row.
            store->load(scratch.document(QString::fromUtf8(title) + ".skwin", title));
            change(*store);
            f.openWindow(store);
            stores.push_back(store);
        }
        return stores;
    }
    std::vector<QString> askedAbout() const {
        std::vector<QString> names;
        for (const Alert& alert : f.alerts->asked) names.push_back(alert.message);
        return names;
    }
    // Builds the full Italian message for a tune name, so that askedAbout() can be compared as a
    // whole list, which checks number, order and names at once.
    static QString about(const char* name) {
        return QStringLiteral("Vuoi salvare le modifiche a “%1”?").arg(QString::fromUtf8(name));
    }
};

// The answers are used up one per alert. With {save, cancel} the first tune is saved, the second
// prompt returns a cancel, confirmQuit gives false and "Three" is not asked about.
TEST_F(QuitConfirmation, AsksForEachDirtyTuneInOrderAndStopsAtTheFirstCancel) {
    struct Case {
        const char* what;
        std::deque<std::optional<int>> answers;
        bool quits;
        std::vector<QString> asked;
    };
    const std::vector<Case> cases{
        {"every tune saved", {save, save, save}, true, {about("One"), about("Two"), about("Three")}},
        {"none saved", {dontSave, dontSave, dontSave}, true, {about("One"), about("Two"), about("Three")}},
        {"cancel at the second", {save, cancel}, false, {about("One"), about("Two")}},
        {"cancel at the first", {cancel}, false, {about("One")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row's windows and recorded alerts must go first. Tunes that row left dirty
        // would otherwise still be open and be asked about again, and its messages would stand
        // ahead of the new ones.
        f.windows.clear();
        f.alerts->asked.clear();
        const auto stores = threeDirtyTunes();
        f.alerts->answers = c.answers;
        // Cleared last, right before the quit, so that the count below holds only the windows
        // brought forward by confirmQuit itself.
        f.host->presented.clear();
        EXPECT_EQ(f.app->confirmQuit(), c.quits);
        EXPECT_EQ(askedAbout(), c.asked);
        // Each tune was brought forward before it was asked about.
        EXPECT_EQ(f.host->presented.size(), c.asked.size());
        // The first stays saved when the second cancels.
        if (c.answers.front() == save) {
            EXPECT_FALSE(stores[0]->isDirty());
        }
        // confirmQuit reports its outcome only through the return value; the flag stays false even
        // when every tune was let go.
        EXPECT_FALSE(f.app->quitConfirmed);
    }
}

TEST_F(QuitConfirmation, ShowsEachDirtyTuneInItsWindowBeforeAsking) {
    const auto clean = f.tune("Clean");
    FakeDocumentWindow& window = f.openWindow(clean);
    auto dirty = f.tune("Dirty");
    change(*dirty);
    window.tabs->add(dirty);
    // Puts the clean tune in front, so the dirty one can be current at the end only if confirmQuit
    // switched to its tab. The cancel queued next also shows that the tab stays in front after the
    // quit stops.
    window.tabs->setCurrent(*clean);
    f.alerts->answers = {cancel};
    EXPECT_FALSE(f.app->confirmQuit());
    EXPECT_EQ(window.tabs->current(), dirty);
    EXPECT_EQ(f.alerts->asked.size(), 1u) << "clean tunes are not asked about";
}

TEST_F(QuitConfirmation, QuitsOnlyWhenConfirmedAndAtOnceAfterTheRestart) {
    const auto stores = threeDirtyTunes();
    f.alerts->answers = {cancel};
    f.app->requestQuit();
    EXPECT_EQ(f.host->quits, 0);
    // Sets by hand the flag that an agreed language restart leaves set. The three tunes are still
    // dirty, yet the second request quits without a prompt, so the alert count stays at one.
    f.app->quitConfirmed = true;
    f.app->requestQuit();
    EXPECT_EQ(f.host->quits, 1);
    EXPECT_EQ(f.alerts->asked.size(), 1u);
}

// A file handed over is never taken by a program about to end: from the
// moment a quit begins no file is taken until the quit stops, and a file
// taken just before it began, still waiting to open, stops the quit.
TEST(QuitFiles, TakesNoFileOnceBegunAndStopsForAFileStillWaiting) {
    struct Case {
        const char* what;
        std::deque<std::optional<int>> answers;
        bool fileWaiting;
        bool quits;
    };
    const std::vector<Case> cases{
        {"every tune let go", {dontSave, dontSave, dontSave}, false, true},
        {"cancelled at the second tune", {dontSave, cancel}, false, false},
        {"a file taken before the quit is still waiting", {dontSave, dontSave, dontSave}, true, false},
    };
    const Scratch scratch;
    const QString waiting = scratch.document(QStringLiteral("waiting.skwin"), "Waiting");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellFixture f;
        for (const char* title : {"One", "Two", "Three"}) {
            const auto dirty = f.tune(title);
            change(*dirty);
            f.openWindow(dirty);
        }
        // Put straight into the queue to stand for a file already taken but not yet opened when
        // the quit begins.
        if (c.fileWaiting) f.app->pendingFiles.push_back(waiting);
        std::vector<bool> takenWhileAsking;
        // The fake runs this inside each choose() call, before the answer is returned, so one
        // entry is recorded per alert, taken in the middle of the quit.
        f.alerts->whileOpen = [&] { takenWhileAsking.push_back(f.app->takesFiles()); };
        f.alerts->answers = c.answers;
        f.app->requestQuit();
        EXPECT_EQ(f.host->quits, c.quits ? 1 : 0);
        // The comparison checks two things: no file is taken during any prompt, and there is one
        // prompt per answer. {dontSave, cancel} must give exactly two false entries, and the row
        // with a waiting file still asks about all three tunes.
        EXPECT_EQ(takenWhileAsking, std::vector<bool>(c.answers.size(), false));
        EXPECT_EQ(f.app->takesFiles(), !c.quits) << "until the program ends";
        EXPECT_TRUE(f.app->pendingFiles.empty());
        std::size_t tunes = 0;
        for (const auto& window : f.windows) tunes += window->tabs->stores().size();
        // The fake host only counts quits, so the three windows stay open in every row. The
        // waiting file adds one more tune, 3 + 1 = 4, which shows that it was opened and not just
        // dropped from the queue.
        EXPECT_EQ(tunes, c.fileWaiting ? 4u : 3u) << "the file waiting opens";
    }
}

TEST(LanguageChange, RestartsOnceOnlyWhenAgreedAndEveryTuneIsSafe) {
    // This alert has two buttons, so the three-button positions above do not fit it. The save
    // prompt that may follow still uses those, which is why a row can mix restart with cancel or
    // dontSave.
    enum Restart { restart = 0, no = 1 };
    struct Case {
        const char* what;
        std::string code;
        std::deque<std::optional<int>> answers;  // the restart alert, then the save prompt
        bool restarts;
        int alerts;
    };
    // The expected texts below are Italian, and the first row relies on "it" being the language in
    // force.
    ASSERT_EQ(Translations::language(), "it");
    // The first two rows queue an agreement that must stay unused, as no alert may appear for
    // them. In the others `alerts` counts the restart question and the save prompt together, so
    // {restart, cancel} gives 2.
    const std::vector<Case> cases{
        {"the language in force", "it", {restart}, false, 0},
        {"a language the application does not have", "fr", {restart}, false, 0},
        {"cancelled", "en", {no}, false, 1},
        {"the alert ends without a button", "en", {std::nullopt}, false, 1},
        {"a save cancelled", "en", {restart, cancel}, false, 2},
        {"agreed, the tune not saved", "en", {restart, dontSave}, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellFixture f;
        const auto dirty = f.tune();
        change(*dirty);
        f.openWindow(dirty);
        f.alerts->answers = c.answers;
        f.app->requestLanguageChange(c.code);
        ASSERT_EQ(static_cast<int>(f.alerts->asked.size()), c.alerts);
        if (c.alerts > 0) {
            const Alert& alert = f.alerts->asked[0];
            EXPECT_EQ(alert.message, QStringLiteral("Per cambiare lingua è necessario riavviare Skerrowin."));
            EXPECT_EQ(alert.informative, QStringLiteral("Vuoi riavviare ora?"));
            EXPECT_EQ(alert.buttons, (QStringList{"Riavvia", "Annulla"}));
            EXPECT_EQ(alert.cancelButton, 1);
        }
        using Written = std::map<QString, QString>;
        // The whole map is compared, so a refused or stopped change must leave the settings
        // untouched, and an agreed one must write the language key and nothing else.
        const Written written =
            c.restarts ? Written{{QStringLiteral("language"), QString::fromStdString(c.code)}} : Written{};
        EXPECT_EQ(f.settings->values, written);
        EXPECT_EQ(f.relauncher->relaunches, c.restarts ? 1 : 0);
        EXPECT_EQ(f.host->quits, c.restarts ? 1 : 0);
        // Set once the user has agreed, so that the quit which follows does not ask again: the
        // last row leaves its tune dirty and still sees only two alerts.
        EXPECT_EQ(f.app->quitConfirmed, c.restarts);
    }
}

}  // namespace
}  // namespace skerrowin::app_test
