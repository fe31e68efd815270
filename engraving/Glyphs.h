#pragma once

#include <QPainterPath>
#include <QTransform>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace skerrowin {

// The only access to the music font (Bravura, embedded as the Qt resource
// ":/fonts/Bravura.otf"; no file is read at run time). Outlines and advances
// are in points at the requested size.
//
// Outline direction: an outline lies in glyph space with its origin at the
// glyph origin on the baseline and y running UPWARDS (the font's own
// direction). To put the glyph origin at (x, y) of a page whose y runs
// downwards, draw it through QTransform(1, 0, 0, -1, x, y), i.e.
// Glyphs::placement(x, y).
//
// Without the font (resource missing, or no QGuiApplication yet) every
// outline is none and every advance 0; drawing then takes its fallbacks.
// Thread-safe: the caches live under one process-wide recursive lock.
namespace Glyphs {

// SMuFL code points the drawing asks for.
inline constexpr char32_t gClef = 0xE050;
inline constexpr char32_t timeSig0 = 0xE080;  // timeSig0 + d for the digit d
inline constexpr char32_t noteheadWhole = 0xE0A2;
inline constexpr char32_t noteheadHalf = 0xE0A3;
inline constexpr char32_t noteheadBlack = 0xE0A4;
inline constexpr char32_t flag8thDown = 0xE241;
inline constexpr char32_t flag16thUp = 0xE242;
inline constexpr char32_t flag16thDown = 0xE243;
inline constexpr char32_t flag32ndDown = 0xE245;

// Sizes, in points, at which the drawing uses them.
inline constexpr double clefSize = 40;
inline constexpr double timeSigSize = 40;
inline constexpr double headSize = 40;
inline constexpr double graceHeadSize = 20;
inline constexpr double flagSize = 30;
inline constexpr double graceFlagSize = 20;

// The flag of a melody note with k = 1, 2, 3 flags (flag8thDown, flag16thDown, flag32ndDown).
constexpr char32_t flagDown(int k) { return 0xE23F + 2 * static_cast<char32_t>(k); }

// The glyph's outline at size points (y up, see above), or none when the font
// or the glyph is missing. Each outline is created once per code point and size.
std::optional<QPainterPath> outline(char32_t codePoint, double size);

// The glyph's horizontal advance in points; 0 when the font or glyph is missing.
double advance(char32_t codePoint, double size);

// The transform that puts a glyph outline's origin at (x, y) of a y-down page.
QTransform placement(double x, double y);

// Number of outlines held in the cache (diagnostics and tests).
std::size_t cachedOutlineCount();

}  // namespace Glyphs

}  // namespace skerrowin
