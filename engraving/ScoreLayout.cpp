// ScoreLayout::make: the whole tune from measures to systems, as a short
// list of steps.

#include "engraving/ScoreLayout.h"

#include <algorithm>
#include <cmath>

#include "engraving/BeamGroups.h"
#include "engraving/BracketLayout.h"
#include "engraving/MeasureSpacing.h"
#include "engraving/Pagination.h"
#include "engraving/SystemBreaking.h"

namespace skerrowin {

namespace {

using MeasureSpacing::MeasureContent;

constexpr double minimumUsable = 200;

double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

// After it: every measure knows its layout notes, duration test and minimum width.
std::vector<MeasureContent> measureAll(const Score& score, double width, LayoutOptions options) {
    const std::optional<std::int64_t> firstPickup = MeasureSpacing::firstPickup(score);
    std::vector<MeasureContent> contents;
    contents.reserve(score.measures.size());
    for (std::size_t i = 0; i < score.measures.size(); ++i)
        contents.push_back(
            MeasureSpacing::measure(score, static_cast<std::int64_t>(i), width, options, firstPickup));
    return contents;
}

// After it: the system's measures stand side by side from x = 20 + indent,
// each at least 40 wide, with their notes placed and grouped for beams (the
// measures' contents are taken).
LayoutSystem placeSystem(const Score& score, std::vector<MeasureContent>& contents, std::int64_t s,
                         const std::vector<double>& widths, double indent, double top, bool isFirst) {
    LayoutSystem system;
    system.top = top;
    system.isFirst = isFirst;
    system.measures.reserve(widths.size());
    double x = Staff::leftEdge + indent;
    for (std::size_t k = 0; k < widths.size(); ++k) {
        const auto i = s + static_cast<std::int64_t>(k);
        const double w = std::max(narrowestMeasure, widths[k]);
        LayoutMeasure laid = MeasureSpacing::place(score.measures[i], std::move(contents[i]), x, w, top);
        BeamGroups::assign(laid, score.measures[i], score.timeNumerator, score.timeDenominator);
        system.measures.push_back(std::move(laid));
        x += w;
    }
    return system;
}

}  // namespace

ScoreLayout ScoreLayout::make(const Score& score, double width, LayoutOptions options) {
    ScoreLayout layout;
    // Documents may hold anything: a width that is not a finite number takes
    // the usable floor, a gap or offset that is not one counts as 0. A gap
    // beyond a page's height places one system a page, as that height does,
    // and one below -86 one system on another, as -86 does: the gap is taken
    // between these two, so that the systems' tops stay where a page can
    // draw them however many there are. The offset is a page's distance
    // (PageFrame::usableDistance).
    layout.width = finiteOr(width, Staff::leftEdge * 2 + minimumUsable);
    const double pageHeight = PageFrame::of(score).pageHeightUnits();
    layout.systemHeight = std::clamp(finiteOr(score.systemGap, 0), -Staff::baseSystemHeight, pageHeight) +
                          Staff::baseSystemHeight;
    layout.topOffset = PageFrame::usableDistance(score.topOffset);
    if (score.measures.empty()) return layout;

    const double usable = std::max(layout.width - 2 * Staff::leftEdge, minimumUsable);
    // After it: every measure's notes are measured and its minimum width known.
    std::vector<MeasureContent> contents = measureAll(score, layout.width, options);
    std::vector<double> minimums;
    minimums.reserve(contents.size());
    for (const MeasureContent& c : contents) minimums.push_back(c.minimumWidth);
    const LineBreaker breaker(score, std::move(minimums), usable);
    const std::vector<std::int64_t> bracketStarts = BracketLayout::bracketStarts(score);

    const auto count = static_cast<std::int64_t>(score.measures.size());
    for (std::int64_t s = 0, k = 0; s < count; ++k) {
        const double indent = breaker.indent(s, k == 0);
        // After it: the system holds measures s ..< line.end (at least one).
        const SystemLine line = breaker.choose(s, indent);
        // After it: each of them has its share of the system's width.
        const std::vector<double> widths = breaker.widths(s, line, indent);
        const double top =
            static_cast<double>(k) * layout.systemHeight + Staff::firstSystemTop + layout.topOffset;
        LayoutSystem system = placeSystem(score, contents, s, widths, indent, top, k == 0);
        // After it: the brackets over the system's measures stand in its records.
        system.brackets = BracketLayout::of(score, system, bracketStarts);
        layout.systems.push_back(std::move(system));
        s = line.end;
    }
    return layout;
}

}  // namespace skerrowin
