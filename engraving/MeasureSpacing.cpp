// One measure: the duration test, its minimum width and the placing of its
// notes once the system has given it a place.

#include "engraving/MeasureSpacing.h"

#include <algorithm>
#include <cmath>

#include "engraving/Pagination.h"

namespace skerrowin::MeasureSpacing {

namespace {

std::int64_t longestVersion(const Measure& m) {
    if (!m.hasVersions()) return Measure::plainUnits(m.notes);
    const std::vector<std::int64_t> units = Measure::versionUnits(m.notes);
    return units.empty() ? 0 : *std::max_element(units.begin(), units.end());
}

// Units left before the capacity; 0 when the measure is full or over. With
// 0 <= units < capacity the difference cannot overflow, whatever pickup a
// document holds.
std::int64_t shortfall(std::int64_t capacity, std::int64_t units) {
    if (units >= capacity || units < 0) return 0;
    return capacity - units;
}

double repeatsRoom(const Measure& m) {
    return (m.repeatStart ? repeatRoom : 0) + (m.repeatEnd ? repeatRoom : 0);
}

}  // namespace

std::optional<std::int64_t> firstPickup(const Score& score) {
    for (const Measure& m : score.measures)
        if (m.pickup) return m.pickup;
    return std::nullopt;
}

std::optional<std::int64_t> pickupAfter(const Score& score, std::int64_t i,
                                        std::optional<std::int64_t> first) {
    const auto& measures = score.measures;
    if (i >= 0 && i + 1 < static_cast<std::int64_t>(measures.size()) && measures[i + 1].pickup)
        return measures[i + 1].pickup;
    return first;
}

std::optional<std::int64_t> pickupAfter(const Score& score, std::int64_t i) {
    return pickupAfter(score, i, firstPickup(score));
}

namespace {

// The duration test of measure i (a valid index) whose longest version
// counts `units` of its `capacity`, in a tune whose first pickup is `first`.
bool passesDurationTest(const Score& score, std::int64_t i, std::int64_t units, std::int64_t capacity,
                        std::optional<std::int64_t> first) {
    const Measure& m = score.measures[i];
    if (units >= capacity) return true;
    if (m.pickup || m.notes.empty()) return false;
    const std::optional<std::int64_t> pickup = pickupAfter(score, i, first);
    // units < capacity here, so the difference cannot overflow.
    return pickup && capacity - units == *pickup;
}

}  // namespace

bool passesDurationTest(const Score& score, std::int64_t i) {
    if (i < 0 || i >= static_cast<std::int64_t>(score.measures.size())) return false;
    return passesDurationTest(score, i, longestVersion(score.measures[i]), score.capacity(i),
                              firstPickup(score));
}

MeasureContent measure(const Score& score, std::int64_t i, double layoutWidth, LayoutOptions options) {
    return measure(score, i, layoutWidth, options, firstPickup(score));
}

MeasureContent measure(const Score& score, std::int64_t i, double layoutWidth, LayoutOptions options,
                       std::optional<std::int64_t> first) {
    const Measure& m = score.measures[i];
    MeasureContent c;
    c.index = i;
    c.ownCount = m.notes.size();
    if (m.hasVersions()) {
        std::vector<Note> all = m.layoutNotes();
        c.copies.assign(all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), c.ownCount)),
                        all.end());
    }
    c.notes = spaced(m.notes, options);
    for (SpacedNote& n : spaced(c.copies, options)) c.notes.push_back(std::move(n));
    const std::int64_t units = longestVersion(m);
    const std::int64_t capacity = score.capacity(i);
    c.byDuration = passesDurationTest(score, i, units, capacity, first);
    if (c.byDuration) c.missing = shortfall(capacity, units);

    if (m.notes.empty()) {
        c.minimumWidth = m.pickup ? 60 : (layoutWidth > 900 ? 80 : 105);
    } else if (c.byDuration) {
        c.minimumWidth = firstGap(c.notes) + durationLeft + durationRight;
        for (std::size_t k = 0; k < c.notes.size(); ++k) c.minimumWidth += gapBefore(c.notes, k);
    } else {
        c.minimumWidth = slotMargins;
        for (const SpacedNote& n : c.notes) c.minimumWidth += slotWidth(n);
    }
    c.minimumWidth += repeatsRoom(m);
    return c;
}

double minimumWidth(const Score& score, std::int64_t i, double layoutWidth, LayoutOptions options) {
    return measure(score, i, layoutWidth, options).minimumWidth;
}

namespace {

constexpr double headBeforeSlotEnd = 14;  // a slot-spaced head stands this far before its slot's end

// Slots only ever shrink: the factor that fits them into the measure.
double slotScale(const Measure& m, const MeasureContent& c, double w) {
    if (c.notes.empty()) return 1;
    double slotSum = 0;
    for (const SpacedNote& n : c.notes) slotSum += slotWidth(n);
    return std::min((w - slotMargins - repeatsRoom(m)) / slotSum, 1.0);
}

// Places a note into `ln`; its gracenote list moves into the laid-out note.
void placeNote(LayoutNote& ln, SpacedNote& n, double head, double top) {
    ln.note = *n.note;
    // A nudge from a document that is not a number would carry NaN into
    // every position drawn and hit-tested; it counts as no nudge, and one
    // beyond any page as a page's distance.
    ln.x = head + PageFrame::usableDistance(n.note->dx.value_or(0));
    ln.y = Staff::pitchY(top, n.note->pitch);
    ln.graceXs.reserve(n.graces.size());
    for (std::size_t k = 0; k < n.graces.size(); ++k)
        ln.graceXs.push_back(ln.x - n.toHead - (n.g - 1 - static_cast<double>(k)) * graceStep);
    ln.graces = std::move(n.graces);
}

}  // namespace

LayoutMeasure place(const Measure& measure, MeasureContent&& c, double x0, double w, double top) {
    LayoutMeasure lm;
    lm.index = c.index;
    lm.x0 = x0;
    lm.x1 = x0 + w;
    const double scale = slotScale(measure, c, w);
    std::optional<DurationHeads> byDuration;
    const double startRoom = measure.repeatStart ? repeatRoom : 0;
    if (c.byDuration) {
        const double left = x0 + durationLeft + startRoom;
        const double right = x0 + w - durationRight - (measure.repeatEnd ? repeatRoom : 0);
        byDuration = DurationHeads::of(c.notes, left, right, c.missing);
    }
    double cursor = x0 + slotLead + startRoom;
    double head = 0;
    lm.notes.reserve(c.ownCount);
    std::optional<XSpan> copies;
    for (std::size_t i = 0; i < c.notes.size(); ++i) {
        SpacedNote& n = c.notes[i];
        const double s = slotWidth(n) * scale;
        if (byDuration)
            head = i == 0 ? byDuration->first() : byDuration->next(head, i);
        else
            head = cursor + s - headBeforeSlotEnd - (n.note->dotted ? dotRoom : 0);
        cursor += s;
        if (i < c.ownCount) {
            LayoutNote& ln = lm.notes.emplace_back();
            placeNote(ln, n, head, top);
            ln.measure = c.index;
            ln.index = static_cast<std::int64_t>(i);
            continue;
        }
        LayoutNote copy;
        placeNote(copy, n, head, top);
        const double a = copy.graceXs.empty() ? copy.x : copy.graceXs.front();
        copies = copies ? XSpan{std::min(copies->a, a), std::max(copies->b, copy.x)} : XSpan{a, copy.x};
    }
    if (copies) lm.tail2Placeholder = XSpan{copies->a - tailBefore, copies->b + tailAfter};
    return lm;
}

}  // namespace skerrowin::MeasureSpacing
