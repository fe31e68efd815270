// Where windows go: moved to another screen, centred, the floating palettes
// placed clear of one another, and a single window beside the windows it
// would first open over.
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/shell/WindowPlacement.h"

namespace skerrowin {
namespace {

// A window keeps its distance from the old area's top left corner, then is pushed inside the new
// area. Where it cannot fit, the two axes differ: the right edge wins over the left, the top edge
// over the bottom.
TEST(WindowPlacement, KeepsTheOffsetAndStaysInsideTheNewArea) {
    struct Case {
        const char* what;
        QRect frame;
        QRect from;
        QRect to;
        QPoint expected;
    };
    // The two areas start at different heights, 25 and 0, so a y carried over without subtracting
    // the old area's top would fail.
    const QRect left(0, 25, 1440, 875);
    const QRect right(1440, 0, 1920, 1080);
    // The overhanging frame keeps its offset of 1300 and lands at 2740, but its 400 pixels must
    // end by 1440 + 1500 = 2940, hence 2540. The too wide one gives 1000 - 1600 = -600.
    const std::vector<Case> cases{
        {"100 right of the old area's edge lands 100 right of the new one's",
         {100, 125, 400, 300},
         left,
         right,
         {1540, 100}},
        {"overhanging the right edge is pushed back",
         {1300, 125, 400, 300},
         left,
         {1440, 0, 1500, 900},
         {2540, 100}},
        {"wider than the new area: its right edge on the area's",
         {0, 25, 1600, 300},
         right,
         {0, 0, 1000, 800},
         {-600, 25}},
        {"taller than the new area: its top edge on the area's", {1440, 0, 400, 1000}, right, left, {0, 25}},
        {"left of the area is pulled in", {-50, 40, 400, 300}, left, right, {1440, 15}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowPlacement::moved(c.frame, c.from, c.to), c.expected) << c.what;
}

// Unlike a move between screens, centring a window that is too wide keeps its left edge in view,
// not its right.
TEST(WindowPlacement, CentresOnTheAreaAndKeepsTheTopLeftCornerInside) {
    struct Case {
        const char* what;
        QSize size;
        QRect area;
        QPoint expected;
    };
    // Half of the space left over is added to the area's corner: 40 + (1200 - 380) / 2 = 450. For
    // the width of 1010 that gives -105, which is raised to 0.
    const std::vector<Case> cases{
        {"centred", {380, 360}, {40, 30, 1200, 760}, {450, 230}},
        {"wider than the area: its left edge on the area's", {1010, 500}, {0, 0, 800, 600}, {0, 50}},
        {"taller than the area: its top edge on the area's", {400, 900}, {0, 25, 1440, 875}, {520, 25}},
    };
    for (const Case& c : cases) EXPECT_EQ(WindowPlacement::centred(c.size, c.area), c.expected) << c.what;
}

// Edges here are x + width and y + height, one more than QRect::right() and bottom() return.
TEST(WindowPlacement, PalettesStandBelowOrBesideTheOnesTheyWouldOverlap) {
    struct Case {
        const char* what;
        QRect wanted;
        std::vector<QRect> standing;
        QRect area;
        QPoint expected;
    };
    const QRect screen(0, 0, 1600, 1000);
    // Below is tried first, and each move is checked against the other palettes again: 340 + 8 =
    // 348 meets the one at 345, so 445 + 8 = 453. The pull into the area comes before the search,
    // so the palette wanted at 330 goes beside at 600 - 470 = 130. With no room anywhere, an
    // overlap is accepted rather than leaving the area.
    const std::vector<Case> cases{
        {"alone: where it was wanted", {24, 140, 60, 130}, {}, screen, {24, 140}},
        {"clear of the one above", {24, 330, 60, 470}, {{24, 140, 60, 130}}, screen, {24, 330}},
        {"closer than the gap: moved 8 under its bottom",
         {24, 330, 60, 100},
         {{24, 140, 60, 185}},
         screen,
         {24, 333}},
        {"below each it meets in turn",
         {24, 330, 60, 100},
         {{24, 140, 60, 200}, {24, 345, 60, 100}},
         screen,
         {24, 453}},
        {"no room below: beside it, 8 right of its right edge",
         {24, 540, 60, 260},
         {{24, 140, 60, 130}, {24, 330, 60, 470}},
         screen,
         {92, 540}},
        {"no room below nor beside: below, pushed inside the area",
         {24, 300, 60, 300},
         {{24, 140, 60, 400}},
         {0, 0, 100, 600},
         {24, 300}},
        {"too low for the area: pulled up, then beside the one it meets",
         {24, 330, 60, 470},
         {{24, 140, 60, 130}},
         {0, 0, 800, 600},
         {92, 130}},
        {"outside the area: pulled in", {-50, -20, 60, 100}, {}, {0, 25, 800, 600}, {0, 25}},
        {"a palette elsewhere is no obstacle", {24, 140, 60, 130}, {{400, 100, 60, 400}}, screen, {24, 140}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowPlacement::stacked(c.wanted, c.standing, c.area), c.expected) << c.what;
}

// The sides are tried in the order right, left, below, above, moving along one axis and keeping
// the wanted place on the other.
TEST(WindowPlacement, ASingleWindowOpensBesideTheWindowsItWouldCover) {
    struct Case {
        const char* what;
        QRect wanted;
        std::vector<QRect> open;
        QRect area;
        QPoint expected;
        // The windows of `open` that float above the others.
        std::vector<QRect> floating = {};
    };
    const QRect wide(0, 0, 1920, 1080);
    const QRect small(0, 0, 1280, 800);
    // Its right edge is at 708 + 504 = 1212, so a window placed right of it starts at 1220.
    const QRect keys(708, 371, 504, 338);
    // When no side is clear, each is pushed inside the area and the overlaps compared. At 660 and
    // at 0 the window 620 wide covers the same 232 by 338, and the right is expected. In the last
    // case the left would cover only 180 of the floating window's width, yet the right is
    // expected, covering 280 of the normal one.
    const std::vector<Case> cases{
        {"alone: where it would open", keys, {}, wide, {708, 371}},
        {"clear of the others: stays", {100, 100, 300, 300}, {{500, 100, 300, 300}}, wide, {100, 100}},
        {"over another: right of it, 8 apart", {770, 360, 380, 360}, {keys}, wide, {1220, 360}},
        {"no room right: left of it", {450, 220, 380, 360}, {{700, 231, 504, 338}}, small, {312, 220}},
        {"no room either side: below it", {450, 90, 400, 300}, {{388, 100, 504, 338}}, small, {450, 446}},
        {"right of each it meets in turn",
         {650, 320, 300, 200},
         {{600, 300, 200, 200}, {808, 300, 200, 200}},
         wide,
         {1016, 320}},
        {"right is taken up to the edge: left of the first",
         {720, 220, 480, 640},
         {keys, {1220, 360, 380, 360}},
         wide,
         {220, 220}},
        {"closer than 8 counts as over it", {1215, 371, 300, 300}, {keys}, wide, {1220, 371}},
        {"nowhere clear: the side it covers least, inside the area",
         {330, 80, 620, 640},
         {{388, 231, 504, 338}},
         small,
         {660, 80}},
        {"outside the area: pulled in", {-50, 10, 300, 200}, {}, {0, 25, 800, 600}, {0, 25}},
        {"no room right, left nor below: above it",
         {450, 400, 500, 300},
         {{388, 420, 504, 338}},
         small,
         {450, 112}},
        {"nowhere clear: a normal window is covered before a floating one",
         {400, 100, 480, 640},
         {{300, 80, 380, 600}, {700, 80, 380, 600}},
         small,
         {800, 100},
         {{300, 80, 380, 600}}},
    };
    for (const Case& c : cases) {
        // A frame counts as floating when an equal rectangle is listed in `floating`, so the two
        // lists of a case must repeat it exactly.
        std::vector<WindowPlacement::Standing> open;
        for (const QRect& frame : c.open)
            open.push_back(
                {frame, std::find(c.floating.begin(), c.floating.end(), frame) != c.floating.end()});
        EXPECT_EQ(WindowPlacement::beside(c.wanted, open, c.area), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace skerrowin
