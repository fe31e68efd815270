#pragma once

#include <QFont>
#include <QPainterPath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engraving/ScoreRenderer.h"

// The pieces the page drawing is built from; for the renderer's own files.
namespace skerrowin::RendererParts {

// Fills the music-font glyph with its origin at `origin`; false (nothing
// drawn) when the font has no outline for it.
bool fillGlyph(Canvas& canvas, char32_t codePoint, double size, const QPointF& origin, const QColor& color);
// Half the width of the glyph's bounding box; none without an outline.
std::optional<double> glyphHalfWidth(char32_t codePoint, double size);

// The system font at a size in layout units.
QFont systemFont(double size, bool bold = false);
// The font of the triplet numeral "3": serif, semibold, italic, 11.
QFont tripletFont();

// An ellipse w x h centred on `centre`, turned by -0.35 radians like a notehead.
QPainterPath tiltedEllipse(const QPointF& centre, double w, double h);

// First- and second-time brackets over the measures of one system, from its records.
void drawEndings(Canvas& canvas, const Score& score, const LayoutSystem& system,
                 const ScoreRenderer::PageOptions& options);
// The brackets of in-measure variants (tails) of one system, from its records.
void drawTails(Canvas& canvas, const Score& score, const LayoutSystem& system,
               const ScoreRenderer::PageOptions& options);
// Highlight, repeat signs and closing barline of the system's measure at
// `position`; `firstPickup` is the tune's (MeasureSpacing::firstPickup).
void drawMeasureFrame(Canvas& canvas, const Score& score, const LayoutSystem& system, std::size_t position,
                      const ScoreRenderer::PageOptions& options, std::optional<std::int64_t> firstPickup);

// Whether the barline of measure `index` shows the length warning, in a tune
// whose first pickup is `firstPickup`.
bool lengthWarning(const Score& score, std::int64_t index, std::optional<std::int64_t> firstPickup);

}  // namespace skerrowin::RendererParts
