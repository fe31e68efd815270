/*
 * Checks the lookup of music glyphs in the font: code points and sizes, outlines and advances, the
 * cache, and what happens when there is no glyph to give. Outlines come back with y running
 * upwards from the baseline, and placement() turns them onto a page where y runs downwards. The
 * cache is shared by the whole run, so tests compare its count with an earlier count and never
 * with a fixed number. The font engine needs the GUI application to exist before the first lookup.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engraving/Glyphs.h"

namespace skerrowin {
namespace {

// The code points are those of the SMuFL standard, so they are written out here and not derived
// from the constants. The sizes are in points, four staff spaces to the size: 40 gives a space of
// 10, and 20 a space of 5 for gracenotes.
TEST(Glyphs, StandardCodePointsAndSizes) {
    const struct {
        char32_t constant, codePoint;
    } codePoints[] = {
        {Glyphs::gClef, 0xE050},        {Glyphs::timeSig0, 0xE080},      {Glyphs::noteheadWhole, 0xE0A2},
        {Glyphs::noteheadHalf, 0xE0A3}, {Glyphs::noteheadBlack, 0xE0A4}, {Glyphs::flag8thDown, 0xE241},
        {Glyphs::flag16thUp, 0xE242},   {Glyphs::flag16thDown, 0xE243},  {Glyphs::flag32ndDown, 0xE245},
        {Glyphs::flagDown(2), 0xE243},
    };
    // Hexadecimal, so that a failure shows the code point as the table writes it.
    for (const auto& c : codePoints)
        EXPECT_EQ(c.constant, c.codePoint) << std::hex << static_cast<unsigned>(c.codePoint);
    const struct {
        const char* name;
        double constant, size;
    } sizes[] = {{"clef", Glyphs::clefSize, 40}, {"time signature", Glyphs::timeSigSize, 40},
                 {"head", Glyphs::headSize, 40}, {"gracenote head", Glyphs::graceHeadSize, 20},
                 {"flag", Glyphs::flagSize, 30}, {"gracenote flag", Glyphs::graceFlagSize, 20}};
    for (const auto& s : sizes) EXPECT_EQ(s.constant, s.size) << s.name;
}

TEST(Glyphs, EveryGlyphTheDrawingUsesHasAnOutlineAndAnAdvance) {
    const struct {
        char32_t codePoint;
        double size;
    } used[] = {
        {Glyphs::gClef, 40},         {Glyphs::noteheadWhole, 40}, {Glyphs::noteheadHalf, 40},
        {Glyphs::noteheadBlack, 40}, {Glyphs::noteheadBlack, 20}, {Glyphs::flag8thDown, 30},
        {Glyphs::flag16thDown, 30},  {Glyphs::flag32ndDown, 30},  {Glyphs::flag16thUp, 20},
    };
    for (const auto& u : used) {
        SCOPED_TRACE(static_cast<unsigned>(u.codePoint));
        const std::optional<QPainterPath> path = Glyphs::outline(u.codePoint, u.size);
        // The path is dereferenced below, so a missing glyph must end the test here.
        ASSERT_TRUE(path.has_value());
        EXPECT_FALSE(path->isEmpty());
        EXPECT_GT(Glyphs::advance(u.codePoint, u.size), 0);
    }
    // The ten digits follow each other from timeSig0, so digit d is found by adding d.
    for (int d = 0; d <= 9; ++d) EXPECT_TRUE(Glyphs::outline(Glyphs::timeSig0 + d, 40).has_value());
    // The argument is the number of flags: 1 for an eighth, 2 for a sixteenth, 3 for a
    // thirty-second.
    EXPECT_EQ(Glyphs::flagDown(1), Glyphs::flag8thDown);
    EXPECT_EQ(Glyphs::flagDown(3), Glyphs::flag32ndDown);
}

TEST(Glyphs, OutlinesRunUpwardsFromTheBaseline) {
    // At 40 points a staff space is 10: the G clef's origin is on the G line,
    // its body reaches about 4.4 spaces above and 2.6 below it.
    const QRectF clef = Glyphs::outline(Glyphs::gClef, 40)->boundingRect();
    // With y upwards, the rectangle's bottom(), its largest y, is the highest point of the glyph,
    // and top() is the lowest.
    EXPECT_GT(clef.bottom(), 35);
    EXPECT_LT(clef.top(), -15);
    // The flag of a downward stem rises from its origin at the stem's end.
    const QRectF flag = Glyphs::outline(Glyphs::flag8thDown, 30)->boundingRect();
    EXPECT_GT(flag.top(), -1);
    EXPECT_GT(flag.bottom(), 15);
    // A black head is centred on its baseline and about one space high.
    const QRectF head = Glyphs::outline(Glyphs::noteheadBlack, 40)->boundingRect();
    EXPECT_NEAR(head.center().y(), 0, 0.5);
    EXPECT_NEAR(head.height(), 10, 1.5);
    // placement() flips it onto a y-down page at (x, y).
    const QRectF placed = Glyphs::placement(100, 50).map(*Glyphs::outline(Glyphs::gClef, 40)).boundingRect();
    // The flip makes the glyph's highest point the top edge on the page: a clef reaching 44 above
    // a baseline at y 50 starts at 50 - 44 = 6.
    EXPECT_NEAR(placed.top(), 50 - clef.bottom(), 1e-9);
}

TEST(Glyphs, OutlinesAreCachedPerCodePointAndSize) {
    const auto first = Glyphs::outline(Glyphs::noteheadBlack, 40.0);
    const std::size_t cached = Glyphs::cachedOutlineCount();
    EXPECT_EQ(Glyphs::outline(Glyphs::noteheadBlack, 40), first);  // 40 and 40.0 are one entry
    EXPECT_EQ(Glyphs::cachedOutlineCount(), cached);
    const auto small = Glyphs::outline(Glyphs::noteheadBlack, 20);
    ASSERT_TRUE(small.has_value());
    // The font engine works in 1/64 points.
    EXPECT_NEAR(small->boundingRect().width() * 2, first->boundingRect().width(), 1 / 32.0);
    // Not a strict increase, since another test may already have asked for this head at 20 points
    // in the same run.
    EXPECT_GE(Glyphs::cachedOutlineCount(), cached);
}

TEST(Glyphs, MissingGlyphsAndUnusableSizesYieldNothing) {
    const std::size_t cached = Glyphs::cachedOutlineCount();
    for (char32_t cp : {char32_t{0xF8FF}, char32_t{0x1D11E}}) {
        EXPECT_FALSE(Glyphs::outline(cp, 40).has_value());
        // Asked twice, because the second call would show a wrong answer remembered from the
        // first.
        EXPECT_FALSE(Glyphs::outline(cp, 40).has_value());
        EXPECT_EQ(Glyphs::advance(cp, 40), 0);
    }
    // Zero, negative, not a number and infinite: each must be refused before it reaches the font
    // or the cache.
    for (double size : {0.0, -4.0, std::nan(""), HUGE_VAL}) {
        EXPECT_FALSE(Glyphs::outline(Glyphs::gClef, size).has_value());
        EXPECT_EQ(Glyphs::advance(Glyphs::gClef, size), 0);
    }
    // Failed lookups must leave no entry behind.
    EXPECT_EQ(Glyphs::cachedOutlineCount(), cached);
}

TEST(Glyphs, DigitAdvancesScaleWithTheSize) {
    const double at40 = Glyphs::advance(Glyphs::timeSig0 + 4, 40);
    EXPECT_GT(at40, 10);
    EXPECT_LT(at40, 30);
    // A rounding of 1/64 point at size 20 is doubled along with the advance, which gives 1/32.
    EXPECT_NEAR(Glyphs::advance(Glyphs::timeSig0 + 4, 20) * 2, at40, 1 / 32.0);
}

}  // namespace
}  // namespace skerrowin
