// The pointer on the pages without a display: clicks, drags and the rubber
// band by the tool, ending handles and texts, fed as view points of a page.
#include <gtest/gtest.h>

#include "store/InputState.h"
#include "tests/store/StoreTestAccess.h"
#include "tests/ui/document/DocumentFixtures.h"
#include "ui/document/PointerGesture.h"

namespace skerrowin::ui_test {
namespace {

// The pages of the fixture's store at view scale 1 (zoom 0.75), and a
// gesture's press, moves and release given in layout units of the tune.
struct Pages {
    ScoreStore& store;
    CanvasLayout canvas = CanvasLayout::make(store);
    PageColumn column = PageColumn::make(canvas.frame, canvas.pages, 635);

    explicit Pages(ScoreStore& s) : store(s) {}

    QPointF view(std::size_t page, QPointF layout) const { return viewOf(column, page, layout); }
    // Press at `from`, move through `through`, release at `to` (layout units, page `page`).
    void gesture(QPointF from, std::vector<QPointF> through, QPointF to, bool shift = false,
                 std::size_t page = 0) {
        const PointerGesture g(page, view(page, from));
        for (QPointF at : through) g.moved(store, canvas.layout, column, view(page, at), shift);
        g.ended(store, canvas.layout, column, view(page, to), shift);
    }
    void click(QPointF at, bool shift = false, std::size_t page = 0) { gesture(at, {}, at, shift, page); }
    QPointF staff(std::int64_t m, Pitch pitch, double along = 0.5) const {
        const PlacedMeasure at = placed(canvas.layout, m);
        return {at.measure->x0 + along * (at.measure->x1 - at.measure->x0), Staff::pitchY(at.top, pitch)};
    }
    QPointF head(std::int64_t m, std::size_t i) const {
        const LayoutNote& note = placed(canvas.layout, m).measure->notes.at(i);
        return {note.x, note.y};
    }
};

std::vector<Pitch> pitchesOf(const ScoreStore& store, std::size_t m) {
    std::vector<Pitch> pitches;
    for (const Note& note : store.score().measures.at(m).notes) pitches.push_back(note.pitch);
    return pitches;
}

TEST(PointerGestureTest, AClickOnTheStaffEntersTheNoteTheStoreWould) {
    DocumentFixture f;
    DocumentFixture twin;
    for (Pitch pitch : {Pitch::e, Pitch::lowA, Pitch::highA}) {
        SCOPED_TRACE(static_cast<int>(pitch));
        Pages pages(*f.store);
        pages.click(pages.staff(0, pitch, 0.9));
        const Pages twinPages(*twin.store);
        twin.store->handleTap(twinPages.staff(0, pitch, 0.9), twinPages.canvas.layout, false);
        EXPECT_EQ(pitchesOf(*f.store, 0), pitchesOf(*twin.store, 0));
    }
    EXPECT_EQ(pitchesOf(*f.store, 0), (std::vector<Pitch>{Pitch::e, Pitch::lowA, Pitch::highA}));
}

TEST(PointerGestureTest, FourPointsOrLessBetweenPressAndReleaseIsAClick) {
    EXPECT_FALSE(PointerGesture(0, {10, 10}).isDrag({12.4, 13.2}));  // 4 exactly
    EXPECT_TRUE(PointerGesture(0, {10, 10}).isDrag({14.01, 10}));

    // With the select tool, wandering shows a band, but coming back within
    // 4 points of the press ends as a click at the release point: the
    // measure clicked is selected, not the band's.
    DocumentFixture f;
    f.fill(0, {Pitch::c});
    f.store->input.tool = Tool::select;
    Pages pages(*f.store);
    const QPointF on = pages.head(0, 0);
    const PointerGesture g(0, pages.view(0, on));
    g.moved(*f.store, pages.canvas.layout, pages.column, pages.view(0, on + QPointF(60, 20)), false);
    EXPECT_TRUE(f.store->input.dragRect());
    g.ended(*f.store, pages.canvas.layout, pages.column, pages.view(0, on) + QPointF(3, 0), false);
    EXPECT_FALSE(f.store->input.dragRect());
    EXPECT_EQ(f.store->input.selectedMeasures(), std::set<Uuid>{f.store->score().measures[0].id});
}

TEST(PointerGestureTest, ASelectDragSpansTheBandAndSelectsTheMeasuresItMeets) {
    DocumentFixture f;
    f.store->input.tool = Tool::select;
    Pages pages(*f.store);
    const QPointF from = pages.staff(0, Pitch::f, 0.5);
    const QPointF to = pages.staff(1, Pitch::lowG, 0.5);
    const PointerGesture g(0, pages.view(0, from));
    g.moved(*f.store, pages.canvas.layout, pages.column, pages.view(0, to), false);
    ASSERT_TRUE(f.store->input.dragRect());
    EXPECT_NEAR(f.store->input.dragRect()->left(), from.x(), 1e-6);
    EXPECT_NEAR(f.store->input.dragRect()->bottom(), to.y(), 1e-6);
    g.ended(*f.store, pages.canvas.layout, pages.column, pages.view(0, to), false);
    EXPECT_FALSE(f.store->input.dragRect());
    const auto& measures = f.store->score().measures;
    EXPECT_EQ(f.store->input.selectedMeasures(), (std::set<Uuid>{measures[0].id, measures[1].id}));

    // Shift with the note tool extends the selection by another band.
    f.store->input.tool = Tool::note;
    f.store->input.selectedMeasures = std::set<Uuid>{measures[0].id};
    pages.gesture(pages.staff(2, Pitch::f, 0.3), {pages.staff(2, Pitch::e, 0.7)},
                  pages.staff(2, Pitch::e, 0.7), true);
    EXPECT_EQ(f.store->input.selectedMeasures(), (std::set<Uuid>{measures[0].id, measures[2].id}));
}

TEST(PointerGestureTest, ANoteToolDragMovesTheNoteItStartsOnElseEndsAsAClick) {
    DocumentFixture f;
    f.fill(0, {Pitch::c});
    Pages pages(*f.store);
    const QPointF on = pages.head(0, 0);
    // Two staff steps up.
    pages.gesture(on, {on + QPointF(0, -5), on + QPointF(0, -10)}, on + QPointF(0, -10));
    EXPECT_EQ(pitchesOf(*f.store, 0), std::vector<Pitch>{Pitch::e});
    EXPECT_FALSE(f.store->input.noteDragID());
    f.store->undo();
    EXPECT_EQ(pitchesOf(*f.store, 0), std::vector<Pitch>{Pitch::c});

    // From empty staff: nothing is grabbed, the release enters a note there.
    Pages again(*f.store);
    const QPointF empty = again.staff(1, Pitch::b, 0.8);
    again.gesture(empty - QPointF(40, 0), {empty}, empty);
    EXPECT_EQ(pitchesOf(*f.store, 1), std::vector<Pitch>{Pitch::b});
    EXPECT_FALSE(f.store->input.dragRect());
}

TEST(PointerGestureTest, AnEraserDragErasesWhatLiesUnderTheRelease) {
    DocumentFixture f;
    f.fill(0, {Pitch::c, Pitch::d});
    f.store->input.tool = Tool::eraser;
    Pages pages(*f.store);
    pages.gesture(pages.head(0, 0), {pages.head(0, 1)}, pages.head(0, 1), true);
    EXPECT_EQ(pitchesOf(*f.store, 0), std::vector<Pitch>{Pitch::c});
    EXPECT_TRUE(f.store->input.selectedMeasures().empty());
}

TEST(PointerGestureTest, TheTextToolWritesOnThePageClicked) {
    DocumentFixture f(160);
    f.store->input.tool = Tool::text;
    Pages pages(*f.store);
    ASSERT_GE(pages.canvas.pages.size(), 3u);
    const double offset = pages.column.pageOffset(2);
    // Empty paper of the third page: a new free text there, being edited.
    pages.click({300, offset + 500}, false, 2);
    ASSERT_EQ(f.store->score().freeTexts.size(), 1u);
    const FreeText made = f.store->score().freeTexts[0];
    EXPECT_EQ(made.page, 2);
    EXPECT_NEAR(made.x, 300, 1e-9);
    EXPECT_NEAR(made.y, 500, 1e-9);
    EXPECT_EQ(f.store->input.editingFree(), made.id);

    // A click elsewhere ends its editing: left empty, it goes; the title box
    // of the first page opens the title's editor.
    pages.click({pages.canvas.layout.width / 2, 22});
    EXPECT_TRUE(f.store->score().freeTexts.empty());
    EXPECT_EQ(f.store->input.editingText(), (PageTextTarget{PageTextField::title, 0}));

    // A click on a written free text edits it.
    Score withText = f.store->score();
    FreeText written;
    written.id = Uuid::make();
    written.page = 1;
    written.x = 100;
    written.y = 300;
    written.text = "Slow";
    withText.freeTexts.push_back(written);
    StoreTestAccess::setScore(*f.store, withText);
    pages.click({110, pages.column.pageOffset(1) + 300}, false, 1);
    EXPECT_EQ(f.store->input.editingText(), std::nullopt);
    EXPECT_EQ(f.store->input.selectedFree(), written.id);
    EXPECT_EQ(f.store->input.editingFree(), written.id);
}

TEST(PointerGestureTest, OtherToolsOpenOnlyThePageTextsOffered) {
    DocumentFixture f(160);
    Score noFooter = f.store->score();
    noFooter.footerEnabled = false;
    StoreTestAccess::setScore(*f.store, noFooter);
    Pages pages(*f.store);
    const double footerY = pages.canvas.frame.pageHeightUnits() - 10;
    // The footer is off: its place on page 2 is empty paper.
    pages.click({40, pages.column.pageOffset(1) + footerY}, false, 1);
    EXPECT_EQ(f.store->input.editingText(), std::nullopt);
    Score footer = f.store->score();
    footer.footerEnabled = true;
    StoreTestAccess::setScore(*f.store, footer);
    Pages withFooter(*f.store);
    withFooter.click({40, withFooter.column.pageOffset(1) + footerY}, false, 1);
    EXPECT_EQ(f.store->input.editingText(), (PageTextTarget{PageTextField::footerLeft, 1}));
    // A click anywhere else ends that editing.
    withFooter.click(withFooter.staff(0, Pitch::e));
    EXPECT_EQ(f.store->input.editingText(), std::nullopt);
    EXPECT_EQ(pitchesOf(*f.store, 0), std::vector<Pitch>{Pitch::e});
}

TEST(PointerGestureTest, AnEndingHandleIsSelectedByAClickAndLiftedByADrag) {
    DocumentFixture f;
    f.fill(0, {Pitch::c});
    Score withEnding = f.store->score();
    withEnding.measures[1].ending = 1;
    withEnding.measures[1].endingText = "1.";
    StoreTestAccess::setScore(*f.store, withEnding);
    const Uuid ending = f.store->score().measures[1].id;
    Pages pages(*f.store);
    std::optional<QPointF> handle;
    for (const LayoutSystem& system : pages.canvas.layout.systems)
        for (const LayoutBracket& bracket : system.brackets)
            if (bracket.hasHandle() && !handle) handle = bracket.handle();
    ASSERT_TRUE(handle);

    f.store->select(f.store->score().measures[0].notes[0].id);
    pages.click(*handle + QPointF(2, 1));
    EXPECT_EQ(f.store->input.selectedEnding(), ending);
    EXPECT_FALSE(f.store->input.selection());
    EXPECT_EQ(pitchesOf(*f.store, 1), std::vector<Pitch>{});

    // 15 view points up at zoom 0.75 lift the bracket by 20 units, whatever the tool.
    f.store->input.tool = Tool::select;
    pages.gesture(*handle, {*handle + QPointF(0, -10), *handle + QPointF(0, -20)}, *handle + QPointF(0, -20));
    EXPECT_NEAR(f.store->score().measures[1].endingLift.value_or(0), 20, 1e-6);
    EXPECT_FALSE(f.store->input.endingDragging);
    EXPECT_FALSE(f.store->input.dragRect());
    EXPECT_TRUE(f.store->input.selectedMeasures().empty());
}

}  // namespace
}  // namespace skerrowin::ui_test
