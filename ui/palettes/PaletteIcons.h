#pragma once

#include <QColor>
#include <QSizeF>

#include "ui/palettes/PaletteCells.h"

class QPainter;

namespace skerrowin {

// The icons of the palette cells, drawn in `colour` into a canvas of `size`
// (y down, origin top left). Music-font icons draw nothing, or their
// fallback ellipses, when the font gives no outline.
namespace PaletteIcons {

void draw(QPainter& painter, const PaletteCell& cell, QSizeF size, const QColor& colour);

void drawGlyph(QPainter& painter, QSizeF size, char32_t code, const QColor& colour);
void drawGrace(QPainter& painter, QSizeF size, const QColor& colour);
void drawTie(QPainter& painter, QSizeF size, const QColor& colour);
void drawTriplet(QPainter& painter, QSizeF size, const QColor& colour);
void drawBarline(QPainter& painter, QSizeF size, Barline barline, const QColor& colour);
void drawRepeat(QPainter& painter, QSizeF size, bool open, const QColor& colour);

}  // namespace PaletteIcons

}  // namespace skerrowin
