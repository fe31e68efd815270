// First- and second-time brackets, and the brackets of in-measure variants,
// drawn from the system's bracket records.
#include "engraving/RendererParts.h"

namespace skerrowin {

namespace RendererParts {

namespace {

Stroke bracketStroke(const QColor& ink) { return {ink, 0.9, {}, 10}; }

// The handle by which the editor grabs a bracket: filled when selected.
void drawHandle(Canvas& canvas, const QPointF& at, bool selected) {
    QColor accent = ScoreRenderer::accentColor();
    if (selected) {
        canvas.fillCircle(at, 7, accent);
        return;
    }
    accent.setAlphaF(0.7);
    canvas.strokeCircle(at, 5, {accent, 0.8, {}, 10});
}

// A bracket's handle is drawn selected when the editor selected its measure:
// a first- or second-time bracket whatever kind was chosen, a tail only as a tail.
bool isSelected(const LayoutBracket& bracket, const Score& score, const ScoreRenderer::PageOptions& options) {
    if (!options.selectedEnding || bracket.measure < 0 ||
        bracket.measure >= static_cast<std::int64_t>(score.measures.size()))
        return false;
    const bool sameMeasure =
        score.measures[static_cast<std::size_t>(bracket.measure)].id == *options.selectedEnding;
    return sameMeasure && (bracket.kind == LayoutBracket::Kind::ending || options.selectedEndingIsTail);
}

void drawBracket(Canvas& canvas, const LayoutBracket& bracket, const Score& score,
                 const ScoreRenderer::PageOptions& options) {
    const Stroke stroke = bracketStroke(options.ink);
    canvas.strokeLine(bracket.a, bracket.y, bracket.b, bracket.y, stroke);
    if (bracket.hookAtA) canvas.strokeLine(bracket.a, bracket.y, bracket.a, bracket.hookBottom, stroke);
    if (bracket.hookAtB) canvas.strokeLine(bracket.b, bracket.y, bracket.b, bracket.hookBottom, stroke);
    if (!bracket.label) return;
    canvas.drawText(QString::fromStdString(*bracket.label), systemFont(10), {bracket.a + 4, bracket.y + 7},
                    TextAlign::leftMiddle, options.ink);
    if (options.placeholders) drawHandle(canvas, bracket.handle(), isSelected(bracket, score, options));
}

void drawKind(Canvas& canvas, LayoutBracket::Kind kind, const Score& score, const LayoutSystem& system,
              const ScoreRenderer::PageOptions& options) {
    for (const LayoutBracket& bracket : system.brackets)
        if (bracket.kind == kind) drawBracket(canvas, bracket, score, options);
}

}  // namespace

void drawEndings(Canvas& canvas, const Score& score, const LayoutSystem& system,
                 const ScoreRenderer::PageOptions& options) {
    drawKind(canvas, LayoutBracket::Kind::ending, score, system, options);
}

void drawTails(Canvas& canvas, const Score& score, const LayoutSystem& system,
               const ScoreRenderer::PageOptions& options) {
    drawKind(canvas, LayoutBracket::Kind::tail, score, system, options);
}

}  // namespace RendererParts

}  // namespace skerrowin
