// The toolbar of a document window: its buttons run their commands on the
// window's store and follow it, its window toggles go through the registry,
// its close item asks before losing changes, its measure images are drawn,
// and the tool row's handles follow the palette flags.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "store/Clipboard.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "tests/app/ShellFakes.h"
#include "ui/common/Symbols.h"
#include "ui/common/Theme.h"
#include "ui/document/DocumentView.h"
#include "ui/shell/CommandWidgets.h"
#include "ui/shell/DocumentWindow.h"
#include "ui/shell/SingleWindows.h"

namespace skerrowin::app_test {
namespace {

enum Button { save = 0, dontSave = 1, cancel = 2 };

struct DocumentToolbarTest : ::testing::Test {
    ShellFixture f;
    // The clipboard of the window's store alone, so that no other test's
    // copy counts.
    std::shared_ptr<InMemoryClipboard> clipboard = std::make_shared<InMemoryClipboard>();
    QPointer<DocumentWindow> document;

    DocumentToolbarTest() {
        // The real single windows, which keep the model's flags of them.
        f.registry->setContents(SingleWindows::contents(*f.app, {}));
        StoreServices own = f.app->services().store;
        own.clipboard = clipboard;
        auto store = std::make_shared<ScoreStore>(own);
        store->startNewScore(NewTuneSetup{});
        document = DocumentWindow::open(*f.app, store);
    }
    ~DocumentToolbarTest() override {
        delete document.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QToolButton& button(Command command) { return *document->toolbar().button(command); }
    void click(Command command) { QTest::mouseClick(&button(command), Qt::LeftButton); }
    // The toolbar shows a change on the next turn of the event loop.
    static void turn() { QCoreApplication::processEvents(); }
};

TEST_F(DocumentToolbarTest, ButtonsRunTheirCommandsAndFollowTheStore) {
    const std::shared_ptr<ScoreStore> store = document->view().store();
    int width = 0;
    for (const CommandEntry& entry : Commands::toolbar()) {
        EXPECT_EQ(button(entry.command).focusPolicy(), Qt::NoFocus);
        width += button(entry.command).sizeHint().width();
    }
    // All twenty fit the narrowest document window.
    EXPECT_LT(width, 800);
    EXPECT_EQ(button(Command::addSystem).iconSize(), QSize(34, 24));
    EXPECT_EQ(document->toolbar().button(Command::quit), nullptr);
    EXPECT_FALSE(button(Command::copy).isEnabled());
    click(Command::orientation);
    EXPECT_TRUE(store->score().landscape);
    turn();
    EXPECT_EQ(button(Command::orientation).toolTip(), "Pagina in orizzontale: passa a verticale");
    EXPECT_EQ(document->toolbar().shownIcon(Command::save).colour, CommandIcon::Colour::red);
    store->input.selectedMeasures = {store->score().measures.front().id};
    turn();
    EXPECT_TRUE(button(Command::copy).isEnabled());
    click(Command::addPickup);
    EXPECT_TRUE(store->dialogs.showPickup());
    turn();
    EXPECT_EQ(document->toolbar().shownIcon(Command::addPickup).colour, CommandIcon::Colour::red);
}

TEST_F(DocumentToolbarTest, PasteFollowsTheClipboardOnceTheEventLoopTurns) {
    const std::shared_ptr<ScoreStore> store = document->view().store();
    store->input.selectedMeasures = {store->score().measures.front().id};
    turn();
    EXPECT_FALSE(button(Command::paste).isEnabled());
    click(Command::copy);
    turn();
    EXPECT_TRUE(button(Command::paste).isEnabled());
    // Another program takes the clipboard: nothing to paste.
    clipboard->setData(QStringLiteral("text/plain"), "Reel");
    turn();
    EXPECT_FALSE(button(Command::paste).isEnabled());
}

// The smallest rectangle of `image` that holds every pixel clearly apart
// from its top left corner, the button's background.
QRect inkedBox(const QImage& image) {
    const QColor background = image.pixelColor(0, 0);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.alpha() - background.alpha()) +
                    std::abs(pixel.lightness() - background.lightness()) <
                60)
                continue;
            box |= QRect(x, y, 1, 1);
        }
    return box;
}

TEST_F(DocumentToolbarTest, MeasureButtonsDrawTheirImageAtItsOwnSize) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(document));
    QCoreApplication::processEvents();
    // The staff and its plus sign span x 1 to 32 of the 34 × 24 drawing.
    for (const Command command : {Command::addMeasure, Command::addSystem, Command::addPickup}) {
        SCOPED_TRACE(Commands::row(command).label);
        EXPECT_EQ(button(command).iconSize(), QSize(34, 24));
        const QRect ink = inkedBox(button(command).grab().toImage());
        EXPECT_GE(ink.width(), 30);
        EXPECT_LE(ink.width(), 34);
    }
    // The symbols without a size of their own keep the toolbar's 20 × 20.
    const QRect ink = inkedBox(button(Command::undo).grab().toImage());
    EXPECT_LE(ink.width(), 20);
    EXPECT_GE(ink.width(), 12);
}

// The window icons stand as tall as 15-pixel text, the keyboard and the
// folders as 19-pixel text: a Lucide symbol draws in 20 units of its 24, so
// its larger side (the keyboard is wider than tall) spans about 15 and 19
// pixels plus its line, each inside its button.
TEST_F(DocumentToolbarTest, KeyboardAndFoldersStandAQuarterLargerThanTheWindowIcons) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(document));
    QCoreApplication::processEvents();
    const auto glyph = [this](Command command) {
        const QImage shown = button(command).grab().toImage();
        const QRect ink = inkedBox(shown);
        EXPECT_TRUE(shown.rect().adjusted(1, 1, -1, -1).contains(ink)) << "the glyph lies inside its button";
        return std::max(ink.width(), ink.height());
    };
    int largestWindowIcon = 0;
    for (const Command command : {Command::setupWindow, Command::measuresPerSystem, Command::staffSpacing,
                                  Command::topMargin, Command::playbackWindow}) {
        SCOPED_TRACE(Commands::row(command).label);
        const int side = glyph(command);
        EXPECT_GE(side, 14);
        EXPECT_LE(side, 17);
        largestWindowIcon = std::max(largestWindowIcon, side);
    }
    for (const Command command : {Command::keysWindow, Command::openFile, Command::save}) {
        SCOPED_TRACE(Commands::row(command).label);
        const int side = glyph(command);
        EXPECT_GE(side, 19);
        EXPECT_LE(side, 22);
        EXPECT_GE(side, largestWindowIcon * 1.15);
    }
}

// What `shown` adds to `bare` (the same button with a clear image, so that
// a menu button's arrow stays out): the box of the pixels clearly apart, and
// the sum of every pixel's distance in lightness and alpha, which grows with
// the width of the lines.
struct Ink {
    QRect box;
    long weight = 0;
};
Ink inkOver(const QImage& bare, const QImage& shown) {
    Ink ink;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            const QColor under = bare.pixelColor(x, y);
            const int distance =
                std::abs(pixel.alpha() - under.alpha()) + std::abs(pixel.lightness() - under.lightness());
            ink.weight += distance;
            if (distance >= 60) ink.box |= QRect(x, y, 1, 1);
        }
    return ink;
}

// The notation size's per-cent sign is set as 11-pixel semibold text: its
// drawing spans 16 of the 20 units that stand as tall as the text (about 9
// pixels plus its line), smaller than the 15-pixel window icons, with lines
// heavier than the same sign's at the regular weight.
TEST_F(DocumentToolbarTest, NotationSizeSignStandsAsElevenPixelSemiboldText) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(document));
    QCoreApplication::processEvents();
    QToolButton& notation = button(Command::notationMenu);
    ASSERT_TRUE(notation.isEnabled());
    const QImage shown = notation.grab().toImage();
    // Without an image the button would show its title instead.
    const QIcon icon = notation.icon();
    QPixmap clear(notation.iconSize());
    clear.fill(Qt::transparent);
    notation.setIcon(QIcon(clear));
    const QImage bare = notation.grab().toImage();
    notation.setIcon(icon);

    const Ink sign = inkOver(bare, shown);
    EXPECT_TRUE(shown.rect().adjusted(1, 1, -1, -1).contains(sign.box)) << "the sign lies inside its button";
    EXPECT_GE(sign.box.height(), 9);
    EXPECT_LE(sign.box.height(), 11);
    EXPECT_GE(sign.box.width(), 9);
    EXPECT_LE(sign.box.width(), 11);
    const QImage windowIcon = button(Command::staffSpacing).grab().toImage();
    EXPECT_LT(sign.box.height(), inkedBox(windowIcon).height());

    // The same sign at the same size with the toolbar's regular lines.
    const int side = notation.iconSize().height();
    QImage regular = bare;
    {
        QPainter painter(&regular);
        painter.drawPixmap(sign.box.center() - QPoint(side / 2, side / 2),
                           Symbols::pixmap("percent", Theme::label(), side, 1.75));
    }
    EXPECT_GE(sign.weight, inkOver(bare, regular).weight * 1.15);
}

TEST_F(DocumentToolbarTest, WindowTogglesOpenAndCloseTheirWindowAndTurnTheIconRed) {
    click(Command::setupWindow);
    EXPECT_TRUE(f.app->isShown(Scene::setup));
    QTRY_COMPARE(document->toolbar().shownIcon(Command::setupWindow).colour, CommandIcon::Colour::red);
    EXPECT_EQ(button(Command::setupWindow).toolTip(), "Chiudi la finestra Nuovo brano");
    click(Command::setupWindow);
    EXPECT_FALSE(f.app->isShown(Scene::setup));
    QTRY_COMPARE(document->toolbar().shownIcon(Command::setupWindow).colour, CommandIcon::Colour::label);
}

TEST_F(DocumentToolbarTest, OpenTakesTheChosenDocumentIntoTheApplication) {
    Scratch scratch;
    f.panels->answer = scratch.document(QStringLiteral("reel.skwin"), "Reel aperto");
    click(Command::openFile);
    std::vector<std::string> titles;
    for (const auto& store : f.app->liveStores()) titles.push_back(store->score().title);
    EXPECT_EQ(titles.back(), "Reel aperto");
}

TEST_F(DocumentToolbarTest, ClosingAChangedTuneAsksFirst) {
    const std::shared_ptr<ScoreStore> store = document->view().store();
    change(*store);
    f.alerts->answers = {cancel};
    click(Command::closeFile);
    EXPECT_TRUE(store->hasScore());
    f.alerts->answers = {dontSave};
    click(Command::closeFile);
    EXPECT_FALSE(store->hasScore());
    EXPECT_EQ(f.alerts->asked.size(), 2U);
}

TEST_F(DocumentToolbarTest, HandlesFollowThePaletteFlags) {
    QAbstractButton& handle = document->view().toolRow().handle(PaletteKind::barlines);
    QTest::mouseClick(&handle, Qt::LeftButton);
    EXPECT_TRUE(f.app->barlinesVisible());
    EXPECT_EQ(handle.toolTip(), "Chiudi la palette stanghette");
    f.app->setBarlinesVisible(false);
    EXPECT_EQ(handle.toolTip(), "Apri la palette stanghette in una finestra");
}

TEST(CommandImages, TheMeasureDrawsStaffBarsAndPlusAtEitherSize) {
    const auto inked = [](const QImage& image, double x, double y) {
        return qAlpha(image.pixel(static_cast<int>(x), static_cast<int>(y))) > 0;
    };
    // In the toolbar's 34 × 24 and, scaled, in the menus' 26 × 18.
    for (const QSize size : {QSize(34, 24), CommandWidgets::menuIconSize}) {
        SCOPED_TRACE(size.width());
        const QImage image = CommandWidgets::measurePixmap(size, {12}, Qt::red).toImage();
        ASSERT_EQ(image.size(), size);
        const double sx = size.width() / 34.0;
        const double sy = size.height() / 24.0;
        EXPECT_TRUE(inked(image, 23 * sx, 10 * sy));  // the closing barline
        EXPECT_TRUE(inked(image, 12 * sx, 10 * sy));  // the inner bar
        EXPECT_TRUE(inked(image, 29 * sx, 12 * sy));  // the plus sign
        EXPECT_FALSE(inked(image, 6 * sx, 3 * sy));   // above the staff
        EXPECT_FALSE(inked(image, 31 * sx, 4 * sy));  // beside the plus sign
        if (size == QSize(34, 24)) {
            EXPECT_FALSE(inked(image, 6, 10));  // between two staff lines
        }
    }
}

}  // namespace
}  // namespace skerrowin::app_test
