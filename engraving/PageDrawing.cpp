// One page: texts, then each system's staff, clef, time signature, brackets,
// measures, notes and ties.
#include <QTransform>
#include <algorithm>
#include <string>

#include "engraving/Glyphs.h"
#include "engraving/RendererParts.h"
#include "model/Translations.h"

namespace skerrowin {

using namespace RendererParts;

namespace {

using PageOptions = ScoreRenderer::PageOptions;

// Only the sign of align matters: below zero the text starts at its anchor, above zero it ends
// there, and zero centres it on the anchor.
TextAlign alignOf(int align) {
    return align < 0 ? TextAlign::leftMiddle : align > 0 ? TextAlign::rightMiddle : TextAlign::center;
}

// Works in two passes, so that the selection frame is painted after every free text of the page
// and no later text covers it.
void drawFreeTexts(Canvas& canvas, const Score& score, const PageOptions& options) {
    for (const FreeText& text : score.freeTexts) {
        if (text.page != options.page || text.text.empty() || text.id == options.hiddenFree) continue;
        // Stored y counts from the top of the page, but draw() has already moved the canvas up by
        // yOffset, so it is added back here. With yOffset 700, a text at y 100 is drawn at 800 and
        // lands at 100 again.
        canvas.drawText(QString::fromStdString(text.text), FreeTexts::font(text, 1),
                        {text.x, text.y + options.yOffset}, TextAlign::leftMiddle, options.ink);
    }
    if (!options.selectedFree) return;
    for (const FreeText& text : score.freeTexts) {
        // Tests the id and page only, so a selected text keeps its frame even when it is empty or
        // is the one held back by hiddenFree.
        if (text.id != *options.selectedFree || text.page != options.page) continue;
        QPainterPath frame;
        frame.addRect(FreeTexts::box(text).translated(0, options.yOffset));
        canvas.strokePath(frame, {ScoreRenderer::accentColor(), 1, {3, 2}, 10});
    }
}

void drawPageTexts(Canvas& canvas, const Score& score, double width, const PageOptions& options) {
    // Pages are counted from 0 but numbered from 1, and a score of a single page carries no
    // number.
    if (options.pageCount > 1) {
        canvas.drawText(QString::number(options.page + 1), systemFont(12), {width - 20, 10 + options.yOffset},
                        TextAlign::rightMiddle, options.ink);
    }
    for (const PageTextField field : PageTextFields::onPage(options.page, score)) {
        if (field == options.hiddenText) continue;
        const std::string& text = PageTextFields::text(field, score);
        // An empty field is drawn only when placeholders are asked for; it then shows the
        // translated placeholder in its own colour instead of the ink.
        if (text.empty() && !options.placeholders) continue;
        const QString shown =
            text.empty() ? QString::fromStdString(Translations::translate(PageTextFields::placeholder(field)))
                         : QString::fromStdString(text);
        const QColor color = text.empty() ? ScoreRenderer::placeholderColor() : options.ink;
        const PageTextFields::Anchor at = PageTextFields::anchor(field, width, options.pageHeight, score);
        canvas.drawText(shown, PageTextFields::font(field, score), {at.x, at.y + options.yOffset},
                        alignOf(at.align), color);
    }
}

void drawStaff(Canvas& canvas, const LayoutSystem& system, double width, const QColor& ink) {
    const double top = system.top;
    for (int line = 4; line >= 0; --line) {
        const double y = top + Staff::topLine + Staff::lineSpacing * line;
        canvas.strokeLine(20, y, width - 20, y, {ink, 0.8, {}, 10});
    }
    canvas.strokeLine(20, top + Staff::bottomLine, 20, top + Staff::topLine, {ink, 1.2, {}, 10});
}

// Tries the music font first and falls back to the outline path; when neither can be had, the
// system simply has no clef.
void drawClef(Canvas& canvas, double top, const QColor& ink) {
    if (fillGlyph(canvas, Glyphs::gClef, Glyphs::clefSize, {24, top + Staff::lowGLine}, ink)) return;
    const std::optional<QPainterPath>& outline = ScoreRenderer::clefPath();
    if (!outline) return;
    const QRectF box = outline->boundingRect();
    // A flat outline would make the division below run by zero.
    if (box.height() <= 0) return;
    // Upright (y flipped), 70.24 high, its box's top-left corner at (24, T + 14.08).
    const double s = 70.24 / box.height();
    // The negative y scale turns the outline over, so its box's bottom edge becomes the upper one.
    // For a box from y 0 to 1000, s is 0.07024: y 1000 lands on top + 14.08 and y 0 on top +
    // 84.32. The x shift puts the box's left edge on 24.
    const QTransform place(s, 0, 0, -s, 24 - box.left() * s, top + 14.08 + box.bottom() * s);
    canvas.fillPath(place.map(*outline), ink);
}

// A time-signature number centred on x = 68 on the line at y: music-font
// digits spaced by their advances, else text.
void drawNumber(Canvas& canvas, std::int64_t number, double y, const QColor& ink) {
    const std::string digits = std::to_string(number);
    double total = 0;
    // A minus sign has no place among the digit glyphs, which are found by their offset from '0',
    // so a negative number skips the measuring loop and is set as text.
    bool measurable = number >= 0;
    for (const char d : measurable ? digits : std::string()) {
        const double advance =
            Glyphs::advance(Glyphs::timeSig0 + static_cast<char32_t>(d - '0'), Glyphs::timeSigSize);
        // One digit without a positive advance is enough to set the whole number as text, since
        // the total could not centre it.
        measurable = measurable && advance > 0;
        total += advance;
    }
    if (measurable) {
        // Starts half the total width left of 68. Two digits of advance 10 give a total of 20, so
        // they start at 58 and 68 and together span 58 to 78.
        double x = 68 - total / 2;
        for (const char d : digits) {
            const char32_t glyph = Glyphs::timeSig0 + static_cast<char32_t>(d - '0');
            if (!fillGlyph(canvas, glyph, Glyphs::timeSigSize, {x, y}, ink)) {
                measurable = false;
                break;
            }
            x += Glyphs::advance(glyph, Glyphs::timeSigSize);
        }
    }
    if (!measurable)
        canvas.drawText(QString::fromStdString(digits), systemFont(22, true), {68, y}, TextAlign::center,
                        ink);
}

// Paints from back to front: staff, endings and tails, then each measure's frame followed by its
// notes, and the ties last because they can reach across measures. Clef and time signature appear
// only on the system marked isFirst.
void drawSystem(Canvas& canvas, const Score& score, const ScoreLayout& layout, const LayoutSystem& system,
                const PageOptions& options) {
    drawStaff(canvas, system, layout.width, options.ink);
    if (system.isFirst) {
        drawClef(canvas, system.top, options.ink);
        drawNumber(canvas, score.timeNumerator, system.top + 38, options.ink);
        drawNumber(canvas, score.timeDenominator, system.top + 58, options.ink);
    }
    drawEndings(canvas, score, system, options);
    drawTails(canvas, score, system, options);
    for (std::size_t position = 0; position < system.measures.size(); ++position) {
        drawMeasureFrame(canvas, score, system, position, options);
        ScoreRenderer::drawNotes(canvas, system.measures[position], system, score, options.ink,
                                 options.selection, options.markedNotes);
    }
    ScoreRenderer::drawTies(canvas, system, score, options.ink);
}

}  // namespace

// Page texts come before the systems, so the notation is painted over them. The translation is
// undone by the closing restore, which leaves the caller's canvas as it was.
void ScoreRenderer::draw(Canvas& canvas, const Score& score, const ScoreLayout& layout,
                         const PageOptions& options) {
    canvas.save();
    // Systems keep their layout y; page-level items add yOffset back.
    canvas.translate(0, -options.yOffset);
    drawFreeTexts(canvas, score, options);
    drawPageTexts(canvas, score, layout.width, options);
    const std::int64_t count = static_cast<std::int64_t>(layout.systems.size());
    // The asked range is cut to the systems that exist. Limiting upper from below by lower also
    // makes a reversed range empty: with 4 systems, 2 to 9 becomes 2 to 4, and 3 to 1 becomes 3 to
    // 3, which draws nothing.
    const std::int64_t lower = std::clamp<std::int64_t>(options.systems.lower, 0, count);
    const std::int64_t upper = std::clamp<std::int64_t>(options.systems.upper, lower, count);
    for (std::int64_t s = lower; s < upper; ++s)
        drawSystem(canvas, score, layout, layout.systems[static_cast<std::size_t>(s)], options);
    canvas.restore();
}

}  // namespace skerrowin
