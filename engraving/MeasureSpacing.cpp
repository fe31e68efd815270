// One measure: the duration test, its minimum width and the placing of its
// notes once the system has given it a place.

#include "engraving/MeasureSpacing.h"

#include <algorithm>
#include <cmath>

namespace skerrowin::MeasureSpacing {

namespace {

std::int64_t longestVersion(const std::vector<Note>& notes) {
    const std::vector<std::int64_t> units = Measure::versionUnits(notes);
    return units.empty() ? 0 : *std::max_element(units.begin(), units.end());
}

// Units left before the capacity; 0 when the measure is full or over. With
// 0 <= units < capacity the difference cannot overflow, whatever pickup a
// document holds.
std::int64_t shortfall(std::int64_t capacity, std::int64_t units) {
    if (units >= capacity || units < 0) return 0;
    return capacity - units;
}

double repeatRoom(const Measure& m) { return (m.repeatStart ? 10 : 0) + (m.repeatEnd ? 10 : 0); }

}  // namespace

std::optional<std::int64_t> pickupAfter(const Score& score, std::int64_t i) {
    const auto& measures = score.measures;
    if (i + 1 < static_cast<std::int64_t>(measures.size()) && measures[i + 1].pickup)
        return measures[i + 1].pickup;
    for (const Measure& m : measures)
        if (m.pickup) return m.pickup;
    return std::nullopt;
}

bool passesDurationTest(const Score& score, std::int64_t i) {
    if (i < 0 || i >= static_cast<std::int64_t>(score.measures.size())) return false;
    const Measure& m = score.measures[i];
    const std::int64_t units = longestVersion(m.notes);
    const std::int64_t capacity = score.capacity(i);
    if (units >= capacity) return true;
    if (m.pickup || m.notes.empty()) return false;
    const std::optional<std::int64_t> pickup = pickupAfter(score, i);
    // units < capacity here, so the difference cannot overflow.
    return pickup && capacity - units == *pickup;
}

MeasureContent measure(const Score& score, std::int64_t i, double layoutWidth) {
    const Measure& m = score.measures[i];
    MeasureContent c;
    c.index = i;
    c.ownCount = m.notes.size();
    if (m.hasVersions()) {
        std::vector<Note> all = m.layoutNotes();
        c.copies.assign(all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), c.ownCount)),
                        all.end());
    }
    c.notes = spaced(m.notes);
    for (SpacedNote& n : spaced(c.copies)) c.notes.push_back(std::move(n));
    c.byDuration = passesDurationTest(score, i);
    if (c.byDuration) c.missing = shortfall(score.capacity(i), longestVersion(m.notes));

    if (m.notes.empty()) {
        c.minimumWidth = m.pickup ? 60 : (layoutWidth > 900 ? 80 : 105);
    } else if (c.byDuration) {
        const ScoreLayout::AlignedMinimums a = alignedMinimums(c.notes);
        c.minimumWidth = a.first + 6 + 14;
        for (double gap : a.gaps) c.minimumWidth += gap;
    } else {
        c.minimumWidth = 18;
        for (const SpacedNote& n : c.notes) c.minimumWidth += slotWidth(n);
    }
    c.minimumWidth += repeatRoom(m);
    return c;
}

double minimumWidth(const Score& score, std::int64_t i, double layoutWidth) {
    return measure(score, i, layoutWidth).minimumWidth;
}

namespace {

// Slots only ever shrink: the factor that fits them into the measure.
double slotScale(const Measure& m, const MeasureContent& c, double w) {
    if (c.notes.empty()) return 1;
    double slotSum = 0;
    for (const SpacedNote& n : c.notes) slotSum += slotWidth(n);
    return std::min((w - 18 - repeatRoom(m)) / slotSum, 1.0);
}

LayoutNote placeNote(const SpacedNote& n, double head, double top) {
    const double dx = n.note->dx.value_or(0);
    LayoutNote ln;
    ln.note = *n.note;
    // A nudge from a document that is not a number would carry NaN into
    // every position drawn and hit-tested; it counts as no nudge.
    ln.x = head + (std::isfinite(dx) ? dx : 0);
    ln.y = Staff::pitchY(top, n.note->pitch);
    ln.graceXs.reserve(n.graces.size());
    const double toHead = graceToHead(n);
    for (std::size_t k = 0; k < n.graces.size(); ++k)
        ln.graceXs.push_back(ln.x - toHead - (n.g - 1 - static_cast<double>(k)) * 7.5);
    return ln;
}

}  // namespace

LayoutMeasure place(const Measure& measure, const MeasureContent& c, double x0, double w, double top) {
    LayoutMeasure lm;
    lm.index = c.index;
    lm.x0 = x0;
    lm.x1 = x0 + w;
    const double scale = slotScale(measure, c, w);
    std::optional<std::vector<double>> heads;
    if (c.byDuration) {
        const double left = x0 + 6 + (measure.repeatStart ? 10 : 0);
        const double right = x0 + w - 14 - (measure.repeatEnd ? 10 : 0);
        heads = alignedHeads(c.notes, left, right, c.missing);
    }
    double cursor = x0 + 10 + (measure.repeatStart ? 10 : 0);
    lm.notes.reserve(c.ownCount);
    std::optional<XSpan> copies;
    for (std::size_t i = 0; i < c.notes.size(); ++i) {
        const SpacedNote& n = c.notes[i];
        const double s = slotWidth(n) * scale;
        const double head = heads ? (*heads)[i] : cursor + s - 14 - (n.note->dotted ? 6 : 0);
        LayoutNote ln = placeNote(n, head, top);
        cursor += s;
        if (i < c.ownCount) {
            ln.measure = c.index;
            ln.index = static_cast<std::int64_t>(i);
            lm.notes.push_back(std::move(ln));
            continue;
        }
        const double a = ln.graceXs.empty() ? ln.x : ln.graceXs.front();
        copies = copies ? XSpan{std::min(copies->a, a), std::max(copies->b, ln.x)} : XSpan{a, ln.x};
    }
    if (copies) lm.tail2Placeholder = XSpan{copies->a - 8, copies->b + 9};
    return lm;
}

}  // namespace skerrowin::MeasureSpacing
