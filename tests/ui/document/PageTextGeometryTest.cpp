// Where clicks open the page texts' editors, and where the editors of page
// texts and free texts stand over their page.
#include <gtest/gtest.h>

#include "engraving/PageTexts.h"
#include "ui/document/EditorGeometry.h"
#include "ui/document/PageFieldBoxes.h"

namespace skerrowin::ui_test {
namespace {

// Layout units: a portrait page is 595 wide, and with a margin of 20 on either side (595 - 40) /
// 0.75 gives 740. The heights leave 10 above and below, so a layout point (x, y) lands at (x *
// 0.75 + 20, y * 0.75 + 10) on the page in view points at scale 1.
constexpr double width = 740;        // portrait at zoom 0.75
constexpr double pageHeight = 1096;  // (842 - 20) / 0.75

// Points are relative to their own page, as the same footer height on page 3 and on page 0 shows.
// The boxes are half open: the title's runs from 8 up to but not including 36, and 160 to either
// side of the middle with only the left edge counted. QRectF::contains would count the right and
// bottom edges too.
TEST(PageTextGeometryTest, EachPageTextHasItsBoxOnTheRightPages) {
    Score score;
    // The footer cases below depend on this switch.
    score.footerEnabled = true;
    struct Case {
        const char* what;
        QPointF point;
        std::int64_t page;
        std::optional<PageTextField> field;
    };
    const std::vector<Case> cases{
        {"title, left edge inside", {width / 2 - 160, 22}, 0, PageTextField::title},
        {"title, right edge outside", {width / 2 + 160, 22}, 0, std::nullopt},
        {"title, top edge inside", {width / 2, 8}, 0, PageTextField::title},
        {"title, bottom edge outside", {width / 2, 36}, 0, std::nullopt},
        {"tune type starts at its anchor", {20, 52}, 0, PageTextField::tuneType},
        {"left of the tune type", {19.9, 52}, 0, std::nullopt},
        {"composer ends at its anchor", {width - 21, 52}, 0, PageTextField::composer},
        {"the head texts are on the first page only", {width / 2, 22}, 1, std::nullopt},
        {"left footer on page 3", {30, pageHeight - 10}, 3, PageTextField::footerLeft},
        {"right footer", {width - 30, pageHeight - 10}, 0, PageTextField::footerRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PageFieldBoxes::fieldAt(c.point, c.page, score, width, pageHeight), c.field);
    }
    // The same point as in the case of page 3 above, which now finds nothing.
    score.footerEnabled = false;
    EXPECT_EQ(PageFieldBoxes::fieldAt({30, pageHeight - 10}, 3, score, width, pageHeight), std::nullopt);
    // A dragged text takes its box along.
    score.textOffsets["title"] = TextOffset{0, 100};
    // Shifted by 100 units, the title's box spans 108 to 136: 22 now misses it and 122 hits it.
    EXPECT_EQ(PageFieldBoxes::fieldAt({width / 2, 22}, 0, score, width, pageHeight), std::nullopt);
    EXPECT_EQ(PageFieldBoxes::fieldAt({width / 2, 122}, 0, score, width, pageHeight), PageTextField::title);
}

// A column of one portrait A4 page. Its view width is 40 plus the page's 595 times the scale, so
// 635 gives scale 1 and the expectations can name the scale directly.
PageColumn columnAt(double zoom, double scale) {
    return PageColumn::make(PageFrame::a4(false, zoom), {LayoutPage{}}, 40 + 595 * scale);
}

// Runs for each page text, first empty and then filled, to check that the anchored edge stays put
// while the field widens.
TEST(PageTextGeometryTest, PageTextEditorsGrowFromTheirAnchor) {
    const PageColumn column = columnAt(0.75, 1);
    const double s = column.unitScale();
    Score score;
    for (PageTextField field : PageTextFields::all) {
        SCOPED_TRACE(std::string(PageTextFields::key(field)));
        const PageTextFields::Anchor anchor = PageTextFields::anchor(field, width, pageHeight, score);
        // The anchor in view points. The column stands at scale 1, so no further factor is needed.
        const QPointF at((anchor.x * 0.75 + 20), (anchor.y * 0.75 + 10));
        // All five are emptied on every round, because the round before has left its long text in
        // the score.
        score.title = score.tuneType = score.composer = score.footerLeft = score.footerRight = "";
        // The 24 passed in is the height the field must come out with.
        const EditorPlacement empty = EditorGeometry::pageText(field, score, column, 24);
        // Empty: its placeholder's width, at least 80.
        EXPECT_NEAR(empty.field.width(), std::max(PageTextFields::textWidth(field, score) * s + 24, 80.0),
                    1e-9);
        // text() gives a reference into the score, so this assignment writes the field itself.
        PageTextFields::text(field, score) = "A longer text on the page";
        const EditorPlacement long_ = EditorGeometry::pageText(field, score, column, 24);
        EXPECT_GT(long_.field.width(), empty.field.width());
        EXPECT_NEAR(long_.field.center().y(), at.y(), 1e-9);
        EXPECT_NEAR(long_.field.height(), 24, 1e-9);
        // Left-aligned texts grow rightwards, right-aligned ones leftwards.
        const double edge = anchor.align < 0   ? long_.field.left()
                            : anchor.align > 0 ? long_.field.right()
                                               : long_.field.center().x();
        EXPECT_NEAR(edge, at.x(), 1e-9);
        // The handle: 14 left of the field, on its middle.
        EXPECT_EQ(long_.handle, QPointF(long_.field.left() - 14, long_.field.center().y()));
    }
}

TEST(PageTextGeometryTest, AFreeTextEditorStartsAtTheTextAndIsAtLeast120Wide) {
    FreeText text;
    text.x = 100;
    text.y = 200;
    for (double scale : {0.5, 1.0, 1.5}) {
        SCOPED_TRACE(scale);
        const PageColumn column = columnAt(0.75, scale);
        const EditorPlacement empty = EditorGeometry::freeText(text, column, 20);
        EXPECT_NEAR(empty.field.left(), (100 * 0.75 + 20) * scale, 1e-9);
        EXPECT_NEAR(empty.field.center().y(), (200 * 0.75 + 10) * scale, 1e-9);
        EXPECT_NEAR(empty.field.width(),
                    std::max(FreeTexts::textSize(text).width() * 0.75 * scale + 40, 120.0), 1e-9);
        EXPECT_EQ(empty.handle, QPointF(empty.field.left() - 14, empty.field.center().y()));
    }
    // Sixty wide letters pass the minimum, so here the text decides the width.
    text.text = std::string(60, 'W');
    EXPECT_GT(EditorGeometry::freeText(text, columnAt(0.75, 1), 20).field.width(), 120);
}

// Wherever a field stands, its frame on whole pixels keeps its height (the
// box around a frame at a half pixel would be a pixel higher).
TEST(PageTextGeometryTest, AFieldsPixelFrameKeepsItsSize) {
    struct Case {
        QRectF frame;
        QRect pixels;
    };
    // Position and size are rounded separately, halves upwards: 10.5 becomes 11 while the height
    // of 34 stays. The huge values have to be limited before they become integers, since 9e12 does
    // not fit an int and such a conversion is undefined.
    const std::vector<Case> cases{
        {{10, 20, 80, 34}, {10, 20, 80, 34}},
        {{10.5, 20.5, 80, 34}, {11, 21, 80, 34}},
        {{10.4, 20.6, 80.2, 34}, {10, 21, 80, 34}},
        {{-3.7, 0.2, 120.5, 23}, {-4, 0, 121, 23}},
        // The field of a text of millions of letters: no wider than a widget can be.
        {{10, 20, 9e12, 34}, {10, 20, 1 << 24, 34}},
        {{-9e12, 20, 80, 34}, {-(1 << 24), 20, 80, 34}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame.y());
        EXPECT_EQ(EditorGeometry::pixelFrame(c.frame), c.pixels);
    }
}

}  // namespace
}  // namespace skerrowin::ui_test
