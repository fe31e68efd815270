// Ties of one system, drawn once all its measures stand.
#include <algorithm>

#include "engraving/RendererParts.h"

namespace skerrowin {

namespace {

struct SystemNote {
    const LayoutNote* laid;
    double measureRight;  // x1 of the note's measure
};

// Where a tie into this note ends: before its first gracenote, else its head.
double leadX(const LayoutNote& laid) { return laid.graceXs.empty() ? laid.x : laid.graceXs.front(); }

// A filled crescent bulging upwards from x0 to x1 at height u.
void drawTieArc(Canvas& canvas, double x0, double x1, double u, const QColor& ink) {
    if (x1 - x0 <= 4) return;
    const double rise = std::min((x1 - x0) * 0.1 + 4.5, 10.0);
    const double mid = (x0 + x1) / 2;
    QPainterPath arc({x0, u});
    arc.quadTo(mid, u - 2 * rise - 3, x1, u);
    arc.quadTo(mid, u - 2 * rise + 2, x0, u);
    canvas.fillPath(arc, ink);
}

// A tie from the previous system into the first note of this one.
void drawIncomingTie(Canvas& canvas, const LayoutSystem& system, const Score& score, const LayoutNote& first,
                     const QColor& ink) {
    const std::int64_t start = system.measures.front().index;
    const std::int64_t count = static_cast<std::int64_t>(score.measures.size());
    for (std::int64_t j = std::min(start, count) - 1; j >= 0; --j) {
        const std::vector<Note>& notes = score.measures[static_cast<std::size_t>(j)].notes;
        if (notes.empty()) continue;
        const Note& last = notes.back();
        if (last.isTied() && last.pitch == first.note.pitch)
            drawTieArc(canvas, system.measures.front().x0 + 4, leadX(first) - 4, first.y - 8, ink);
        return;
    }
}

}  // namespace

void ScoreRenderer::drawTies(Canvas& canvas, const LayoutSystem& system, const Score& score,
                             const QColor& ink) {
    std::vector<SystemNote> notes;
    for (const LayoutMeasure& measure : system.measures)
        for (const LayoutNote& laid : measure.notes) notes.push_back({&laid, measure.x1});
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Note& note = notes[i].laid->note;
        if (!note.isTied()) continue;
        const double x0 = notes[i].laid->x + (note.dotted ? 11 : 5);
        const double u = notes[i].laid->y - 8;
        const SystemNote* next = i + 1 < notes.size() ? &notes[i + 1] : nullptr;
        double x1 = 0;
        if (next && note.variant == 1 && next->laid->note.variant == 2) {
            x1 = notes[i].measureRight - 4;  // out of the first-time version
        } else if (next) {
            if (next->laid->note.pitch != note.pitch) continue;
            x1 = leadX(*next->laid) - 4;
        } else {
            x1 = system.measures.back().x1 - 4;  // on to the end of the line
        }
        drawTieArc(canvas, x0, x1, u, ink);
    }
    if (!notes.empty()) drawIncomingTie(canvas, system, score, *notes.front().laid, ink);
}

}  // namespace skerrowin
