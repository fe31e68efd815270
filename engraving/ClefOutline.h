#pragma once

#include <QPainterPath>

namespace skerrowin {

// A G clef drawn by this program, standing in for the U+1D11E character of a
// system symbol font (none is available here). Like a font outline it lies in
// glyph space with y running upwards; it is about 100 units high, and its
// spiral turns around y = 0, the G line.
QPainterPath fallbackClefOutline();

}  // namespace skerrowin
