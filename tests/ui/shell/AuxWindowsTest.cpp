// The single windows on the desktop: the auxiliary ones (new-tune, playback,
// keys) with their own borderless chrome, moved by their background; where
// every single window first opens and opens again; Escape in the windows
// without a document; tooltips in the windows that never take focus; the
// focus given back when a window without a document closes.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <algorithm>

#include "tests/ui/dialogs/DialogFixtures.h"
#include "ui/common/Theme.h"
#include "ui/document/KeyboardPalette.h"
#include "ui/document/PlaybackView.h"
#include "ui/palettes/PaletteView.h"
#include "ui/shell/AuxWindowChrome.h"
#include "ui/shell/FloatingPalettes.h"

namespace skerrowin::app_test {
namespace {

// The columns of `image`'s row band [top, bottom) holding a pixel that is
// not `background`: first and last; nothing when the band is plain.
std::optional<std::pair<int, int>> inkColumns(const QImage& image, int top, int bottom,
                                              const QColor& background) {
    std::optional<std::pair<int, int>> ink;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == background) continue;
            if (!ink) ink = std::pair(x, x);
            ink->first = std::min(ink->first, x);
            ink->second = std::max(ink->second, x);
        }
    return ink;
}

TEST(AuxiliaryWindows, AreBorderlessAndDrawTheirTitleCloseButtonAndRoundedSheet) {
    struct Case {
        Scene scene;
        bool fullBleed;
        bool takesKeys;
    };
    const Case cases[]{
        {Scene::setup, true, true}, {Scene::playback, false, false}, {Scene::keys, false, false}};
    SingleWindowFixture w;
    for (const Case& c : cases) {
        SCOPED_TRACE(Scenes::row(c.scene).identifier);
        QWidget& window = w.windows().open(c.scene);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const Qt::WindowFlags flags = window.windowFlags();
        EXPECT_EQ(window.windowType(), Qt::Tool) << "off the taskbar";
        EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(!flags.testFlag(Qt::WindowDoesNotAcceptFocus), c.takesKeys);
        EXPECT_EQ(!window.testAttribute(Qt::WA_ShowWithoutActivating), c.takesKeys);
        auto* chrome = dynamic_cast<AuxWindowChrome*>(&window);
        ASSERT_NE(chrome, nullptr);

        // The close button in the top-left corner, over the content too.
        QAbstractButton& close = chrome->closeButton();
        EXPECT_EQ(close.geometry(), QRect(6, 4, 22, 22));
        EXPECT_EQ(close.toolTip(), QStringLiteral("Chiudi"));
        EXPECT_EQ(close.focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(window.childAt(7, 5), &close);
        EXPECT_EQ(window.childAt(27, 25), &close);
        ASSERT_NE(window.focusProxy(), nullptr);
        EXPECT_EQ(window.focusProxy()->geometry().top(), c.fullBleed ? 0 : 26);

        const QImage image = window.grab().toImage();
        const QColor sheet = Theme::textBackground(window.palette());
        // Rounded corners: the very corner is cut away, a pixel on the
        // diagonal past the rounding is the sheet's.
        const QRegion mask = window.mask();
        for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
                                    QPoint(image.width() - 1, image.height() - 1)})
            EXPECT_FALSE(mask.contains(corner)) << corner.x() << "," << corner.y();
        EXPECT_TRUE(mask.contains(QPoint(4, 4)));
        EXPECT_TRUE(mask.contains(QPoint(image.width() - 5, image.height() - 5)));
        EXPECT_TRUE(mask.contains(QPoint(image.width() / 2, 0)));
        if (c.fullBleed) {
            window.close();
            continue;
        }
        for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, 0)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x();
        // The title: ink in the band below its top edge only, centred (the
        // top row is the window's outline).
        EXPECT_EQ(inkColumns(image.copy(40, 0, image.width() - 80, 26), 1, 5, sheet), std::nullopt);
        const auto title = inkColumns(image.copy(40, 0, image.width() - 80, 26), 5, 26, sheet);
        ASSERT_TRUE(title.has_value());
        EXPECT_NEAR(40 + (title->first + title->second) / 2.0, image.width() / 2.0, 2.0);
        EXPECT_GT(title->second - title->first, 40);
        EXPECT_EQ(image.pixelColor(33, 12), sheet);
        EXPECT_EQ(image.pixelColor(image.width() - 4, 4), sheet);

        QTest::mouseClick(&close, Qt::LeftButton);
        EXPECT_FALSE(w.f.app->isShown(c.scene));
    }
    w.settle();
}

TEST(AuxiliaryWindows, StrokeTheirRoundedShapeInTheSeparatorColourInsideTheMask) {
    SingleWindowFixture w;
    for (const Scene scene : {Scene::setup, Scene::playback, Scene::keys}) {
        SCOPED_TRACE(Scenes::row(scene).identifier);
        QWidget& window = w.windows().open(scene);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grab().toImage();
        // As the window's pixels hold it, 8 bits a channel.
        const QColor edge = QColor(Theme::separator(window.palette()).rgb());
        EXPECT_NE(edge, Theme::textBackground(window.palette()));
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        // Over the content too: the edges of the straight sides.
        for (const QPoint point : {QPoint(image.width() / 2, 0), QPoint(0, image.height() / 2),
                                   QPoint(right, image.height() / 2), QPoint(image.width() / 2, bottom)})
            EXPECT_EQ(image.pixelColor(point), edge) << point.x() << "," << point.y();
        // In the rounded corners, on the rows 2 from the top and the bottom,
        // the first pixel that the mask keeps from either side: the outline
        // follows the cut, so it shows without a compositor.
        for (const int y : {2, bottom - 2}) {
            int left = 0;
            while (!window.mask().contains(QPoint(left, y))) ++left;
            int last = right;
            while (!window.mask().contains(QPoint(last, y))) --last;
            EXPECT_GT(left, 0);
            EXPECT_EQ(image.pixelColor(left, y), edge) << y;
            EXPECT_EQ(image.pixelColor(last, y), edge) << y;
        }
        if (scene != Scene::setup) {
            EXPECT_EQ(image.pixelColor(image.width() / 2, 2), Theme::textBackground(window.palette()))
                << "inside the edge, the sheet";
        }
        window.close();
        w.settle();
    }
}

// Moves the pointer onto `control` (no button held) and waits for its
// tooltip; true when it showed with the control's text.
bool showsToolTip(QWidget& control) {
    // A tooltip hidden lingers a moment; the next one must not be taken for it.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000)) return false;
    // Through the window, as the platform reports a move; QTest's move of a
    // widget only sets the cursor, which the offscreen platform ignores.
    QWidget* window = control.window();
    QTest::mouseMove(window->windowHandle(), control.mapTo(window, control.rect().center()));
    return QTest::qWaitFor([&] { return QToolTip::isVisible() && QToolTip::text() == control.toolTip(); },
                           3000);
}

TEST(AuxiliaryWindows, ShowTheirToolTipsWithoutEverBeingActive) {
    SingleWindowFixture w;
    FakeDocumentWindow& document = w.f.openWindow(w.f.tune());
    w.f.app->setActiveStore(document.tabs->current());
    FloatingPalettes palettes(*w.f.app);
    w.f.app->setPaletteVisible(true);
    QWidget& keys = w.windows().open(Scene::keys);
    QWidget& playback = w.windows().open(Scene::playback);
    document.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&document.window));

    PaletteView* cells = palettes.window(PaletteKind::tools)->findChild<PaletteView*>();
    ASSERT_NE(cells, nullptr);
    KeyCap* cap = keys.findChild<KeyboardPalette*>()->cap('q');
    ASSERT_NE(cap, nullptr);
    PlaybackView* controls = playback.findChild<PlaybackHost*>()->view();
    ASSERT_NE(controls, nullptr);
    QWidget* control = nullptr;
    for (QWidget* child : controls->findChildren<QWidget*>())
        if (child->isVisibleTo(controls) && !child->toolTip().isEmpty() && control == nullptr)
            control = child;
    struct Case {
        const char* what;
        QWidget* control;
    };
    const Case cases[]{
        {"a palette cell", cells->buttons().front()},
        {"a key cap", cap},
        {"a playback control", control},
        {"the keys window's close button", &dynamic_cast<AuxWindowChrome&>(keys).closeButton()},
        {"the playback window's close button", &dynamic_cast<AuxWindowChrome&>(playback).closeButton()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.control, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.control->window()));
        ASSERT_FALSE(c.control->toolTip().isEmpty());
        EXPECT_FALSE(c.control->isActiveWindow());
        EXPECT_TRUE(showsToolTip(*c.control));
    }
}

TEST(AuxiliaryWindows, DraggingTheBackgroundMovesTheWindow) {
    SingleWindowFixture w;
    QWidget& window = w.windows().open(Scene::keys);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();
    // Offscreen the platform refuses to move the window: it moves itself.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(120, 12));
    QTest::mouseMove(&window, QPoint(170, 42));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(170, 42));
    EXPECT_EQ(window.pos(), start + QPoint(50, 30));
    // A click without a drag moves nothing, neither does the pointer after it.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(120, 12));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(120, 12));
    QTest::mouseMove(&window, QPoint(200, 80));
    EXPECT_EQ(window.pos(), start + QPoint(50, 30));
    // A press on the close button moves nothing.
    auto& chrome = dynamic_cast<AuxWindowChrome&>(window);
    QTest::mousePress(&chrome.closeButton(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(&chrome.closeButton(), QPoint(60, 60));
    EXPECT_EQ(window.pos(), start + QPoint(50, 30));
}

TEST(SingleWindows, OpenCentredOnTheScreenThenWhereTheUserLeftThem) {
    SingleWindowFixture w;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const SceneRow& row : Scenes::table()) {
        SCOPED_TRACE(row.identifier);
        QWidget& first = w.windows().open(row.scene);
        // Centred by the size it knows before it is shown, without the
        // frame a window manager adds.
        const QSize size = first.size();
        EXPECT_EQ(first.pos(), QPoint(area.x() + std::max(0, (area.width() - size.width()) / 2),
                                      area.y() + std::max(0, (area.height() - size.height()) / 2)));
        const QPoint left = area.topLeft() + QPoint(30, 40);
        first.move(left);
        w.windows().dismiss(row.scene);
        w.settle();
        ASSERT_EQ(w.windows().window(row.scene), nullptr);
        EXPECT_EQ(w.windows().open(row.scene).pos(), left) << "made again where it was left";
        w.windows().dismiss(row.scene);
        w.settle();
    }
}

TEST(SingleWindows, EscapeClosesTheHelpWhatsNewAndAboutWindows) {
    SingleWindowFixture w;
    for (const Scene scene : {Scene::help, Scene::news, Scene::about}) {
        SCOPED_TRACE(Scenes::row(scene).identifier);
        QWidget& window = w.windows().open(scene);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window,
                        Qt::Key_Escape);
        EXPECT_FALSE(w.f.app->isShown(scene));
        w.settle();
    }
}

TEST(SingleWindows, ClosingHelpWhatsNewOrAboutGivesTheFocusBackToTheWindowThatHadIt) {
    SingleWindowFixture w;
    QWidget& setup = w.windows().open(Scene::setup);
    for (const Scene scene : {Scene::help, Scene::news, Scene::about}) {
        SCOPED_TRACE(Scenes::row(scene).identifier);
        setup.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&setup));
        QWidget& window = w.windows().open(scene);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.close();
        w.settle();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &setup; }, 2000));
    }
    // A window that went meanwhile is left alone.
    auto* gone = new QWidget;
    gone->show();
    gone->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(gone));
    QWidget& help = w.windows().open(Scene::help);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    delete gone;
    help.close();
    w.settle();
}

TEST(SingleWindows, AGuideMadeToFloatHandsTheFocusBackOnlyWhenItCloses) {
    SingleWindowFixture w;
    QWidget& setup = w.windows().open(Scene::setup);
    setup.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&setup));
    w.f.host->presented.clear();
    // As the new-tune window's sidebar opens it: its new flags hide it a moment.
    w.f.app->windows().showFloating(Scene::help);
    QWidget* help = w.windows().window(Scene::help);
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    w.settle();
    EXPECT_EQ(std::count(w.f.host->presented.begin(), w.f.host->presented.end(), &setup), 0);
    EXPECT_EQ(QApplication::activeWindow(), help);
    help->close();
    w.settle();
    EXPECT_EQ(w.f.host->presented.back(), &setup);
}

}  // namespace
}  // namespace skerrowin::app_test
