// The levels the windows stack in, on a desktop without a window manager:
// every modal window stands above the floating windows as it shows, whoever
// made it; a window presented while a modal window keeps the input from it
// comes forward under it, and the modal window takes the focus; a modal
// window that closes gives the focus back to the window it came from; work
// that would delete a window waits while a modal window runs.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <string>
#include <vector>

#include "tests/app/ShellFakes.h"
#include "ui/shell/AuxWindows.h"

namespace skerrowin::app_test {
namespace {

bool standsOnTop(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) && window.windowHandle() != nullptr &&
           window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

TEST(WindowLevels, ModalWindowsStandOnTopAsTheyShowTheFloatingOnesFromTheirEntryAndNoOtherDoes) {
    ShellFixture f;
    QWidget document;
    document.show();

    // A window-modal sheet, opened as the document windows open theirs.
    QDialog sheet(&document);
    sheet.setWindowModality(Qt::WindowModal);
    sheet.open();
    EXPECT_TRUE(standsOnTop(sheet));
    sheet.reject();

    // An application-modal alert run to its end, as the prompts are.
    bool alertOnTop = false;
    QMessageBox alert(&document);
    alert.setText(QStringLiteral("Vuoi salvare le modifiche?"));
    QTimer::singleShot(0, &alert, [&] {
        alertOnTop = standsOnTop(alert);
        alert.reject();
    });
    alert.exec();
    EXPECT_TRUE(alertOnTop);

    // A floating window: entered among the auxiliary windows, or a window
    // shown floating, which shows again at its level.
    QWidget palette(nullptr, Qt::Tool);
    AuxWindows::add(palette);
    QWidget guide;
    guide.show();
    f.levels->setFloating(guide);
    for (const QWidget* floating : {&palette, &guide}) {
        EXPECT_TRUE(floating->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(f.levels->floats(*floating));
    }
    EXPECT_TRUE(guide.isVisible());

    // Windows that block nothing keep their level.
    QDialog modeless(&document);
    modeless.show();
    EXPECT_FALSE(standsOnTop(modeless));
    EXPECT_FALSE(standsOnTop(document));
    EXPECT_FALSE(f.levels->floats(modeless));
    EXPECT_FALSE(f.levels->floats(document));
}

TEST(WindowLevels, AWindowPresentedUnderAnOpenModalWindowComesForwardUnderItAndTheModalTakesTheFocus) {
    ShellFixture f;
    QWidget first;
    QWidget second;
    first.show();
    // Modal windows opened over `first`, the last over the one before.
    struct Case {
        const char* what;
        std::vector<Qt::WindowModality> modals;
        QWidget* presented;
        // Which of the modal windows comes forward; -1: the window itself.
        int front;
    };
    const std::vector<Case> cases{
        {"an alert keeps the input from every other window", {Qt::ApplicationModal}, &second, 0},
        {"a sheet from the window it belongs to", {Qt::WindowModal}, &first, 0},
        {"a sheet from no other window", {Qt::WindowModal}, &second, -1},
        {"the last of two alerts from the first", {Qt::ApplicationModal, Qt::ApplicationModal}, &first, 1},
        {"an alert over a sheet from another window", {Qt::WindowModal, Qt::ApplicationModal}, &second, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::unique_ptr<QDialog>> modals;
        QWidget* over = &first;
        for (const Qt::WindowModality modality : c.modals) {
            modals.push_back(std::make_unique<QDialog>(over));
            modals.back()->setWindowModality(modality);
            modals.back()->show();
            over = modals.back().get();
        }
        ASSERT_TRUE(QTest::qWaitForWindowActive(modals.back().get()));
        second.hide();
        f.host->presented.clear();

        f.levels->present(*c.presented);
        QWidget* front = c.front < 0 ? c.presented : modals[static_cast<std::size_t>(c.front)].get();
        EXPECT_TRUE(c.presented->isVisible());
        EXPECT_EQ(f.host->presented, std::vector<QWidget*>{front});
        EXPECT_EQ(&f.levels->inFront(*c.presented), front);
        EXPECT_TRUE(QTest::qWaitForWindowActive(front));
        // The last opened goes first: each belongs to the one before.
        while (!modals.empty()) modals.pop_back();
    }
}

TEST(WindowLevels, AModalWindowThatClosesGivesTheFocusBackToTheWindowItCameFrom) {
    ShellFixture f;
    QWidget document;
    QWidget other;
    document.show();
    other.show();

    // A sheet gives it back to its document window even when another
    // window had the focus as it opened.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QDialog sheet(&document);
    sheet.setWindowModality(Qt::WindowModal);
    sheet.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    sheet.reject();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&document));

    // A window without a parent gives it back to the window that had it.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QDialog alert;
    alert.setWindowModality(Qt::ApplicationModal);
    alert.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&alert));
    alert.hide();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other));

    // A question over a panel gives it to the panel, which is open still;
    // the panel then to the document window.
    QDialog panel(&document);
    panel.setWindowModality(Qt::ApplicationModal);
    panel.show();
    QDialog question(&panel);
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&question));
    question.hide();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&panel));
    panel.hide();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&document));
}

// A modal window closes with a popup of its own still open (a file panel's
// completion list, closed by Return): the popup goes with it and the keys go
// back to the window it came from. An activation that comes while a popup
// is open, which Qt drops, is taken up once the last popup has closed: the
// window with the focus is the active one, where its shortcuts work.
TEST(WindowLevels, APopupLeftOpenNeitherOutlivesItsModalWindowNorKeepsTheActivation) {
    ShellFixture f;
    QWidget document;
    QWidget other;
    document.show();
    other.show();
    document.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&document));

    QDialog panel(&document);
    panel.setWindowModality(Qt::ApplicationModal);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    QWidget completions(nullptr, Qt::Popup);
    completions.resize(80, 40);
    completions.show();
    ASSERT_EQ(QApplication::activePopupWidget(), &completions);
    panel.hide();
    EXPECT_FALSE(completions.isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&document));

    QWidget menu(nullptr, Qt::Popup);
    menu.resize(80, 40);
    menu.show();
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    other.activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), other.windowHandle());
    menu.close();
    EXPECT_EQ(QApplication::activeWindow(), &other);
}

// Work that would delete a window (a hand-over's files, the closing of the
// new-tune window) waits while a modal window runs: deleted under the
// modal window's own event loop, the window would take the modal window
// with it.
TEST(WindowLevels, WorkWaitsUntilNoModalWindowRunsThenRunsInOrder) {
    ShellFixture f;
    QWidget document;
    document.show();
    std::vector<std::string> ran;
    const auto step = [&ran](std::string name) { return [&ran, name] { ran.push_back(name); }; };

    // No modal window: at once.
    f.levels->whenNoModal(step("at once"));
    EXPECT_EQ(ran, std::vector<std::string>{"at once"});
    ran.clear();

    // Given under a panel run with exec(): not while it shows, nor once it
    // has hidden and its loop has not returned, which may still be running
    // the code that opened it.
    QDialog panel(&document);
    panel.setWindowModality(Qt::ApplicationModal);
    bool ranUnderThePanel = false;
    QTimer::singleShot(0, &panel, [&] {
        EXPECT_TRUE(f.levels->modalRuns());
        f.levels->whenNoModal(step("first"));
        f.levels->whenNoModal(step("second"));
        QCoreApplication::processEvents();
        ranUnderThePanel = !ran.empty();
        panel.accept();
        // Hidden: its loop runs on to the end of this event.
        EXPECT_TRUE(f.levels->modalRuns());
        QCoreApplication::processEvents();
        ranUnderThePanel = ranUnderThePanel || !ran.empty();
    });
    panel.exec();
    EXPECT_FALSE(ranUnderThePanel);
    EXPECT_TRUE(ran.empty()) << "not before the code after exec() has run";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ran.empty(); }));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(f.levels->modalRuns());
    ran.clear();

    // A modal window that opens before the waiting step had its turn (a
    // shortcut typed at once) makes it wait again; one deleted while it
    // shows lets it run.
    auto sheet = std::make_unique<QDialog>(&document);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->open();
    f.levels->whenNoModal(step("after both"));
    sheet->reject();
    QDialog alert(&document);
    alert.setWindowModality(Qt::ApplicationModal);
    alert.open();
    QTest::qWait(50);
    EXPECT_TRUE(ran.empty());
    sheet->open();
    alert.reject();
    QTest::qWait(50);
    EXPECT_TRUE(ran.empty());
    sheet.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ran.empty(); }));
    EXPECT_EQ(ran, std::vector<std::string>{"after both"});
}

}  // namespace
}  // namespace skerrowin::app_test
