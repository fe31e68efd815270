// The column of pages: its view scale, where each page stands, and the
// conversion of a page's view points into layout units at several notation
// sizes, view scales and pages.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui/document/PageColumn.h"

namespace skerrowin::ui_test {
namespace {

// Builds columns of A4 pages from chosen offsets and checks their arithmetic without showing a
// widget. The width available sets the view scale; the scale sets the size and place of the pages;
// and a point in the content is first matched to a page, then taken from that page's view
// coordinates to layout units. The expected numbers are worked out by hand from a 595 x 842 page,
// a padding of 20 on each side and a gap of 24.
PageColumn columnOf(bool landscape, double zoom, double availableWidth, std::vector<double> offsets) {
    std::vector<LayoutPage> pages;
    for (std::size_t k = 0; k < offsets.size(); ++k)
        pages.push_back({static_cast<std::int64_t>(k),
                         {static_cast<std::int64_t>(k), static_cast<std::int64_t>(k) + 1},
                         offsets[k]});
    return PageColumn::make(PageFrame::a4(landscape, zoom), pages, availableWidth);
}

TEST(PageColumnTest, TheViewScaleFollowsTheWidthWithinHalfAndOneAndAHalf) {
    struct Case {
        double width;
        double pageWidth;
        double scale;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The scale is (width - 40) / pageWidth, held between 0.5 and 1.5: 337.5 gives 297.5 / 595 =
    // 0.5 and 932.5 gives 892.5 / 595 = 1.5, the two limits exactly. A NaN fails every comparison
    // and would slip through a plain clamp, so it has to be turned into 0.5.
    const std::vector<Case> cases{
        {100, 595, 0.5},  {337.5, 595, 0.5}, {635, 595, 1.0}, {932.5, 595, 1.5},
        {2000, 595, 1.5}, {882, 842, 1.0},   {nan, 595, 0.5}, {-50, 595, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "width " << c.width << " page " << c.pageWidth);
        EXPECT_DOUBLE_EQ(PageColumn::viewScale(c.width, c.pageWidth), c.scale);
    }
}

TEST(PageColumnTest, AViewPointOfAPageIsLaidOutWithoutMarginZoomAndScale) {
    struct Case {
        const char* what;
        double zoom;
        double width;  // available: scale = (width - 40) / 595
        std::size_t page;
        QPointF view;
        QPointF layout;
    };
    // Pages 0, 1 and 2 begin at layout y 0, 1200 and 2400.
    const std::vector<Case> cases{
        {"notation origin, page 0", 0.75, 635, 0, {20, 10}, {0, 0}},
        {"zoom 0.75, scale 1", 0.75, 635, 0, {95, 85}, {100, 100}},
        {"zoom 0.75, scale 1, page 2", 0.75, 635, 2, {95, 85}, {100, 2500}},
        {"zoom 0.5, scale 1, page 1", 0.5, 635, 1, {70, 60}, {100, 1300}},
        {"zoom 1, scale 0.5", 1.0, 337.5, 0, {60, 55}, {100, 100}},
        {"zoom 1, scale 1.5, page 1", 1.0, 932.5, 1, {180, 165}, {100, 1300}},
        {"left of the notation area", 0.75, 635, 0, {5, 2.5}, {-20, -10}},
        {"an unusable zoom counts as 0.75", 0, 635, 0, {95, 85}, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PageColumn column = columnOf(false, c.zoom, c.width, {0, 1200, 2400});
        // The view point is divided by the scale, the margin (20, 10) is taken off, the rest is
        // divided by the zoom, and the page's offset is added to y. For (180, 165) at scale 1.5
        // and zoom 1 on page 1 that is (120, 110), then (100, 100), then (100, 1300).
        const QPointF layout = column.layoutPoint(c.page, c.view);
        EXPECT_NEAR(layout.x(), c.layout.x(), 1e-9);
        EXPECT_NEAR(layout.y(), c.layout.y(), 1e-9);
        // The relative point is the same without the page's offset, so it needs no page number.
        const QPointF relative = column.pageRelativePoint(c.view);
        EXPECT_NEAR(relative.y(), c.layout.y() - column.pageOffset(c.page), 1e-9);
        // Going back must restore the view point, also for points left of the notation area, where
        // the layout values are negative.
        const QPointF back = column.viewPoint(relative);
        EXPECT_NEAR(back.x(), c.view.x(), 1e-9);
        EXPECT_NEAR(back.y(), c.view.y(), 1e-9);
    }
}

TEST(PageColumnTest, PagesStandCentredOneUnderTheOther) {
    // Scale 1: pages 595 x 842, 24 apart, 20 from the top, centred in 1000.
    const PageColumn column = columnOf(false, 0.75, 1000, {0, 1200});
    // 960 / 595 is about 1.61, so the upper limit applies.
    EXPECT_DOUBLE_EQ(column.scale, 1.5);
    const PageColumn wide = columnOf(false, 0.75, 1200, {0, 1200});
    // At 1.5 a page measures 892.5 x 1263. The gap and the padding are not scaled.
    EXPECT_EQ(wide.pageRect(0), QRectF(QPointF((1200 - 892.5) / 2, 20), QSizeF(892.5, 1263)));
    EXPECT_EQ(wide.pageRect(1).top(), 20 + 1263 + 24);
    EXPECT_EQ(wide.contentSize(), QSizeF(1200, 40 + 2 * 1263 + 24));
    // An index past the last page gives an empty rectangle.
    EXPECT_TRUE(wide.pageRect(2).isEmpty());

    // Narrower than half a page: half size, scrolling sideways.
    const PageColumn narrow = columnOf(true, 0.75, 300, {0});
    EXPECT_DOUBLE_EQ(narrow.scale, 0.5);
    EXPECT_EQ(narrow.pageSize(), QSizeF(421, 297.5));
    // The content is 461 wide although only 300 are available. The page keeps its 20 of padding on
    // the left, where centring it in 300 would put it at -60.5.
    EXPECT_DOUBLE_EQ(narrow.contentSize().width(), 421 + 40);
    EXPECT_DOUBLE_EQ(narrow.pageRect(0).left(), 20);
}

TEST(PageColumnTest, APointBelongsToThePageUnderIt) {
    const PageColumn column = columnOf(false, 0.75, 635, {0, 1200, 2400});
    struct Case {
        QPointF content;
        std::optional<std::size_t> page;
    };
    // At scale 1 page 0 covers x from 20 to 615 and y from 20 to 862, and page 1 starts at 886.
    // Each further page is 866 lower, so page 2 ends at 2594, and 2623 is below it, where a fourth
    // page would have been.
    const std::vector<Case> cases{
        {{20, 20}, 0},
        {{614.9, 861.9}, 0},
        {{300, 870}, std::nullopt},  // in the gap
        {{300, 886.1}, 1},
        {{10, 100}, std::nullopt},                // the padding
        {{300, 20 + 3 * 866 + 5}, std::nullopt},  // below the last
        {{300, -5}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.content.x() << ", " << c.content.y());
        EXPECT_EQ(column.pageAt(c.content), c.page);
    }
}

}  // namespace
}  // namespace skerrowin::ui_test
