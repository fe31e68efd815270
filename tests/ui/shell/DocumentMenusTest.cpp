// The menu bar of a document window on Qt's offscreen platform: its menus,
// the items following the store and the windows, their images, and the
// commands reaching the store, the exporter, the importer and the
// application model through their shortcuts and items; the keys of the
// windows without a document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include "platform/headless/HeadlessExportDialogs.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "tests/app/ShellFakes.h"
#include "tests/ui/shell/TestWindows.h"
#include "ui/shell/DocumentMenus.h"
#include "ui/shell/DocumentWindow.h"
#include "ui/shell/DocumentlessCommands.h"
#include "ui/shell/QuitShortcut.h"
#include "ui/shell/SingleWindows.h"

namespace skerrowin::app_test {
namespace {

using C = Command;
enum Button { save = 0, dontSave = 1, cancel = 2 };

// The BWW open panel answers `path`; alerts are counted.
struct FakeBWWDialogs final : BWWImportDialogs {
    std::optional<QString> path;
    int* alerts;
    FakeBWWDialogs(std::optional<QString> chosen, int* counter) : path(std::move(chosen)), alerts(counter) {}
    std::optional<QString> chooseBWWFile() override { return path; }
    void showAlert(const QString&, const QString&) override { ++*alerts; }
};

class DocumentMenusTest : public ::testing::Test {
protected:
    ShellFixture f;
    Scratch scratch;
    std::optional<QString> bwwPath;
    int bwwAlerts = 0;
    TestWindows windows;

    DocumentMenusTest() {
        // The real single windows, which keep the model's flags of them.
        f.registry->setContents(SingleWindows::contents(*f.app, services()));
        f.app->openAction = [this](std::shared_ptr<ScoreStore> store) {
            windows.keep(open(std::move(store)));
        };
    }

    CommandServices services() {
        CommandServices s;
        s.exportDialogs = [this](QWidget*) -> std::unique_ptr<ExportDialogs> {
            return std::make_unique<platform::HeadlessExportDialogs>(scratch.path(QStringLiteral("tune.pdf")),
                                                                     std::nullopt);
        };
        s.bwwDialogs = [this](QWidget*) -> std::unique_ptr<BWWImportDialogs> {
            return std::make_unique<FakeBWWDialogs>(bwwPath, &bwwAlerts);
        };
        return s;
    }
    DocumentWindow* open(std::shared_ptr<ScoreStore> store) {
        return DocumentWindow::open(*f.app, std::move(store), {}, services());
    }
    // A shown, active document window of its own with its menu bar.
    DocumentWindow* window(const std::shared_ptr<ScoreStore>& store) {
        DocumentWindow* made = open(store);
        windows.keep(made);
        made->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(made));
        return made;
    }
    static DocumentMenus& menus(DocumentWindow* window) { return window->menus(); }
    static QAction* item(DocumentWindow* window, C command) {
        QCoreApplication::processEvents();
        return menus(window).action(command);
    }
    static void settle() { settleWindows(); }
};

TEST_F(DocumentMenusTest, TheMenuBarHoldsTheMenusInOrder) {
    DocumentWindow* shown = window(f.tune());
    QStringList titles;
    for (QAction* menu : shown->menuBar()->actions()) titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"File", "Modifica", "Vista", "Strumenti", "Aiuto"}));
    QStringList file;
    for (QAction* action : shown->menuBar()->actions().front()->menu()->actions())
        if (!action->isSeparator()) file << action->text();
    EXPECT_EQ(file,
              (QStringList{"Nuovo…", "Apri file…", "Chiudi file…", "Importa BWW…", "Esporta PDF…", "Salva",
                           "Salva come…", "Margini di stampa…", "Stampa…", "Esci da Skerrowin"}));
}

// The item labelled `label` of `menu`; null when there is none.
QAction* itemLabelled(QMenu* menu, const QString& label) {
    for (QAction* action : menu->actions())
        if (action->text() == label) return action;
    return nullptr;
}

// The pixels of `rect` in `image` that differ clearly from `background`.
int inked(const QImage& image, const QRect& rect, QColor background) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.lightness() - background.lightness()) > 60) ++count;
        }
    return count;
}

TEST_F(DocumentMenusTest, EditAndToolsItemsShowTheirImagesAndAShortcutOnce) {
    DocumentWindow* shown = window(f.tune());
    const QList<QAction*> bar = shown->menuBar()->actions();
    QMenu* file = bar.at(0)->menu();
    QMenu* tools = bar.at(3)->menu();
    // Undo stands in Edit with its key and in Tools without it; copy and
    // paste read as measures in Tools.
    const QList<QAction*> undo = menus(shown).items(C::undo);
    ASSERT_EQ(undo.size(), 2);
    EXPECT_EQ(undo[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_TRUE(undo[1]->shortcut().isEmpty());
    EXPECT_EQ(menus(shown).items(C::copy).at(1)->text(), QStringLiteral("Copia battute"));
    EXPECT_FALSE(menus(shown).items(C::exportPDF).at(1)->icon().isNull());
    EXPECT_TRUE(menus(shown).items(C::exportPDF).at(0)->icon().isNull()) << "the File menu shows no images";
    for (QAction* action : tools->actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
        }
    }

    // The drawn measure of "Aggiungi sistema" stands before its label at
    // 26 × 18, centred in the icon column (as wide as the measure, 4 points
    // from the item's edge): its staff lines are inked where the narrower
    // symbol of "Annulla" leaves the column empty.
    tools->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    const QImage image = tools->grab().toImage();
    const auto iconArea = [tools](QAction* action) {
        const QRect row = tools->actionGeometry(action);
        return QRect(row.left() + 4 + (30 - 26) / 2, row.center().y() - 9, 26, 18);
    };
    QAction* addSystem = itemLabelled(tools, QStringLiteral("Aggiungi sistema"));
    ASSERT_NE(addSystem, nullptr);
    const QRect measure = iconArea(addSystem);
    const QColor background = image.pixelColor(tools->actionGeometry(addSystem).right() - 4, measure.top());
    // The staff spans x 1 to 23 and y 7 to 17 of the 34 × 24 drawing, y up.
    const QRect staff(measure.left() + 1, measure.top() + 5, 16, 8);
    EXPECT_GT(inked(image, staff, background), 40);
    EXPECT_EQ(inked(image, measure.adjusted(0, 0, 0, -15), background), 0) << "nothing above the staff";
    const QRect staffStart(measure.left() + 1, measure.top() + 5, 3, 8);
    EXPECT_GT(inked(image, staffStart, background), 3);
    EXPECT_EQ(inked(image, staffStart.translated(0, iconArea(undo[1]).top() - measure.top()), background), 0);
    tools->hide();
    EXPECT_TRUE(file->actions().front()->icon().isNull());
}

TEST_F(DocumentMenusTest, ItemsFollowTheSelectionAndTheWindows) {
    const auto store = f.tune();
    DocumentWindow* shown = window(store);
    EXPECT_FALSE(item(shown, C::copy)->isEnabled());
    store->input.selectedMeasures = {store->score().measures.front().id};
    EXPECT_TRUE(item(shown, C::copy)->isEnabled());
    EXPECT_TRUE(item(shown, C::measuresPerSystem)->isEnabled());

    // The panel toggle shows its flag; the window toggle opens and closes.
    item(shown, C::valuesPanel)->trigger();
    EXPECT_TRUE(f.app->valuesVisible());
    EXPECT_TRUE(item(shown, C::valuesPanel)->isChecked());
    item(shown, C::setupWindow)->trigger();
    EXPECT_TRUE(f.app->isShown(Scene::setup));
    EXPECT_EQ(item(shown, C::setupWindow)->text(), QStringLiteral("Chiudi Nuovo brano"));
    item(shown, C::setupWindow)->trigger();
    EXPECT_FALSE(f.app->isShown(Scene::setup));
}

TEST_F(DocumentMenusTest, ShortcutsCopyPasteAndUndoMeasures) {
    StoreServices own = f.app->services().store;
    own.clipboard = std::make_shared<InMemoryClipboard>();
    auto store = std::make_shared<ScoreStore>(own);
    store->startNewScore(NewTuneSetup{});
    DocumentWindow* shown = window(store);
    store->input.selectedMeasures = {store->score().measures.front().id};
    settle();
    EXPECT_FALSE(item(shown, C::paste)->isEnabled());
    QTest::keyClick(shown, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(item(shown, C::paste)->isEnabled());

    store->setLandscape(true);
    QTest::keyClick(shown, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(store->score().landscape);
}

TEST_F(DocumentMenusTest, SaveWritesThroughThePanelThenToTheFile) {
    const auto store = f.tune("Salvato");
    DocumentWindow* shown = window(store);
    const QString path = scratch.path(QStringLiteral("salvato.skwin"));
    f.savePanel->setSavePath(path);
    QTest::keyClick(shown, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(store->isDirty());

    // With a file, saving writes there without the panel.
    f.savePanel->setSavePath(std::nullopt);
    change(*store);
    QTest::keyClick(shown, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(store->isDirty());
}

TEST_F(DocumentMenusTest, ExportPrintMarginsAndOrientationReachTheStore) {
    const auto store = f.tune();
    DocumentWindow* shown = window(store);
    item(shown, C::exportPDF)->trigger();
    QFile pdf(scratch.path(QStringLiteral("tune.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));

    item(shown, C::printMargins)->trigger();
    EXPECT_TRUE(store->dialogs.showPrintMargins());
    store->dialogs.showPrintMargins = false;
    // The orientation item's image follows its label.
    const qint64 landscapeImage = item(shown, C::orientation)->icon().cacheKey();
    item(shown, C::orientation)->trigger();
    EXPECT_TRUE(store->score().landscape);
    EXPECT_EQ(item(shown, C::orientation)->text(), QStringLiteral("Pagina in verticale"));
    EXPECT_NE(item(shown, C::orientation)->icon().cacheKey(), landscapeImage);
}

// The item labelled `label` of a submenu, filled as it opens.
QAction* choice(QMenu* menu, const QString& label) {
    emit menu->aboutToShow();
    for (QAction* action : menu->actions())
        if (action->text() == label) return action;
    ADD_FAILURE() << "no item " << label.toStdString();
    return nullptr;
}

TEST_F(DocumentMenusTest, TextAndNotationSubmenusSetTheStyleAndTheZoom) {
    const auto store = f.tune();
    DocumentWindow* shown = window(store);
    EXPECT_FALSE(item(shown, C::textMenu)->isEnabled());
    store->addFreeText(0, {100, 100});
    ASSERT_TRUE(item(shown, C::textMenu)->isEnabled());
    QMenu* text = item(shown, C::textMenu)->menu();
    if (QAction* bold = choice(text, QStringLiteral("Grassetto"))) bold->trigger();
    ASSERT_TRUE(store->activeTextStyle());
    EXPECT_TRUE(store->activeTextStyle()->bold);
    // Shown checked now; choosing it again turns bold off.
    if (QAction* bold = choice(text, QStringLiteral("✓ Grassetto"))) bold->trigger();
    EXPECT_FALSE(store->activeTextStyle()->bold);

    QMenu* notation = item(shown, C::notationMenu)->menu();
    if (QAction* smaller = choice(notation, QStringLiteral("80%"))) smaller->trigger();
    EXPECT_DOUBLE_EQ(store->score().zoom, 0.6);
    EXPECT_TRUE(choice(notation, QStringLiteral("✓ 80%")));
}

TEST_F(DocumentMenusTest, ImportingTwoTunesOpensTwoTabs) {
    DocumentWindow* shown = window(f.tune());
    bwwPath = QStringLiteral(SKERROWIN_TEST_DATA "/app/two-tunes.bww");
    item(shown, C::importBWW)->trigger();
    settle();
    ASSERT_EQ(shown->tabs().stores().size(), 3U);
    EXPECT_EQ(shown->tabs().stores()[1]->score().title, "Due tempi");
    EXPECT_EQ(shown->tabs().stores()[2]->score().title, "Due tempi (6/8)");
}

TEST_F(DocumentMenusTest, ClosingAChangedTuneAsksFirst) {
    const auto kept = f.tune("Tenuto");
    const auto dropped = f.tune("Lasciato");
    DocumentWindow* shown = window(kept);
    shown->tabs().add(dropped);
    change(*dropped);
    // Cancel keeps the tune; "Non salvare" lets it go.
    f.alerts->answers = {cancel, dontSave};
    QTest::keyClick(shown, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(dropped->hasScore());
    QTest::keyClick(shown, Qt::Key_W, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(dropped->hasScore());
    EXPECT_EQ(f.alerts->asked.size(), 2U);
    ASSERT_EQ(shown->tabs().stores().size(), 1U);
    EXPECT_EQ(shown->tabs().current(), kept);
}

TEST_F(DocumentMenusTest, CtrlQQuitsFromTheMenuAlone) {
    DocumentWindow* shown = window(f.tune());
    QTest::keyClick(shown, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(f.host->quits, 1);
}

TEST_F(DocumentMenusTest, WindowsWithoutADocumentOfferNewTuneTheGuideAndQuit) {
    QWidget plain;
    // The window's own quit action gives its key to the table's.
    int ownQuits = 0;
    addQuitShortcut(plain, [&ownQuits] { ++ownQuits; });
    DocumentlessCommands::install(plain, *f.app, services());
    f.host->present(plain);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&plain));
    QTest::keyClick(&plain, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(f.host->quits, 1);
    EXPECT_EQ(ownQuits, 0);
    QTest::keyClick(&plain, Qt::Key_F1);
    EXPECT_TRUE(f.app->isShown(Scene::help));
    f.app->windows().dismiss(Scene::help);
    plain.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&plain));
    QTest::keyClick(&plain, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(f.app->isShown(Scene::setup));
}

}  // namespace
}  // namespace skerrowin::app_test
