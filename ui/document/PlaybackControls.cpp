/*
 * Paints the transport buttons and the tempo row's beat symbol from the state each widget holds.
 * The beat symbol's size hint and its painting rest on the same glyph advance and dot diameter, so
 * a change to one needs the matching change in the other.
 */
#include "ui/document/PlaybackControls.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "engraving/Glyphs.h"
#include "ui/common/Symbols.h"
#include "ui/common/Theme.h"

namespace skerrowin {

namespace {

constexpr QSize transportSize{50, 40};
constexpr int symbolPixels = 22;
// The metronome marks at this size stand about as tall as 26-pixel text.
constexpr double beatGlyphSize = 26;
constexpr double dotDiameter = 4.5;

}  // namespace

// Only a view of the symbol's name is kept, so the text behind it must outlive the button, as a
// string literal does.
TransportButton::TransportButton(std::string_view symbol, QColor colour, QWidget* parent)
    : PaintedButton(transportSize, Focus::none, parent), symbol_(symbol), colour_(colour) {}

PaintedButton::Look TransportButton::paintedLook() const {
    const QColor primary = Theme::label();
    return {{{}, 6, Theme::withAlpha(primary, isDown() ? 0.22 : 0.1), Theme::withAlpha(primary, 0.18), 0.5},
            isEnabled() ? 1.0 : 0.35};
}

void TransportButton::paintContent(QPainter& painter, const QRectF&) {
    // Chosen at each paint rather than stored, so a button without its own colour uses the label
    // colour current at that moment.
    const QColor colour = colour_.isValid() ? colour_ : Theme::label();
    const QPixmap image = Symbols::pixmap(symbol_, colour, symbolPixels, 2.5);
    // Centred in the whole widget, not in the face: at 50 by 40 the corner is at (14, 9).
    const QPoint corner((width() - symbolPixels) / 2, (height() - symbolPixels) / 2);
    painter.drawPixmap(corner, image);
}

BeatSymbolView::BeatSymbolView(QWidget* parent) : QWidget(parent) {}

void BeatSymbolView::setSymbol(const PlaybackRules::BeatSymbol& symbol) {
    if (symbol == symbol_) return;
    symbol_ = symbol;
    // The width depends on the glyph and the dot, so the layout has to ask for the size hint
    // again; the repaint alone would leave the old width.
    updateGeometry();
    update();
}

QSize BeatSymbolView::sizeHint() const {
    const double glyph = Glyphs::advance(symbol_.codePoint, beatGlyphSize);
    // A glyph without a positive advance counts as half the size, 13, so the view never collapses.
    // A dot adds 9, giving 13 + 2 = 15 pixels plain and 22 + 2 = 24 dotted. One of the 2 extra
    // pixels is the left margin used in paintEvent.
    const double width = (glyph > 0 ? glyph : beatGlyphSize / 2) + (symbol_.dotted ? 2 * dotDiameter : 0);
    return {static_cast<int>(std::ceil(width)) + 2, 34};
}

void BeatSymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::label());
    // The note's head sits on a baseline a little above the bottom, as a
    // text character's would.
    const double baseline = height() - 8;
    const std::optional<QPainterPath> glyph = Glyphs::outline(symbol_.codePoint, beatGlyphSize);
    // Without an outline no note is drawn, but the dot below still is.
    if (glyph) painter.drawPath(Glyphs::placement(1, baseline).map(*glyph));
    if (symbol_.dotted) {
        // The dot starts half its diameter after the glyph and ends 7.75 past the advance, inside
        // the 11 that sizeHint allows.
        const double x = 1 + Glyphs::advance(symbol_.codePoint, beatGlyphSize) + dotDiameter / 2;
        painter.drawEllipse(QRectF(x, baseline - dotDiameter - 1, dotDiameter, dotDiameter));
    }
}

}  // namespace skerrowin
