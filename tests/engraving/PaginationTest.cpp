/*
 * Checks how a tune's systems are divided into pages and how large a page's content area is. The
 * range cases use hand-built layouts, so their quotients can be worked out on paper, while the
 * later tests run a Score through ScoreLayout::make and then Pagination::pages. PageFrame supplies
 * the layout width, so it has to come before the layout, and the layout before the pages.
 * Degenerate numbers are covered as well: paging must still end and must cover the systems in
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LayoutFixtures.h"
#include "engraving/Pagination.h"

namespace skerrowin {
namespace {

// Places system k at k * systemHeight + 56 + topOffset, the tops that the page arithmetic expects.
// With height 100 and offset 50 the tops are 106, 206, 306. The systems hold no measures, since
// ranges are worked out from counts and heights.
ScoreLayout systemsOf(std::size_t count, double systemHeight, double topOffset = 0) {
    ScoreLayout layout;
    layout.systemHeight = systemHeight;
    layout.topOffset = topOffset;
    for (std::size_t k = 0; k < count; ++k)
        layout.systems.push_back(
            LayoutSystem{static_cast<double>(k) * systemHeight + 56 + topOffset, k == 0, {}});
    return layout;
}

// The first page loses 56 and the top offset, later pages only the offset, and the quotient is
// rounded down. With offset 50 and height 1000 that is (1000 - 56 - 50) / 100 = 8.94, so 8
// systems, then 950 / 100 = 9.5, so 9. At 956 the first quotient is exactly 9 and the ninth system
// must stay.
TEST(Pagination, Ranges) {
    struct Case {
        const char* name;
        std::size_t systems;
        double systemHeight, topOffset, contentHeight;
        // Half-open: {0, 9} holds systems 0 to 8, and the next range starts at 9.
        std::vector<SystemRange> ranges;
    };
    // A quotient below 1, or one that is no usable number, still gives one system a page, so
    // paging moves forward. A height of 1e-300 gives a quotient near 1e303, which has to be
    // limited to the system count before it becomes an integer.
    const Case cases[] = {
        {"9 on the first page, 10 on the others", 25, 100, 0, 1000, {{0, 9}, {9, 19}, {19, 25}}},
        {"whole quotients are kept", 20, 100, 0, 956, {{0, 9}, {9, 18}, {18, 20}}},
        {"fits on one page", 5, 100, 0, 1000, {{0, 5}}},
        {"top offset taken from every page", 25, 100, 50, 1000, {{0, 8}, {8, 17}, {17, 25}}},
        {"systems higher than the page: one per page", 3, 2000, 0, 1000, {{0, 1}, {1, 2}, {2, 3}}},
        {"no systems: one blank page", 0, 100, 0, 1000, {{0, 0}}},
        {"system height 0", 3, 0, 0, 1000, {{0, 1}, {1, 2}, {2, 3}}},
        {"negative system height", 2, -40, 0, 1000, {{0, 1}, {1, 2}}},
        {"tiny system height", 4, 1e-300, 0, 1000, {{0, 4}}},
        {"content height not a number", 2, 100, 0, std::nan(""), {{0, 1}, {1, 2}}},
        {"infinite content height", 3, 100, 0, HUGE_VAL, {{0, 3}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pagination::ranges(systemsOf(c.systems, c.systemHeight, c.topOffset), c.contentHeight),
                  c.ranges)
            << c.name;
}

// The expected sizes are the A4 points less 40 across and 20 down, divided by the zoom: (595 - 40)
// / 0.75 = 740 and (842 - 20) / 0.75 = 1096. The footer takes 24 after that division, so it costs
// 24 at any zoom: 1096 - 24 = 1072 and, at zoom 0.5, 1150 - 24 = 1126.
TEST(PageFrame, PortraitAndLandscapeWithAndWithoutFooter) {
    struct Case {
        const char* name;
        bool landscape;
        double zoom;
        double width, height, withFooter;
    };
    const Case cases[] = {
        {"portrait at 100 %", false, 0.75, 740, 1096, 1072},
        {"landscape at 100 %", true, 0.75, 802 / 0.75, 575 / 0.75, 575 / 0.75 - 24},
        {"portrait, zoom 1", false, 1, 555, 822, 798},
        {"landscape, zoom 0.5", true, 0.5, 1604, 1150, 1126},
        // A zoom that would divide by zero or by something unusable is the default 0.75.
        {"zoom 0", false, 0, 740, 1096, 1072},
        {"negative zoom", false, -2, 740, 1096, 1072},
        {"zoom not a number", false, std::nan(""), 740, 1096, 1072},
        {"infinite zoom", false, HUGE_VAL, 740, 1096, 1072},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PageFrame frame = PageFrame::a4(c.landscape, c.zoom);
        // The page size stays in whole points; the zoom affects only the layout width and content
        // height.
        EXPECT_EQ(frame.pageWidth, c.landscape ? 842 : 595);
        EXPECT_EQ(frame.pageHeight, c.landscape ? 595 : 842);
        EXPECT_DOUBLE_EQ(frame.layoutWidth(), c.width);
        EXPECT_DOUBLE_EQ(frame.contentHeight(false), c.height);
        EXPECT_DOUBLE_EQ(frame.contentHeight(true), c.withFooter);
    }
}

TEST(Pagination, PagesOfATuneInBothOrientations) {
    // 30 systems' worth of full measures, one per line.
    Score score = test::fullMeasures(30);
    // One measure a line makes measures and systems the same number, so the counts per page can be
    // read as systems.
    score.measuresPerLine = 1;
    struct Case {
        const char* name;
        bool landscape, footer;
        std::vector<std::int64_t> perPage;
    };
    // Portrait: (1096 - 56) / 86 = 12.09 on page 1, 1096 / 86 = 12.7 later;
    // with the footer 1072: 11.8 and 12.5. Landscape: 766.7 gives 8 and 8,
    // with the footer 742.7: 7 and 8.
    const Case cases[] = {
        {"portrait", false, false, {12, 12, 6}},
        {"portrait with footer", false, true, {11, 12, 7}},
        {"landscape", true, false, {8, 8, 8, 6}},
        {"landscape with footer", true, true, {7, 8, 8, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The score is shared by the cases, so both flags are set each time, and before the frame
        // is derived from them.
        score.landscape = c.landscape;
        score.footerEnabled = c.footer;
        const PageFrame frame = PageFrame::of(score);
        const ScoreLayout layout = ScoreLayout::make(score, frame.layoutWidth());
        // Stops here on a mismatch, because the page counts below assume 30 systems.
        ASSERT_EQ(layout.systems.size(), 30u);
        const std::vector<LayoutPage> pages = Pagination::pages(score, layout);
        std::vector<std::int64_t> perPage;
        for (const LayoutPage& p : pages) perPage.push_back(p.systems.count());
        EXPECT_EQ(perPage, c.perPage);
        // The first page is not shifted: its first system keeps its top of 56, leaving the space
        // above it free.
        EXPECT_EQ(pages.front().yOffset, 0);
        for (std::size_t k = 1; k < pages.size(); ++k) {
            EXPECT_EQ(pages[k].index, static_cast<std::int64_t>(k));
            // A later page's first system lands at the top of its notation area.
            EXPECT_EQ(layout.systems[pages[k].systems.lower].top - pages[k].yOffset, 0);
        }
    }
}

// The offset has to survive the shift to a later page. System 10 has its top at 10 * 100 + 56 + 10
// = 1066; with a yOffset of 1056 it lands at 10, not at 0.
TEST(Pagination, LaterPagesStartTheirFirstSystemAtTheTopOffset) {
    Score score = test::fullMeasures(30);
    score.measuresPerLine = 1;
    score.topOffset = 10;
    score.systemGap = 14;  // systemHeight 100
    const ScoreLayout layout = ScoreLayout::make(score, 740);
    const std::vector<LayoutPage> pages = Pagination::pages(score, layout);
    // Footer on: 1072 high; (1072 - 56 - 10) / 100 gives 10 systems, then 1062 / 100 gives 10.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1].systems, (SystemRange{10, 20}));
    EXPECT_EQ(pages[0].yOffset, 0);
    EXPECT_EQ(pages[1].yOffset, 10 * 100 + 56);  // top 1066 less the top offset
    EXPECT_EQ(pages[2].yOffset, 20 * 100 + 56);
}

TEST(Pagination, AbsurdDocumentsStayBounded) {
    Score score = test::fullMeasures(40);
    score.measuresPerLine = 1;
    // A system is 86 high plus the gap, so -86 brings the sum to 0, -200 makes it negative and
    // 1e300 makes one system dwarf the page.
    for (double gap : {-86.0, -200.0, 1e300}) {
        score.systemGap = gap;
        const ScoreLayout layout = ScoreLayout::make(score, 740);
        const std::vector<LayoutPage> pages = Pagination::pages(score, layout);
        EXPECT_LE(pages.size(), layout.systems.size()) << gap;
        std::int64_t next = 0;
        for (const LayoutPage& p : pages) {
            // Each page must start where the last one ended and hold at least one system, which
            // rules out gaps, overlaps and endless empty pages.
            EXPECT_EQ(p.systems.lower, next);
            EXPECT_GT(p.systems.count(), 0);
            next = p.systems.upper;
        }
        EXPECT_EQ(next, 40);  // every system lands on some page
    }
    // Subtracting this offset makes the page about 1e308 high; divided by 86 that is still a
    // finite quotient, but it must be capped at the 40 systems, so one page results.
    score.topOffset = -1e308;  // counts far beyond any integer
    score.systemGap = 0;
    EXPECT_EQ(Pagination::pages(score, ScoreLayout::make(score, 740)).size(), 1u);
}

// No systems still means one page with the empty range {0, 0}, so a caller may take the first page
// without checking.
TEST(Pagination, BlankTuneHasOnePage) {
    Score score;
    score.measures.clear();
    const std::vector<LayoutPage> pages = Pagination::pages(score, ScoreLayout::make(score, 740));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].systems, (SystemRange{0, 0}));
    EXPECT_EQ(pages[0].yOffset, 0);
}

}  // namespace
}  // namespace skerrowin
