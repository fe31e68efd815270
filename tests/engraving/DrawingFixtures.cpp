/*
 * Builds small scores, draws them onto a RecordingCanvas and finds the recorded lines by their
 * coordinates. There are two routes: scoreWith, systemOf and drawnNotes place one measure by hand
 * at round x values and draw its notes alone, while plainScore, layOut and drawnPage go through
 * the real frame, layout and pagination to draw a whole page. LaidOut keeps the score next to the
 * layout made from it, so ids and positions read from it belong together.
 */
#include "DrawingFixtures.h"

#include <algorithm>

#include "engraving/BeamGroups.h"
#include "engraving/BracketLayout.h"

namespace skerrowin::drawing_test {

Score scoreWith(std::vector<Note> notes, std::int64_t numerator, std::int64_t denominator) {
    Score score;
    score.title.clear();
    score.timeNumerator = numerator;
    score.timeDenominator = denominator;
    score.measures = {Measure(std::move(notes))};
    score.refreshContext();
    return score;
}

// Places the score's first measure only. Heads stand at 60, 120 and so on, so expected coordinates
// can be written down without running the spacing.
LayoutSystem systemOf(const Score& score) {
    LayoutSystem system;
    system.top = top;
    system.isFirst = true;
    LayoutMeasure measure;
    measure.index = 0;
    measure.x0 = 40;
    const std::vector<Note>& notes = score.measures[0].notes;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        LayoutNote laid;
        laid.note = notes[i];
        laid.measure = 0;
        laid.index = static_cast<std::int64_t>(i);
        laid.x = 60.0 * static_cast<double>(i + 1);
        laid.y = Staff::pitchY(top, notes[i].pitch);
        laid.graces = notes[i].graces();
        const std::size_t g = laid.graces.size();
        // The last gracenote stands 15 before the head and each earlier one 7.5 further left:
        // three before a head at 60 get 30, 37.5 and 45.
        for (std::size_t m = 0; m < g; ++m)
            laid.graceXs.push_back(laid.x - 15 - 7.5 * static_cast<double>(g - 1 - m));
        measure.notes.push_back(laid);
    }
    // An empty measure counts as one note wide, so it still spans 40 to 100.
    measure.x1 = 40 + 60.0 * static_cast<double>(std::max<std::size_t>(notes.size(), 1));
    // Needs all notes in place, and must come before the measure is copied into the system.
    BeamGroups::assign(measure, score.measures[0], score.timeNumerator, score.timeDenominator);
    system.measures.push_back(measure);
    system.brackets = BracketLayout::of(score, system);
    return system;
}

RecordingCanvas drawnNotes(const Score& score, const std::optional<Uuid>& selection) {
    RecordingCanvas canvas;
    const LayoutSystem system = systemOf(score);
    ScoreRenderer::drawNotes(canvas, system.measures[0], system, score, Qt::black, selection, {});
    return canvas;
}

bool near(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

// Compares both end points in either direction, so a test need not know which way a line was
// drawn. The whole segment must match: a longer line covering it does not count.
bool sameLine(const DrawItem& item, double x0, double y0, double x1, double y1) {
    if (item.kind != DrawItem::Kind::line) return false;
    const QLineF& l = item.line;
    const bool forward = near(l.x1(), x0) && near(l.y1(), y0) && near(l.x2(), x1) && near(l.y2(), y1);
    const bool backward = near(l.x1(), x1) && near(l.y1(), y1) && near(l.x2(), x0) && near(l.y2(), y0);
    return forward || backward;
}

std::vector<DrawItem> linesAt(const RecordingCanvas& canvas, double x0, double y0, double x1, double y1) {
    return canvas.select([&](const DrawItem& item) { return sameLine(item, x0, y0, x1, y1); });
}

std::vector<DrawItem> horizontalsAt(const RecordingCanvas& canvas, double y) {
    return canvas.select([y](const DrawItem& item) {
        return item.kind == DrawItem::Kind::line && near(item.line.y1(), y) && near(item.line.y2(), y);
    });
}

// Lines whose ends also share their y are left out, since a mere point has no direction.
std::vector<DrawItem> verticalsAt(const RecordingCanvas& canvas, double x) {
    return canvas.select([x](const DrawItem& item) {
        return item.kind == DrawItem::Kind::line && near(item.line.x1(), x) && near(item.line.x2(), x) &&
               !near(item.line.y1(), item.line.y2());
    });
}

}  // namespace skerrowin::drawing_test

namespace skerrowin::drawing_test {

// Each step feeds the next: the frame gives the layout its width, and the pages are cut from the
// layout. The score is moved last because all of them read it.
LaidOut layOut(Score score) {
    score.refreshContext();
    LaidOut laid;
    laid.frame = PageFrame::of(score);
    laid.layout = ScoreLayout::make(score, laid.frame.layoutWidth());
    laid.pages = Pagination::pages(score, laid.layout);
    laid.score = std::move(score);
    return laid;
}

// Overwrites only the fields that depend on the page and keeps the rest, such as selection and
// placeholders. A page k that does not exist throws through at().
ScoreRenderer::PageOptions pageOptions(const LaidOut& laid, std::size_t k,
                                       ScoreRenderer::PageOptions options) {
    options.systems = laid.pages.at(k).systems;
    options.yOffset = laid.pages.at(k).yOffset;
    options.page = static_cast<std::int64_t>(k);
    options.pageCount = static_cast<std::int64_t>(laid.pages.size());
    options.pageHeight = laid.frame.pageHeightUnits();
    return options;
}

RecordingCanvas drawnPage(const LaidOut& laid, std::size_t k, const ScoreRenderer::PageOptions& options) {
    RecordingCanvas canvas;
    ScoreRenderer::draw(canvas, laid.score, laid.layout, pageOptions(laid, k, options));
    return canvas;
}

// Leaves the context unrefreshed; layOut does that, after the test has made its changes.
Score plainScore(int count) {
    Score score;
    score.title.clear();
    score.tuneType.clear();
    score.measures.clear();
    for (int i = 0; i < count; ++i)
        score.measures.push_back(Measure({Note(Pitch::b, Value::quarter), Note(Pitch::b, Value::quarter)}));
    return score;
}

}  // namespace skerrowin::drawing_test
