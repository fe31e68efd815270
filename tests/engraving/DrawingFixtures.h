#pragma once

#include <cmath>
#include <vector>

#include "engraving/RecordingCanvas.h"
#include "engraving/ScoreLayout.h"
#include "engraving/ScoreRenderer.h"

namespace skerrowin::drawing_test {

inline constexpr double top = 100;         // system top T of hand-made systems
inline constexpr double beamY = top + 78;  // B

// A score of one measure holding `notes` in the given time, prevPitch filled in.
Score scoreWith(std::vector<Note> notes, std::int64_t numerator = 4, std::int64_t denominator = 4);

// A hand-made system at `top` holding measure 0 of the score from x0 = 40 to
// x1 = 40 + 60 * count: heads at 60, 120, 180 ...; each gracenote m of a note
// at x - 15 - 7.5 * (g - 1 - m). Gracenotes, beam groups and brackets are
// filled in by the layout's own steps.
LayoutSystem systemOf(const Score& score);

// drawNotes of measure 0 into a fresh recording.
RecordingCanvas drawnNotes(const Score& score, const std::optional<Uuid>& selection = std::nullopt);

bool near(double a, double b, double tolerance = 1e-6);
bool sameLine(const DrawItem& item, double x0, double y0, double x1, double y1);
// Lines from (x0, y0) to (x1, y1) in either direction, of any width.
std::vector<DrawItem> linesAt(const RecordingCanvas& canvas, double x0, double y0, double x1, double y1);
// Horizontal lines at y (any x), in drawing order.
std::vector<DrawItem> horizontalsAt(const RecordingCanvas& canvas, double y);
// Vertical lines at x (any y).
std::vector<DrawItem> verticalsAt(const RecordingCanvas& canvas, double x);

}  // namespace skerrowin::drawing_test

namespace skerrowin::drawing_test {

// A laid-out score with its pages, as the PDF output lays it out.
struct LaidOut {
    Score score;
    PageFrame frame;
    ScoreLayout layout;
    std::vector<LayoutPage> pages;
};
LaidOut layOut(Score score);

// Options for page k of a laid-out score: its systems and offset, page count,
// page height in layout units, ink black; the rest as given.
ScoreRenderer::PageOptions pageOptions(const LaidOut& laid, std::size_t k,
                                       ScoreRenderer::PageOptions options = {});
RecordingCanvas drawnPage(const LaidOut& laid, std::size_t k, const ScoreRenderer::PageOptions& options = {});

// A score in 2/4 of `count` full measures of two quarters on B, empty texts.
Score plainScore(int count);

}  // namespace skerrowin::drawing_test
