// The parts of the document view around the pages: the key hints, the tabs
// and the sheets host.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "tests/ui/document/DocumentFixtures.h"
#include "ui/common/Theme.h"
#include "ui/document/DocumentView.h"

namespace skerrowin::ui_test {
namespace {

// Puts the widgets around the pages on a fixture's score store and checks them from outside,
// through visibility, geometry, palette colours and grabbed pixels. Each test changes the store,
// sends keys to a watcher or clicks a widget, then reads what the widgets made of it. The hints
// take their input from a watcher, the tabs report clicks through callbacks, and the sheets host
// raises and drops dialogs as flags in the store change. Layout is partly posted as events, so the
// geometry tests must settle the view after a change and before they measure.
TEST(KeyHintsTest, TheRowShowsEachHintWhenItsKeysMeanSomething) {
    DocumentFixture f;
    f.fill(0, {Pitch::c, Pitch::d});
    ScoreStore& store = *f.store;
    // This refers to the store's own measures, so each case reads the note ids when it runs, not
    // when the table is built.
    const auto& measures = store.score().measures;
    struct Case {
        const char* what;
        std::function<void()> set;
        bool arrows;
        bool shift;
    };
    // The cases run in order on one store and build on each other. The case with measures sets no
    // tool itself: it needs the select tool left by the case before it, so moving or removing a
    // case changes what the next one tests.
    const std::vector<Case> cases{
        {"note tool, nothing selected", [&] { store.input.tool = Tool::note; }, false, false},
        {"a selected note", [&] { store.select(measures[0].notes[0].id); }, true, true},
        {"a band of notes",
         [&] {
             store.deselectAll();
             store.input.rectNotes = std::vector<Uuid>{measures[0].notes[0].id, measures[0].notes[1].id};
         },
         false, true},
        {"select tool without measures", [&] { store.input.tool = Tool::select; }, false, false},
        {"select tool with measures", [&] { store.input.selectedMeasures = std::set<Uuid>{measures[0].id}; },
         false, true},
        {"eraser", [&] { store.input.tool = Tool::eraser; }, false, false},
    };
    ShiftWatcher watcher;
    EmbellishmentRow row(f.store, watcher);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        EXPECT_EQ(KeyHints::showsArrows(store), c.arrows);
        EXPECT_EQ(KeyHints::showsShift(store), c.shift);
        // The row itself is not shown here, so isVisible would be false for both hints in every
        // case. isVisibleTo asks whether a hint would appear once the row does.
        EXPECT_EQ(row.arrowsHint().isVisibleTo(&row), c.arrows);
        EXPECT_EQ(row.shiftHint().isVisibleTo(&row), c.shift);
    }
}

TEST(KeyHintsTest, HeldKeysLightTheirGlyphsUntilReleasedOrTheApplicationGoes) {
    ShiftWatcher watcher;
    ShiftHint shift(watcher);
    ArrowsHint arrows(watcher);
    // A lit glyph differs from an unlit one only in its WindowText colour, which is what these
    // checks read.
    const auto colourOf = [](const QWidget& w) { return w.palette().color(QPalette::WindowText); };
    EXPECT_EQ(colourOf(shift), Theme::secondary());
    watcher.keyPressed(Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(colourOf(shift), Theme::red());
    watcher.keyPressed(Qt::Key_Left, Qt::ShiftModifier);
    watcher.keyPressed(Qt::Key_Up, Qt::ShiftModifier);
    watcher.keyPressed(Qt::Key_Left, Qt::ShiftModifier);  // auto-repeat
    watcher.keyPressed(Qt::Key_A, Qt::ShiftModifier);     // no arrow
    // The held arrows form a set, so the repeated Left counts once and the A leaves no trace.
    EXPECT_EQ(watcher.arrows(), (std::set<int>{Qt::Key_Left, Qt::Key_Up}));
    // Up, down, left, right.
    EXPECT_EQ(colourOf(*arrows.glyph(0)), Theme::red());
    EXPECT_EQ(colourOf(*arrows.glyph(1)), Theme::secondary());
    EXPECT_EQ(colourOf(*arrows.glyph(2)), Theme::red());
    // One release puts out Left although it was pressed twice: a count of presses would leave it
    // lit after an auto-repeat. Up is still held and stays red.
    watcher.keyReleased(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(colourOf(*arrows.glyph(2)), Theme::secondary());
    EXPECT_EQ(colourOf(*arrows.glyph(0)), Theme::red());
    // Up and Shift are still down at this point. Once the application is no longer active their
    // releases may go elsewhere, so the watcher has to forget both by itself.
    watcher.resigned();
    EXPECT_EQ(colourOf(*arrows.glyph(0)), Theme::secondary());
    EXPECT_EQ(colourOf(shift), Theme::secondary());
    EXPECT_EQ(shift.text(), QStringLiteral("+ ⇧"));
}

TEST(KeyHintsTest, TheSharedWatcherHearsKeysWithoutTakingThem) {
    ShiftWatcher& watcher = ShiftWatcher::shared();
    QLineEdit field;
    field.show();
    // The press goes to the field and not to the watcher, which must pick it up on the way.
    QTest::keyPress(&field, Qt::Key_Right);
    EXPECT_EQ(watcher.arrows(), std::set<int>{Qt::Key_Right});
    QTest::keyRelease(&field, Qt::Key_Right);
    EXPECT_TRUE(watcher.arrows().empty());
    QTest::keyClicks(&field, QStringLiteral("ab"));
    // The letters arriving in the field show that the watcher lets the events through; one that
    // consumed them would leave the text empty.
    EXPECT_EQ(field.text(), QStringLiteral("ab"));
}

TEST(TabStripTest, TheCurrentTabIsSemiboldAndClicksReachTheOwner) {
    DocumentFixture f;
    DocumentView view(f.store, {});
    view.show();
    std::vector<std::size_t> selected;
    std::vector<std::size_t> closed;
    // The strip reports a click as the index of the tab. The test records every call, so a
    // repeated or misdirected one shows up in the vectors.
    view.tabStrip().selected = [&](std::size_t i) { selected.push_back(i); };
    view.tabStrip().closed = [&](std::size_t i) { closed.push_back(i); };

    // A single tab gives nothing to choose between, so the strip stays hidden until there are two.
    view.setTabs({{QStringLiteral("Reel"), true}});
    EXPECT_FALSE(view.tabStrip().isVisible());
    const QString longTitle(80, QChar('W'));
    view.setTabs({{QStringLiteral("Reel"), true}, {longTitle, false}});
    ASSERT_TRUE(view.tabStrip().isVisible());
    const auto& items = view.tabStrip().items();
    // The checks below index both items, so a wrong count has to end the test here.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->title().font().weight(), QFont::DemiBold);
    EXPECT_EQ(items[1]->title().font().weight(), QFont::Normal);
    EXPECT_LE(items[1]->width(), 190);
    EXPECT_TRUE(items[1]->title().text().endsWith(QChar(0x2026)));
    EXPECT_EQ(items[1]->closeButton().toolTip(), QStringLiteral("Chiudi questo brano"));
    EXPECT_EQ(items[1]->closeButton().focusPolicy(), Qt::NoFocus);

    // The point is 12 pixels from the left edge at half height, on the tab's own surface and away
    // from its close button.
    QTest::mouseClick(items[1], Qt::LeftButton, Qt::NoModifier, QPoint(12, items[1]->height() / 2));
    QTest::mouseClick(&items[0]->closeButton(), Qt::LeftButton);
    // Exactly one entry in each list also shows that clicking the close button of tab 0 did not
    // select that tab as well.
    EXPECT_EQ(selected, std::vector<std::size_t>{1});
    EXPECT_EQ(closed, std::vector<std::size_t>{0});
}

// Qt's text widths overflow past about 33 million pixels: a title of four
// million letters measured negative and was shown whole, with a negative
// minimum width. Every title shows its start and an ellipsis within the tab,
// and a title cut short is never cut inside a character.
TEST(TabStripTest, TitlesOfAnyLengthAreCutWithinTheTab) {
    DocumentFixture f;
    DocumentView view(f.store, {});
    view.show();
    const QChar ellipsis(0x2026);
    const QString note = QString::fromUtf8("\xF0\x9D\x85\x9F");  // outside the basic plane
    // Measuring stops at 1000 UTF-16 units. In the last case 999 zero-width spaces fill indices 0
    // to 998, so the note's two surrogates fall on 999 and 1000, and a plain cut at 1000 would
    // keep only the first half.
    const struct {
        const char* what;
        QString title;
        QString shownStart;
    } cases[] = {
        {"just longer than what is measured", QString(1001, QChar('M')), "MMM"},
        {"four million letters", QString(4 << 20, QChar('M')), "MMM"},
        // Zero-width spaces fit the tab whatever their number.
        {"a character cut in two at the measured length", QString(999, QChar(0x200B)) + note + "tail",
         QString(999, QChar(0x200B))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The short title stands first so that the strip has two tabs and shows; the title under
        // test is then always item 1.
        view.setTabs({{QStringLiteral("Reel"), true}, {c.title, false}});
        const QLabel& label = view.tabStrip().items()[1]->title();
        EXPECT_TRUE(label.text().startsWith(c.shownStart));
        EXPECT_TRUE(label.text().endsWith(ellipsis));
        // At most 1000 units of the title and the ellipsis.
        EXPECT_LE(label.text().size(), 1001);
        // A lone surrogate makes the text invalid UTF-16, so this fails if the cut falls inside
        // the note.
        EXPECT_TRUE(QStringView(label.text()).isValidUtf16());
        EXPECT_GE(label.minimumWidth(), 0);
        EXPECT_LE(label.minimumWidth(), 190);
    }
}

// A document view of a window's size, shown.
struct ShownDocument {
    // Members are built in the order they are declared, and the view's initializer reads f.store,
    // so the fixture must stay above the view.
    DocumentFixture f;
    DocumentView view{f.store, {}};

    ShownDocument() {
        view.resize(1000, 700);
        view.show();
        settle();
    }
    // Lays out and shows what the last change asked for.
    void settle() {
        // Handling the pending events can post further layout requests. The second call delivers
        // those at once, so that geometry read after settle() is final.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    // A scroll area puts its widget inside a viewport, so the row's parent is the viewport and the
    // grandparent is the scroll area itself.
    QWidget& toolArea() { return *view.toolRow().parentWidget()->parentWidget(); }
    // Low A, then a birl: selecting the birl shows the birl picker.
    void putBirlAfterLowA() {
        // The score is copied, changed and put back whole through the test access. Nothing is
        // selected here: a caller that wants the picker selects note 1 afterwards and settles.
        Score changed = f.store->score();
        changed.measures[0] = Measure({Note(Pitch::lowA, Value::quarter), Note(Pitch::lowA, Value::quarter)});
        changed.measures[0].notes[1].ornament = Ornament::birl;
        StoreTestAccess::setScore(*f.store, changed);
    }
};

TEST(DocumentViewTest, ADividerStandsBetweenTheToolRowAndTheEmbellishmentRow) {
    ShownDocument d;
    // QRect::bottom() is the last row inside the rectangle, so the first row under the tool area
    // is one further.
    const int below = d.toolArea().geometry().bottom() + 1;
    const int above = d.view.embellishmentRow().geometry().top();
    ASSERT_GT(above, below);
    // Widget coordinates are used directly as image pixels, which holds at a device pixel ratio of
    // 1.
    const QImage image = d.view.grab().toImage();
    const QColor line = d.view.palette().color(QPalette::Mid);
    // Near the left edge, in the middle and near the right edge of the 1000 wide view, so a line
    // that stops short of a side is noticed.
    for (int x : {4, 500, 995}) {
        bool found = false;
        // The line may lie on any row of the gap: one matching pixel in the column is enough.
        for (int y = below; y < above; ++y) found = found || image.pixel(x, y) == line.rgb();
        EXPECT_TRUE(found) << x;
    }
}

// The tool row keeps its own height where the window is wide enough for it;
// only a narrower window gives room to the scrollbar, and never cuts the row.
TEST(DocumentViewTest, TheToolRowTakesTheScrollbarsRoomOnlyWhileItScrolls) {
    ShownDocument d;
    const int rowHeight = d.view.toolRow().sizeHint().height();
    const int rowWidth = d.view.toolRow().sizeHint().width();
    // Wide, narrow, then wide again: the last width shows that the room taken for the scrollbar is
    // given back.
    for (int width : {rowWidth + 40, rowWidth - 200, rowWidth + 100}) {
        SCOPED_TRACE(width);
        d.view.resize(width, 700);
        d.settle();
        const bool scrolls = width < rowWidth;
        // Casting to a reference throws if the tool area is not a scroll area, so the test stops
        // instead of reading a null pointer.
        const QScrollBar* sideways = dynamic_cast<QScrollArea&>(d.toolArea()).horizontalScrollBar();
        EXPECT_EQ(sideways->isVisible(), scrolls);
        const int bar = scrolls ? sideways->sizeHint().height() : 0;
        // The area grows by the bar's height while the row inside keeps its own, so the bar stands
        // under the row and not over it.
        EXPECT_EQ(d.toolArea().height(), rowHeight + bar);
        EXPECT_EQ(d.view.toolRow().height(), rowHeight);
    }
}

// The plain picker and the variant picker beside it are 12 apart.
TEST(DocumentViewTest, AVariantPickerStandsTwelveFromTheEmbellishmentPicker) {
    ShownDocument d;
    ScoreStore& store = *d.f.store;
    d.putBirlAfterLowA();
    store.select(store.score().measures[0].notes[1].id);
    d.settle();
    EmbellishmentPickers& pickers = d.view.embellishmentRow().pickers();
    ASSERT_EQ(pickers.variants().size(), 1U);
    // The box sits inside a frame, and it is the frame's edge that the distance is measured to.
    const QWidget* frame = pickers.variants()[0].box->parentWidget();
    // The 1 is taken off because right() is the last column inside: a picker whose right() is 99
    // and a frame starting at 112 have columns 100 to 111 between them, which is 12.
    EXPECT_EQ(frame->geometry().left() - pickers.embellishments().geometry().right() - 1, 12);
}

// A click aimed at what was on the screen must land there: the pages do not
// move when the embellishment row shows a picker, a message or a hint.
TEST(DocumentViewTest, ThePagesStayPutWhateverTheRowsShow) {
    ShownDocument d;
    ScoreStore& store = *d.f.store;
    d.putBirlAfterLowA();
    d.settle();
    ASSERT_NE(d.view.canvas(), nullptr);
    // Mapping the canvas's origin into the view adds up the offsets of all the widgets between
    // them, so a shift at any level shows.
    const auto pagesTop = [&] { return d.view.canvas()->mapTo(&d.view, QPoint()).y(); };
    const int top = pagesTop();
    // The steps add up: the messages appear while the birl is still selected, and the last step
    // clears both, so growing and shrinking are both covered.
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"a birl picker and both key hints", [&] { store.select(store.score().measures[0].notes[1].id); }},
        {"a message too", [&] { store.warning = std::string("Battuta piena"); }},
        {"a long message", [&] { store.warning = std::string(400, 'W'); }},
        {"nothing",
         [&] {
             store.warning = std::nullopt;
             store.deselectAll();
         }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        d.settle();
        EXPECT_EQ(pagesTop(), top);
    }
    // Pages would also stay put if the row never showed a picker. Selecting the birl once more
    // proves that it does.
    store.select(store.score().measures[0].notes[1].id);
    d.settle();
    ASSERT_EQ(d.view.embellishmentRow().pickers().variants().size(), 1U);
    EXPECT_TRUE(d.view.embellishmentRow().pickers().variants()[0].box->isVisible());
}

TEST(SheetHostTest, OneSheetAtATimeEachClosingItsFlag) {
    DocumentFixture f;
    QWidget window;
    window.show();
    std::vector<SheetHost::Flag> made;
    SheetHost host(
        f.store, window,
        [&](SheetHost::Flag flag, const std::shared_ptr<ScoreStore>&, QWidget* parent) -> QDialog* {
            // With no dialog made the host shows nothing, but the flag stays set, as the end of
            // the test checks, and it does not hold up the flags raised later.
            if (flag == &EditDialogValues::showPrintMargins) return nullptr;  // none for this one
            made.push_back(flag);
            return new QDialog(parent);
        });
    EXPECT_EQ(host.shown(), nullptr);
    f.store->dialogs.showPrintMargins = true;
    EXPECT_EQ(host.shown(), nullptr);
    // Two flags are up at once, yet only the first gets a dialog; the second waits until that one
    // is closed.
    f.store->dialogs.showSpacing = true;
    f.store->dialogs.showInsert = true;
    ASSERT_NE(host.shown(), nullptr);
    EXPECT_EQ(made, std::vector<SheetHost::Flag>{&EditDialogValues::showSpacing});
    // Window modality blocks only the window the sheet belongs to, so other score windows would
    // stay usable.
    EXPECT_EQ(host.shown()->windowModality(), Qt::WindowModal);
    EXPECT_EQ(host.shown()->parentWidget(), &window);
    EXPECT_TRUE(host.shown()->isVisible());

    // Escape closes it: its flag goes, and the one waiting comes.
    QTest::keyClick(host.shown(), Qt::Key_Escape);
    EXPECT_FALSE(f.store->dialogs.showSpacing());
    ASSERT_NE(host.shown(), nullptr);
    // The factory was called a second time, for the flag that had been waiting all along.
    EXPECT_EQ(made.back(), &EditDialogValues::showInsert);
    // The store taking its flag back closes the dialog.
    f.store->dialogs.showInsert = false;
    EXPECT_EQ(host.shown(), nullptr);
    EXPECT_TRUE(f.store->dialogs.showPrintMargins());
}

}  // namespace
}  // namespace skerrowin::ui_test
