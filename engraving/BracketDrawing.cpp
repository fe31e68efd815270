// First- and second-time brackets, and the brackets of in-measure variants.
#include <algorithm>

#include "engraving/RendererParts.h"

namespace skerrowin {

namespace RendererParts {

namespace {

constexpr double hookEnd = 13;  // hooks reach down to T + 13

Stroke bracketStroke(const QColor& ink) { return {ink, 0.9, {}, 10}; }

void drawLabel(Canvas& canvas, const QString& text, double x, double y, const QColor& ink) {
    canvas.drawText(text, systemFont(10), {x + 4, y + 7}, TextAlign::leftMiddle, ink);
}

// The handle by which the editor grabs a bracket: filled when selected.
void drawHandle(Canvas& canvas, double x, double y, bool selected) {
    QColor accent = ScoreRenderer::accentColor();
    if (selected) {
        canvas.fillCircle({x, y}, 7, accent);
        return;
    }
    accent.setAlphaF(0.7);
    canvas.strokeCircle({x, y}, 5, {accent, 0.8, {}, 10});
}

const Measure* scoreMeasure(const Score& score, std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(score.measures.size())) return nullptr;
    return &score.measures[static_cast<std::size_t>(index)];
}

bool hasEnding(const Score& score, std::int64_t index, std::int64_t ending) {
    const Measure* m = scoreMeasure(score, index);
    return m && m->ending == ending;
}

// One measure's piece of a first- or second-time bracket.
void drawEndingPiece(Canvas& canvas, const Score& score, const LayoutSystem& system, std::size_t position,
                     const ScoreRenderer::PageOptions& options) {
    const LayoutMeasure& laid = system.measures[position];
    const Measure& m = *scoreMeasure(score, laid.index);
    const std::int64_t e = m.ending;
    const bool joinsPrev = hasEnding(score, laid.index - 1, e);
    const bool joinsNext = hasEnding(score, laid.index + 1, e);
    std::int64_t first = laid.index;
    while (hasEnding(score, first - 1, e)) --first;
    const double y = system.top - 2 - liftOf(scoreMeasure(score, first)->endingLift);
    const double startX = position == 0 ? 20 : laid.x0 + 2;
    const double hookY = system.top + hookEnd;
    const Stroke stroke = bracketStroke(options.ink);
    canvas.strokeLine(joinsPrev ? laid.x0 : startX, y, joinsNext ? laid.x1 : laid.x1 - 2, y, stroke);
    if (!joinsPrev) canvas.strokeLine(startX, y, startX, hookY, stroke);
    if (!joinsNext) canvas.strokeLine(laid.x1 - 2, y, laid.x1 - 2, hookY, stroke);
    if (joinsPrev) return;
    const QString label = m.endingText ? QString::fromStdString(*m.endingText) : QStringLiteral("%1.").arg(e);
    drawLabel(canvas, label, startX, y, options.ink);
    if (options.placeholders) drawHandle(canvas, startX, y, options.selectedEnding == m.id);
}

// The second tail span: the second-time notes joined with the placeholder copies.
std::optional<XSpan> secondSpan(const LayoutMeasure& laid, const std::optional<XSpan>& t2) {
    if (t2 && laid.tail2Placeholder)
        return XSpan{std::min(t2->a, laid.tail2Placeholder->a), std::max(t2->b, laid.tail2Placeholder->b)};
    return t2 ? t2 : laid.tail2Placeholder;
}

void drawTailPieces(Canvas& canvas, const Measure& m, const LayoutMeasure& laid, double top,
                    const ScoreRenderer::PageOptions& options) {
    const TailSpans spans = laid.tailSpans();
    std::optional<XSpan> first = spans.t1;
    std::optional<XSpan> second = secondSpan(laid, spans.t2);
    if (first && second && first->b > second->a - 3) {
        // Overlapping brackets meet halfway with a small gap.
        const double meet = (first->b + second->a) / 2;
        first->b = meet - 1.5;
        second->a = meet + 1.5;
    }
    const double y = top - 2 - liftOf(m.tailLift);
    const Stroke stroke = bracketStroke(options.ink);
    const bool selected = options.selectedEnding == m.id && options.selectedEndingIsTail;
    int number = 1;
    for (const std::optional<XSpan>& span : {first, second}) {
        if (span) {
            canvas.strokeLine(span->a, y, span->b, y, stroke);
            canvas.strokeLine(span->a, y, span->a, top + hookEnd, stroke);
            canvas.strokeLine(span->b, y, span->b, top + hookEnd, stroke);
            drawLabel(canvas, QStringLiteral("%1.").arg(number), span->a, y, options.ink);
            if (options.placeholders) drawHandle(canvas, span->a, y, selected);
        }
        ++number;
    }
}

}  // namespace

void drawEndings(Canvas& canvas, const Score& score, const LayoutSystem& system,
                 const ScoreRenderer::PageOptions& options) {
    for (std::size_t position = 0; position < system.measures.size(); ++position) {
        const Measure* m = scoreMeasure(score, system.measures[position].index);
        if (m && m->ending > 0) drawEndingPiece(canvas, score, system, position, options);
    }
}

void drawTails(Canvas& canvas, const Score& score, const LayoutSystem& system,
               const ScoreRenderer::PageOptions& options) {
    for (const LayoutMeasure& laid : system.measures) {
        const Measure* m = scoreMeasure(score, laid.index);
        if (m && m->hasVersions()) drawTailPieces(canvas, *m, laid, system.top, options);
    }
}

}  // namespace RendererParts

}  // namespace skerrowin
