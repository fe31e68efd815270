// The frame of one measure: selection highlight, repeat signs, closing barline.
#include "engraving/MeasureSpacing.h"
#include "engraving/RendererParts.h"
#include "model/UnitMath.h"

namespace skerrowin {

namespace RendererParts {

namespace {

Stroke inkStroke(const QColor& ink, double width) { return {ink, width, {}, 10}; }

// The dots sit 5 above and 5 below a centre 48 under the system's top.
void drawRepeatDots(Canvas& canvas, double x, double top, const QColor& ink) {
    canvas.fillCircle({x, top + 43}, 3.4, ink);
    canvas.fillCircle({x, top + 53}, 3.4, ink);
}

// The two signs mirror each other and may both occur in one measure. For x0 = 100 the thick line
// is centred on 102 and so covers 100 to 104, the thin one stands at 106.5 and the dots at 111.
void drawRepeats(Canvas& canvas, const Measure& m, const LayoutMeasure& laid, double top, const QColor& ink) {
    const double upper = top + Staff::topLine;
    const double lower = top + Staff::bottomLine;
    if (m.repeatStart) {
        canvas.strokeLine(laid.x0 + 2, lower, laid.x0 + 2, upper, inkStroke(ink, 4));
        canvas.strokeLine(laid.x0 + 6.5, lower, laid.x0 + 6.5, upper, inkStroke(ink, 1));
        drawRepeatDots(canvas, laid.x0 + 11, top, ink);
    }
    if (m.repeatEnd) {
        canvas.strokeLine(laid.x1 - 2, lower, laid.x1 - 2, upper, inkStroke(ink, 4));
        canvas.strokeLine(laid.x1 - 6.5, lower, laid.x1 - 6.5, upper, inkStroke(ink, 1));
        drawRepeatDots(canvas, laid.x1 - 11, top, ink);
    }
}

// The closing barline at x1 by the measure's style; `nextOpensRepeat` when
// the next measure of the same system starts with a repeat sign.
void drawBarline(Canvas& canvas, const Score& score, std::size_t i, const LayoutMeasure& laid, double top,
                 bool nextOpensRepeat, const QColor& ink, bool flagged) {
    const Measure& m = score.measures[i];
    // The warning of lengthWarning shows as a coloured and thicker closing line.
    const Stroke line{flagged ? ScoreRenderer::warningColor() : ink, flagged ? 1.6 : 1.0, {}, 10};
    const double upper = top + Staff::topLine;
    const double lower = top + Staff::bottomLine;
    const double x = laid.x1;
    // drawRepeats has already drawn the closing sign inside the measure, so only a plain line at
    // its edge is added, whatever barline style the measure asks for.
    if (m.repeatEnd) {
        canvas.strokeLine(x, lower, x, upper, line);
        return;
    }
    // Without a style of its own, the last measure of the score gets the final bar and the others
    // a single line: in a tune of 8 measures, i = 7 is the final one.
    const Barline style =
        m.barline.value_or(i + 1 == score.measures.size() ? Barline::final : Barline::single);
    switch (style) {
        case Barline::single:
            // The thick line of the next measure's repeat sign begins at this same x and takes the
            // place of the single line.
            if (!nextOpensRepeat) canvas.strokeLine(x, lower, x, upper, line);
            break;
        case Barline::double_:
            canvas.strokeLine(x, lower, x, upper, {line.color, 1, {}, 10});
            // Only the line at the edge takes the warning colour; its companion 4 to the left
            // stays in ink.
            canvas.strokeLine(x - 4, lower, x - 4, upper, inkStroke(ink, 1));
            break;
        case Barline::dashed:
            if (!nextOpensRepeat) canvas.strokeLine(x, lower, x, upper, {line.color, line.width, {4, 3}, 10});
            break;
        case Barline::final:
            canvas.strokeLine(x - 2, lower, x - 2, upper, inkStroke(ink, 4));
            canvas.strokeLine(x - 6.5, lower, x - 6.5, upper, inkStroke(ink, 1));
            break;
    }
}

}  // namespace

// Each version of the measure must fill the capacity, alone or together with the pickup. With a
// capacity of 32 and a pickup of 4, 32 and 28 units pass, while 30 and 36 give a warning.
bool lengthWarning(const Score& score, std::int64_t index, std::optional<std::int64_t> firstPickup) {
    // The count is made signed so that n - 2 goes negative for a one-measure tune instead of
    // wrapping round to a huge number.
    const std::int64_t n = static_cast<std::int64_t>(score.measures.size());
    // The last two measures of a tune often close a part with a partial bar.
    if (index < 0 || index >= n - 2) return false;
    const Measure& m = score.measures[static_cast<std::size_t>(index)];
    if (m.notes.empty()) return false;
    const std::int64_t expected = score.capacity(index);
    // A pickup measure gets no allowance of its own: its units must equal the expected length as
    // they are.
    const std::int64_t pickup =
        m.pickup ? 0 : MeasureSpacing::pickupAfter(score, index, firstPickup).value_or(0);
    // One version of the wrong length is enough for a warning. The addition saturates because a
    // document may hold a pickup so large that a plain sum would overflow.
    for (const std::int64_t units : Measure::versionUnits(m.notes))
        if (units != expected && saturatingAdd(units, pickup) != expected) return true;
    return false;
}

// The tint goes down first so that the repeat signs and the barline stay clear on top of it.
// `position` counts within the system, while `laid.index` counts within the score.
void drawMeasureFrame(Canvas& canvas, const Score& score, const LayoutSystem& system, std::size_t position,
                      const ScoreRenderer::PageOptions& options, std::optional<std::int64_t> firstPickup) {
    const LayoutMeasure& laid = system.measures[position];
    // A layout that names a measure the score does not hold draws nothing, rather than reading
    // past the end.
    if (laid.index < 0 || laid.index >= static_cast<std::int64_t>(score.measures.size())) return;
    const std::size_t i = static_cast<std::size_t>(laid.index);
    const Measure& m = score.measures[i];
    if (options.selectedMeasures.count(m.id) > 0) {
        QColor tint = ScoreRenderer::accentColor();
        tint.setAlphaF(0.16);
        QPainterPath box;
        box.addRect(QRectF(laid.x0, system.top + 16, laid.x1 - laid.x0, 78));
        canvas.fillPath(box, tint);
    }
    drawRepeats(canvas, m, laid, system.top, options.ink);
    bool nextOpensRepeat = false;
    // Only the same system is searched. The last measure of a system keeps its closing line even
    // when the next system opens with a repeat, since that sign is drawn elsewhere on the page.
    if (position + 1 < system.measures.size()) {
        const std::int64_t next = system.measures[position + 1].index;
        nextOpensRepeat = next >= 0 && next < static_cast<std::int64_t>(score.measures.size()) &&
                          score.measures[static_cast<std::size_t>(next)].repeatStart;
    }
    drawBarline(canvas, score, i, laid, system.top, nextOpensRepeat, options.ink,
                lengthWarning(score, laid.index, firstPickup));
}

}  // namespace RendererParts

}  // namespace skerrowin
