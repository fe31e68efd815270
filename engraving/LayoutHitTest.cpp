// What lies under a point or inside a rectangle of a laid-out tune.

#include <algorithm>
#include <cmath>

#include "engraving/ScoreLayout.h"

namespace skerrowin {

namespace {

// The band is half-open: with top 100 and height 120, y = 100 is inside and y = 220 is not. Where
// two bands touch, the shared edge thus belongs to the lower one alone.
bool inBand(const LayoutSystem& system, double systemHeight, double y) {
    return system.top <= y && y < system.top + systemHeight;
}

// Gives null for a point above, below or between the bands. The pointer refers into
// `layout.systems`, so it holds only while that vector stays unchanged.
const LayoutSystem* systemAt(const ScoreLayout& layout, double y) {
    for (const LayoutSystem& system : layout.systems)
        if (inBand(system, layout.systemHeight, y)) return &system;
    return nullptr;
}

// Closed overlap of a system's band with the rectangle's vertical extent.
bool bandMeets(const LayoutSystem& system, double systemHeight, const QRectF& rect) {
    // Both edges count, so a rectangle of no height still meets the band it lies in. The test
    // needs top <= bottom, which is why callers normalize the rectangle first.
    return system.top <= rect.bottom() && rect.top() <= system.top + systemHeight;
}

// The staff step under y, limited to the chanter's nine pitches.
Pitch pitchAt(double top, double y) {
    // Raw pitch 0 stands two steps above the bottom line, hence the 2: a point five steps above
    // that line gives 3, and one on the line gives -2, which the clamp raises to 0.
    const double step = std::round((top + Staff::bottomLine - y) / Staff::stepHeight) - 2;
    return *pitchFromRaw(static_cast<std::int64_t>(std::clamp(step, 0.0, 8.0)));
}

// `excluding` leaves one note out of the count, as if it had been lifted out of the measure. With
// notes at 100, 120 and 140, a point at 130 gives index 2, or 1 when the note at 100 is excluded.
std::optional<InsertionPoint> insertionAt(const ScoreLayout& layout, QPointF point, const Uuid* excluding) {
    // A NaN x would fail the comparisons below and pass for a place before the first note of the
    // last measure.
    if (!std::isfinite(point.x()) || !std::isfinite(point.y())) return std::nullopt;
    const LayoutSystem* system = systemAt(layout, point.y());
    if (system == nullptr || system->measures.empty()) return std::nullopt;
    const auto& measures = system->measures;
    // The first measure whose right edge lies beyond the point. A point left of the system
    // therefore lands in its first measure, and one past the right end falls back to the last.
    auto measure = std::find_if(measures.begin(), measures.end(),
                                [&](const LayoutMeasure& m) { return m.x1 > point.x(); });
    if (measure == measures.end()) measure = std::prev(measures.end());
    const auto index = std::count_if(measure->notes.begin(), measure->notes.end(), [&](const LayoutNote& n) {
        return n.x < point.x() && (excluding == nullptr || n.note.id != *excluding);
    });
    return InsertionPoint{measure->index, index, pitchAt(system->top, point.y())};
}

}  // namespace

// There is no band test here, so a head standing outside its system's band can still be hit. Where
// the boxes of two heads overlap, the earlier note in layout order wins.
std::optional<LayoutNote> ScoreLayout::hitNote(QPointF point) const {
    for (const LayoutSystem& system : systems)
        for (const LayoutMeasure& measure : system.measures)
            for (const LayoutNote& n : measure.notes)
                if (std::abs(n.x - point.x()) < 9 && std::abs(n.y - point.y()) < 8) return n;
    return std::nullopt;
}

// The boxes are 14 wide and gracenotes stand closer than that, so neighbours overlap. This does no
// harm, as a hit on either gives the same note.
std::optional<LayoutNote> ScoreLayout::hitFreeGrace(QPointF point) const {
    for (const LayoutSystem& system : systems)
        for (const LayoutMeasure& measure : system.measures)
            for (const LayoutNote& n : measure.notes) {
                if (n.note.ornament != Ornament::freeGrace) continue;
                const std::size_t count = std::min(n.graces.size(), n.graceXs.size());
                for (std::size_t m = 0; m < count; ++m)
                    if (std::abs(n.graceXs[m] - point.x()) < 7 &&
                        std::abs(Staff::pitchY(system.top, n.graces[m]) - point.y()) < 8)
                        return n;
            }
    return std::nullopt;
}

// The result is the measure's index in the score, not its position in the system. A point on a
// shared barline belongs to the measure on its right.
std::optional<std::int64_t> ScoreLayout::measureIndex(QPointF point) const {
    const LayoutSystem* system = systemAt(*this, point.y());
    if (system == nullptr) return std::nullopt;
    for (const LayoutMeasure& m : system->measures)
        if (m.x0 <= point.x() && point.x() < m.x1) return m.index;
    return std::nullopt;
}

std::optional<std::int64_t> ScoreLayout::tail2Placeholder(QPointF point) const {
    const LayoutSystem* system = systemAt(*this, point.y());
    if (system == nullptr) return std::nullopt;
    for (const LayoutMeasure& m : system->measures)
        if (m.tail2Placeholder && m.tail2Placeholder->a <= point.x() && point.x() <= m.tail2Placeholder->b)
            return m.index;
    return std::nullopt;
}

// Touching edges count, so a rectangle that starts exactly on a barline takes the measures on both
// sides of it.
std::vector<std::int64_t> ScoreLayout::measureIndices(QRectF rect) const {
    rect = rect.normalized();
    std::vector<std::int64_t> result;
    for (const LayoutSystem& system : systems) {
        if (!bandMeets(system, systemHeight, rect)) continue;
        for (const LayoutMeasure& m : system.measures)
            if (m.x0 <= rect.right() && m.x1 >= rect.left()) result.push_back(m.index);
    }
    return result;
}

// Only the head's x is compared. Once the rectangle meets the system's band, a note in its columns
// is taken however high or low its head stands.
std::vector<Uuid> ScoreLayout::noteIDs(QRectF rect) const {
    rect = rect.normalized();
    std::vector<Uuid> result;
    for (const LayoutSystem& system : systems) {
        if (!bandMeets(system, systemHeight, rect)) continue;
        for (const LayoutMeasure& m : system.measures)
            for (const LayoutNote& n : m.notes)
                if (rect.left() <= n.x && n.x <= rect.right()) result.push_back(n.note.id);
    }
    return result;
}

std::optional<InsertionPoint> ScoreLayout::insertionPoint(QPointF point) const {
    return insertionAt(*this, point, nullptr);
}

std::optional<InsertionPoint> ScoreLayout::insertionPoint(QPointF point, const Uuid& excluding) const {
    return insertionAt(*this, point, &excluding);
}

std::optional<LayoutBracket> ScoreLayout::bracketHandle(QPointF point) const {
    constexpr double reach = 8;
    for (const LayoutSystem& system : systems)
        for (const LayoutBracket& bracket : system.brackets) {
            // The handle's position is asked for only after hasHandle() has confirmed there is
            // one.
            if (!bracket.hasHandle()) continue;
            const QPointF d = bracket.handle() - point;
            if (std::hypot(d.x(), d.y()) <= reach) return bracket;
        }
    return std::nullopt;
}

}  // namespace skerrowin
