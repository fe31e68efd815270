// The score pages as a widget on Qt's offscreen platform, driven with QTest:
// clicks, keys, the rubber band, the title's editor, the status message and
// the colour of the selected note.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "model/Translations.h"
#include "store/InputState.h"
#include "store/PlaybackSettings.h"
#include "tests/store/StoreTestAccess.h"
#include "tests/ui/document/DocumentFixtures.h"
#include "ui/common/Theme.h"
#include "ui/document/DocumentView.h"

namespace skerrowin::ui_test {
namespace {

class ScoreCanvasTest : public ::testing::Test {
protected:
    DocumentFixture f;
    std::unique_ptr<DocumentView> view;

    void show() {
        view = std::make_unique<DocumentView>(f.store, SheetHost::Factory{});
        view->resize(900, 760);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        ASSERT_NE(view->canvas(), nullptr);
    }
    ScoreCanvas& canvas() { return *view->canvas(); }
    QWidget* pages() { return canvas().viewport(); }
    // A layout point of the first page in the viewport, rounded to a pixel.
    QPoint at(QPointF layout) {
        return canvas().viewportPoint(0, viewOf(canvas().column(), 0, layout)).toPoint();
    }
    QPointF staff(std::int64_t m, Pitch pitch, double along = 0.5) {
        const PlacedMeasure p = placed(canvas().canvasLayout().layout, m);
        return {p.measure->x0 + along * (p.measure->x1 - p.measure->x0), Staff::pitchY(p.top, pitch)};
    }
    QPointF head(std::int64_t m, std::size_t i) {
        const LayoutNote& note = placed(canvas().canvasLayout().layout, m).measure->notes.at(i);
        return {note.x, note.y};
    }
    const std::vector<Note>& notes(std::size_t m) { return f.store->score().measures.at(m).notes; }
};

TEST_F(ScoreCanvasTest, AClickOnTheStaffEntersANoteAndKeysChooseWhatComesNext) {
    show();
    EXPECT_TRUE(canvas().hasFocus());
    QTest::mouseClick(pages(), Qt::LeftButton, Qt::NoModifier, at(staff(0, Pitch::e, 0.8)));
    ASSERT_EQ(notes(0).size(), 1u);
    EXPECT_EQ(notes(0)[0].pitch, Pitch::e);
    EXPECT_EQ(notes(0)[0].value, Value::quarter);

    QTest::keyClick(&canvas(), Qt::Key_4);
    QTest::keyClick(&canvas(), Qt::Key_X);  // the grip
    EXPECT_EQ(f.store->input.inputValue(), Value::eighth);
    EXPECT_EQ(f.store->input.inputOrnament(), Ornament::grip);
    QTest::mouseClick(pages(), Qt::LeftButton, Qt::NoModifier, at(staff(0, Pitch::lowA, 0.9)));
    ASSERT_EQ(notes(0).size(), 2u);
    EXPECT_EQ(notes(0)[1].value, Value::eighth);
    EXPECT_EQ(notes(0)[1].ornament, Ornament::grip);

    // The arrows move the selection (from the last note when none is
    // selected) and the pitch.
    QTest::keyClick(&canvas(), Qt::Key_Left);
    EXPECT_EQ(f.store->input.selection(), notes(0)[1].id);
    QTest::keyClick(&canvas(), Qt::Key_Left);
    EXPECT_EQ(f.store->input.selection(), notes(0)[0].id);
    QTest::keyClick(&canvas(), Qt::Key_Down);
    EXPECT_EQ(notes(0)[0].pitch, Pitch::d);
}

TEST_F(ScoreCanvasTest, ADragSpansARubberBandThatSelectsMeasures) {
    show();
    f.store->input.tool = Tool::select;
    const QPoint from = at(staff(0, Pitch::highA, 0.4));
    const QPoint to = at(staff(1, Pitch::lowG, 0.6));
    QTest::mousePress(pages(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(pages(), from + QPoint(20, 10));
    QTest::mouseMove(pages(), to);
    ASSERT_TRUE(f.store->input.dragRect());
    // The band is drawn: its tint lies between the press and the pointer.
    const QImage shown = pages()->grab().toImage();
    const QColor inside = shown.pixelColor((from + to) / 2 + QPoint(0, 3));
    EXPECT_LT(inside.red(), 250);
    EXPECT_GT(inside.blue(), inside.red());
    QTest::mouseRelease(pages(), Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_FALSE(f.store->input.dragRect());
    const auto& measures = f.store->score().measures;
    EXPECT_EQ(f.store->input.selectedMeasures(), (std::set<Uuid>{measures[0].id, measures[1].id}));
}

TEST_F(ScoreCanvasTest, ADoubleClickOnTheTitleEditsItAndReturnEndsTheEditing) {
    show();
    const QPointF title(canvas().canvasLayout().layout.width / 2, 22);
    // What the window system sends for a double click: a click, then the
    // second press as a double click, and its release.
    QTest::mouseClick(pages(), Qt::LeftButton, Qt::NoModifier, at(title));
    QTest::mouseDClick(pages(), Qt::LeftButton, Qt::NoModifier, at(title));
    QTest::mouseRelease(pages(), Qt::LeftButton, Qt::NoModifier, at(title));
    EXPECT_EQ(f.store->input.editingText(), (PageTextTarget{PageTextField::title, 0}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas().editors().size() == std::size_t{1}; }));
    QLineEdit* field = canvas().editors().front()->field();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->isVisible() && field->hasFocus(); }));
    EXPECT_EQ(field->text(), QStringLiteral("Reel"));
    // The editor stands over the title, centred on it.
    EXPECT_NEAR(field->geometry().center().x(), at(title).x(), 2);

    field->end(false);
    QTest::keyClicks(field, QStringLiteral(" 6"));
    EXPECT_EQ(f.store->score().title, "Reel 6");
    EXPECT_EQ(notes(0).size(), 0u);  // the digit went to the title, not to the score
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(f.store->input.editingText(), std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas().editors().empty(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas().hasFocus(); }));
    EXPECT_EQ(f.store->score().title, "Reel 6");
}

// Before any key is typed, a page text's editor is as high as its own text
// needs: the field's font at the text's size on the page, its padding of 2
// above and below and its outline.
TEST_F(ScoreCanvasTest, APageTextEditorOpensAsHighAsItsText) {
    show();
    for (PageTextField field : {PageTextField::title, PageTextField::footerLeft}) {
        SCOPED_TRACE(std::string(PageTextFields::key(field)));
        const PageTextTarget target{field, 0};
        f.store->input.editingText = target;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return canvas().editors().size() == std::size_t{1} && canvas().editors().front()->edits(target) &&
                   canvas().editors().front()->field()->isVisible();
        }));
        QLineEdit& edit = *canvas().editors().front()->field();
        const double size = PageTextFields::size(field, f.store->score()) * canvas().column().unitScale();
        EXPECT_EQ(edit.font().pixelSize(), std::lround(size));
        EXPECT_GE(edit.height(), QFontMetrics(edit.font()).height() + 2 * 2 + 2);
        EXPECT_EQ(edit.height(), edit.sizeHint().height());
        f.store->input.editingText = std::nullopt;
        ASSERT_TRUE(QTest::qWaitFor([&] { return canvas().editors().empty(); }));
    }
}

TEST_F(ScoreCanvasTest, AFreeTextIsWrittenOnThePageAndMovedByItsHandle) {
    show();
    f.store->input.tool = Tool::text;
    const QPointF paper(300, 600);
    QTest::mouseClick(pages(), Qt::LeftButton, Qt::NoModifier, at(paper));
    ASSERT_EQ(f.store->score().freeTexts.size(), 1u);
    // Where the click's pixel lies, within a pixel of the point aimed at.
    const double x0 = f.store->score().freeTexts[0].x;
    EXPECT_NEAR(x0, paper.x(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas().editors().size() == std::size_t{1}; }));
    OnPageEditor& editor = *canvas().editors().front();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.field()->isVisible() && editor.field()->hasFocus(); }));
    EXPECT_EQ(editor.field()->placeholderText(), QStringLiteral("Testo"));
    QTest::keyClicks(editor.field(), QStringLiteral("Slow 3"));
    EXPECT_EQ(f.store->score().freeTexts[0].text, "Slow 3");
    EXPECT_TRUE(f.store->score().measures[0].notes.empty());
    QTest::keyClick(editor.field(), Qt::Key_Return);
    EXPECT_FALSE(f.store->isEditingText());
    ASSERT_EQ(f.store->score().freeTexts.size(), 1u);

    // Still selected, its handle stands 14 points left of the text; a drag
    // of 30 view points moves the text by 30 / (zoom x scale) layout units.
    MoveHandle& handle = *editor.handle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return handle.isVisible(); }));
    const QPoint centre = handle.rect().center();
    QTest::mousePress(&handle, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseMove(&handle, centre + QPoint(10, 0));
    QTest::mouseMove(&handle, centre + QPoint(30, 0));
    QTest::mouseRelease(&handle, Qt::LeftButton, Qt::NoModifier, centre + QPoint(30, 0));
    const double units = 30 / canvas().column().unitScale();
    EXPECT_NEAR(f.store->score().freeTexts[0].x, x0 + units, 1e-6);
    EXPECT_FALSE(f.store->input.freeDragOrigin);
    f.store->undo();
    EXPECT_EQ(f.store->score().freeTexts[0].x, x0);

    // A click on the handle is taken from the page: no note, no new text.
    f.store->input.tool = Tool::note;
    f.store->input.selectedFree = f.store->score().freeTexts[0].id;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !canvas().editors().empty() && canvas().editors().front()->handle()->isVisible(); }));
    MoveHandle& again = *canvas().editors().front()->handle();
    QTest::mouseClick(&again, Qt::LeftButton, Qt::NoModifier, again.rect().center());
    EXPECT_EQ(f.store->score().freeTexts.size(), 1u);
    EXPECT_EQ(f.store->input.selectedFree(), f.store->score().freeTexts[0].id);

    // A new free text left empty goes when Return ends its editing.
    f.store->input.tool = Tool::text;
    QTest::mouseClick(pages(), Qt::LeftButton, Qt::NoModifier, at(paper + QPointF(0, 200)));
    ASSERT_EQ(f.store->score().freeTexts.size(), 2u);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return QApplication::focusWidget() != nullptr &&
               qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
    }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(f.store->score().freeTexts.size(), 1u);
}

TEST_F(ScoreCanvasTest, ARefusalShowsItsStatusMessageForFourSeconds) {
    f.fill(0, {Pitch::c});
    show();
    const QRect pagesBefore = canvas().geometry();
    QTest::mouseClick(pages(), Qt::LeftButton, Qt::NoModifier, at(head(0, 0)));
    ASSERT_EQ(f.store->input.selection(), notes(0)[0].id);
    const ElidedLabel& status = view->embellishmentRow().status();
    EXPECT_FALSE(status.isVisible());
    // The free gracenote is written with no note selected.
    QTest::keyClick(&canvas(), Qt::Key_8);
    EXPECT_EQ(f.beep->count(), 1);
    EXPECT_TRUE(status.isVisible());
    EXPECT_EQ(status.text().toStdString(),
              Translations::translate("La Gracenote libera si scrive senza nota selezionata"));
    // Shown whole where it fits; the hints and the message came without
    // moving the pages.
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.shownText() == status.text(); }));
    EXPECT_EQ(canvas().geometry(), pagesBefore);
    f.clock->advance(std::chrono::milliseconds(3999));
    EXPECT_TRUE(status.isVisible());
    f.clock->advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(status.isVisible());

    // A message longer than the room stays on one line, cut at its end.
    f.store->warn(std::string(400, 'W'));
    // At the smallest width of a document window, the room beside the
    // pickers holds part of it.
    view->resize(820, 760);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.shownText().endsWith(QChar(0x2026)); }));
    EXPECT_GT(status.shownText().size(), 1);
    EXPECT_LE(status.width(), view->width());
}

TEST_F(ScoreCanvasTest, ThePagesAreWhitePaperOnTheGrey) {
    // A tune without measures lays out no system and still shows a page.
    Score empty = f.store->score();
    empty.measures.clear();
    StoreTestAccess::setScore(*f.store, empty);
    show();
    ASSERT_EQ(canvas().column().pages.size(), 1u);
    const QRectF first = canvas().column().pageRect(0);
    const QImage shown = pages()->grab().toImage();
    // Left of the first page, beyond its shadow, and on its empty paper.
    EXPECT_EQ(shown.pixelColor(QPoint(static_cast<int>(first.left()) - 8, 300)).rgb(),
              Theme::underPage().rgb());
    EXPECT_EQ(shown.pixelColor(QPoint(static_cast<int>(first.left()) + 8, 300)), QColor(Qt::white));
}

TEST_F(ScoreCanvasTest, TheSelectedNoteIsDrawnInTheAccentColour) {
    f.fill(0, {Pitch::c, Pitch::e});
    show();
    const QPoint first = at(head(0, 0));
    const QPoint second = at(head(0, 1));
    f.store->select(notes(0)[1].id);
    QImage shown = pages()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(second), ScoreRenderer::accentColor());
    EXPECT_EQ(shown.pixelColor(first), QColor(Qt::black));
    f.store->select(notes(0)[0].id);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pages()->grab().toImage().pixelColor(first) == ScoreRenderer::accentColor(); }));
    shown = pages()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(second), QColor(Qt::black));
    // The note being played is marked in place of the selected one.
    f.store->playback.playingNote = notes(0)[1].id;
    shown = pages()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(second), ScoreRenderer::accentColor());
    EXPECT_EQ(shown.pixelColor(first), QColor(Qt::black));
}

}  // namespace
}  // namespace skerrowin::ui_test
