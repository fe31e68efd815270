// The floating palettes: one window each for the application, placed once
// against the document window, acting on the active document, never taking
// the keyboard, and tied to the model's palette flags.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>

#include "platform/desktop/X11ToolWindows.h"
#include "store/InputState.h"
#include "tests/app/ShellFakes.h"
#include "tests/ui/shell/TestWindows.h"
#include "ui/document/DocumentView.h"
#include "ui/palettes/PaletteView.h"
#include "ui/shell/DocumentWindow.h"
#include "ui/shell/FloatingPalettes.h"
#include "ui/shell/ToolWindows.h"

namespace skerrowin::app_test {
namespace {

class FloatingPalettesTest : public ::testing::Test {
protected:
    ShellFixture f;
    FloatingPalettes palettes{*f.app};

    DocumentWindow* window(const std::shared_ptr<ScoreStore>& store) {
        auto* made = new DocumentWindow(*f.app, store);
        f.host->present(*made);
        windows.keep(made);
        EXPECT_TRUE(QTest::qWaitForWindowActive(made));
        return made;
    }
    PaletteView& palette(PaletteKind kind) {
        QWidget* shown = palettes.window(kind);
        EXPECT_NE(shown, nullptr);
        return *shown->findChild<PaletteView*>();
    }

    TestWindows windows;
};

TEST_F(FloatingPalettesTest,
       FirstShowIsPlacedBelowTheDocumentWindowClearOfTheOthersAndLaterShowsKeepTheUsersPlace) {
    DocumentWindow* document = window(f.tune());
    const QPoint corner = document->frameGeometry().topLeft();
    f.app->setPaletteVisible(true);
    f.app->setValuesVisible(true);
    f.app->setBarlinesVisible(true);
    // 24 right of the window's edge, 140 below its top unless that is over
    // its bars: the embellishment row's label stays in sight.
    const int barsBottom = document->view().embellishmentRow().mapToGlobal(QPoint(0, 0)).y() +
                           document->view().embellishmentRow().height();
    EXPECT_EQ(palettes.window(PaletteKind::tools)->frameGeometry().topLeft(),
              QPoint(corner.x() + 24, std::max(corner.y() + 140, barsBottom + 8)));
    // The screen is too short for the three in one column: each stands
    // inside it, clear of the others by the gap.
    const QRect area = document->screen()->availableGeometry();
    std::vector<QRect> frames;
    for (const PaletteKind kind : {PaletteKind::tools, PaletteKind::values, PaletteKind::barlines}) {
        QWidget* shown = palettes.window(kind);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(area.contains(shown->frameGeometry())) << shown->objectName().toStdString();
        for (const QRect& other : frames)
            EXPECT_FALSE(shown->frameGeometry().marginsAdded(QMargins(7, 7, 7, 7)).intersects(other))
                << shown->objectName().toStdString();
        frames.push_back(shown->frameGeometry());
        EXPECT_TRUE(shown->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        EXPECT_TRUE(shown->testAttribute(Qt::WA_ShowWithoutActivating));
        // Its content's size, which it can be neither shrunk below nor grown beyond.
        EXPECT_EQ(shown->minimumSize(), shown->maximumSize());
        EXPECT_EQ(shown->size(), shown->findChild<PaletteView*>()->sizeHint());
        EXPECT_FALSE(shown->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(shown->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    }
    EXPECT_EQ(palettes.window(PaletteKind::values)->windowTitle(), "Valori");
    QWidget* tools = palettes.window(PaletteKind::tools);
    tools->move(300, 200);
    f.app->setPaletteVisible(false);
    EXPECT_FALSE(tools->isVisible());
    f.app->setPaletteVisible(true);
    EXPECT_EQ(palettes.window(PaletteKind::tools), tools);
    EXPECT_EQ(tools->pos(), QPoint(300, 200));
}

TEST_F(FloatingPalettesTest, CloseButtonClearsTheFlagAndTheFlagReopensTheSameWindow) {
    window(f.tune());
    f.app->setBarlinesVisible(true);
    QWidget* barlines = palettes.window(PaletteKind::barlines);
    barlines->close();
    EXPECT_FALSE(f.app->barlinesVisible());
    EXPECT_FALSE(barlines->isVisible());
    f.app->setBarlinesVisible(true);
    EXPECT_EQ(palettes.window(PaletteKind::barlines), barlines);
    EXPECT_TRUE(barlines->isVisible());
}

TEST_F(FloatingPalettesTest, ActsOnTheActiveDocumentAndLeavesTheKeyboardToThePage) {
    const auto first = f.tune("A");
    const auto second = f.tune("B");
    f.app->setValuesVisible(true);
    // No document active yet: an empty area without buttons.
    EXPECT_FALSE(palette(PaletteKind::values).buttons().front()->isVisibleTo(&palette(PaletteKind::values)));
    window(first);
    DocumentWindow* other = window(second);
    EXPECT_EQ(palette(PaletteKind::values).store(), second);
    QTest::mouseClick(palette(PaletteKind::values).button("Croma"), Qt::LeftButton);
    EXPECT_EQ(second->input.inputValue(), Value::eighth);
    EXPECT_EQ(first->input.inputValue(), Value::quarter);
    // The document window stays active, and the next key reaches its page.
    EXPECT_EQ(QApplication::activeWindow(), other);
    ScoreCanvas* canvas = other->view().canvas();
    ASSERT_NE(canvas, nullptr);
    canvas->setFocus();
    QTest::mouseClick(palette(PaletteKind::values).button("Minima"), Qt::LeftButton);
    EXPECT_EQ(second->input.inputValue(), Value::half);
    EXPECT_EQ(QApplication::focusWidget(), canvas);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
    EXPECT_EQ(second->input.inputValue(), Value::eighth);
}

// The guide shown floating from the new-tune window is an ordinary window
// that the levels make float: a palette gives the keys back past it, as past
// any floating window, to the document window.
TEST_F(FloatingPalettesTest, APressGivesTheKeysToTheDocumentWindowNotToAWindowShownFloating) {
    const auto store = f.tune();
    DocumentWindow* document = window(store);
    f.app->setValuesVisible(true);
    f.app->windows().showFloating(Scene::help);
    QWidget* guide = f.registry->window(Scene::help);
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(guide));
    EXPECT_TRUE(f.levels->floats(*guide));
    EXPECT_TRUE(f.levels->floats(*palettes.window(PaletteKind::values)));
    EXPECT_FALSE(f.levels->floats(*document));

    QTest::mouseClick(palette(PaletteKind::values).button("Croma"), Qt::LeftButton);
    EXPECT_EQ(store->input.inputValue(), Value::eighth);
    EXPECT_TRUE(QTest::qWaitForWindowActive(document));
    EXPECT_TRUE(guide->isVisible());
}

TEST_F(FloatingPalettesTest, ADialogOfTheDocumentWindowLeavesThePalettesAtWork) {
    // The palettes stand by the document window as its tool windows, yet a
    // dialog over that window must not block them as it blocks the window.
    const ToolWindows toolWindows(*f.app, platform::markToolWindow);
    const auto store = f.tune();
    DocumentWindow* document = window(store);
    f.app->setValuesVisible(true);
    QWidget* values = palettes.window(PaletteKind::values);
    ASSERT_NE(values, nullptr);
    QTest::qWait(50);
    QDialog dialog(document);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.open();
    QTest::qWait(50);
    // Through the window, as the desktop delivers it: a blocked window drops it.
    QWidget* eighth = palette(PaletteKind::values).button("Croma");
    QTest::mouseClick(values->windowHandle(), Qt::LeftButton, {},
                      eighth->mapTo(values, eighth->rect().center()));
    EXPECT_EQ(store->input.inputValue(), Value::eighth);
    dialog.reject();
}

}  // namespace
}  // namespace skerrowin::app_test
