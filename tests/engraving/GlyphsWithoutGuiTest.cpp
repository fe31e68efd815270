#include <gtest/gtest.h>

#include "engraving/Glyphs.h"

namespace skerrowin {
namespace {

// Font engines need the GUI application; before it exists the glyphs fall
// back rather than crash, and nothing is remembered that would hide the font
// from a later call.
TEST(GlyphsWithoutGui, NoOutlineAndZeroAdvance) {
    EXPECT_FALSE(Glyphs::outline(Glyphs::gClef, 40).has_value());
    EXPECT_EQ(Glyphs::advance(Glyphs::timeSig0, 40), 0);
    EXPECT_EQ(Glyphs::cachedOutlineCount(), 0u);
}

}  // namespace
}  // namespace skerrowin
