#pragma once

#include <QColor>
#include <QPainterPath>
#include <optional>
#include <set>
#include <vector>

#include "engraving/Canvas.h"
#include "engraving/PageTexts.h"
#include "engraving/Pagination.h"
#include "engraving/ScoreLayout.h"
#include "model/Score.h"

namespace skerrowin {

// The only drawing code of the program: pages of a tune, drawn from its score
// and its layout records into a Canvas, in layout units. The caller places the
// canvas at the page's notation origin and scales it by the notation size.
// Nothing here lays anything out; missing music-font glyphs are replaced by
// drawn shapes.
namespace ScoreRenderer {

// Fixed stand-ins for the platform's accent, gray and red.
QColor accentColor();
QColor placeholderColor();  // gray at 55 % opacity
QColor warningColor();

// What one page shows beyond the tune itself.
struct PageOptions {
    SystemRange systems;            // the systems on this page
    double yOffset = 0;             // layout y of the top of this page's notation area
    QColor ink = Qt::black;         // music and texts
    std::optional<Uuid> selection;  // the note drawn as selected
    bool header = false;            // accepted; the drawing does not depend on it
    std::set<Uuid> selectedMeasures;
    std::vector<Uuid> markedNotes;  // further notes drawn as selected
    std::int64_t page = 0;
    std::int64_t pageCount = 1;
    double pageHeight = 0;  // page height in layout units
    // Editing decorations: placeholders of empty page texts, bracket handles.
    bool placeholders = false;
    std::optional<PageTextField> hiddenText;  // being edited on the page
    std::optional<Uuid> hiddenFree;           // free text being edited
    std::optional<Uuid> selectedFree;         // free text drawn with a frame
    std::optional<Uuid> selectedEnding;       // measure whose bracket handle is selected
    bool selectedEndingIsTail = false;
};

// One page: free texts, page number, page texts, then each system of
// options.systems with staff, clef and time signature (first system),
// brackets, repeats, barlines, measure highlights, notes and ties.
void draw(Canvas& canvas, const Score& score, const ScoreLayout& layout, const PageOptions& options);

// Everything of one laid-out measure that belongs to its notes: gracenotes,
// heads, ledger lines, dots, stems, flags, beams, triplet marks, highlights.
void drawNotes(Canvas& canvas, const LayoutMeasure& measure, const LayoutSystem& system, const Score& score,
               const QColor& ink, const std::optional<Uuid>& selection, const std::vector<Uuid>& markedNotes);

// The ties of one system, including one coming in from the system before.
void drawTies(Canvas& canvas, const LayoutSystem& system, const Score& score, const QColor& ink);

// The fallback G clef outline (glyph space, y up), built once.
const std::optional<QPainterPath>& clefPath();

}  // namespace ScoreRenderer

}  // namespace skerrowin
