// Spacing of single notes: slot widths, gracenote distances and the fixed
// and shared distances of duration spacing.

#include <algorithm>
#include <cstddef>

#include "engraving/MeasureSpacing.h"
#include "engraving/ScoreLayout.h"
#include "model/Durations.h"
#include "model/EmbellishmentTable.h"

namespace skerrowin {

double ScoreLayout::slotWidth(const Note& note, LayoutOptions options) {
    return MeasureSpacing::slotWidth(MeasureSpacing::spacedNote(note, options));
}

ScoreLayout::AlignedMinimums ScoreLayout::alignedMinimums(const std::vector<Note>& notes,
                                                          LayoutOptions options) {
    return MeasureSpacing::alignedMinimums(MeasureSpacing::spaced(notes, options));
}

std::optional<std::vector<double>> ScoreLayout::alignedHeads(const std::vector<Note>& notes, double left,
                                                             double right, std::int64_t missing,
                                                             LayoutOptions options) {
    return MeasureSpacing::alignedHeads(MeasureSpacing::spaced(notes, options), left, right, missing);
}

double Metrics::graceToHead(const Note& note) { return MeasureSpacing::graceToHead(note, note.graces()); }

namespace MeasureSpacing {

namespace {

// The last gracenote's distance to the head, by how the embellishment is spaced.
constexpr double graceApart = 15;      // single gracenotes and strikes stand clear of the head
constexpr double graceWellAbove = 7;   // two or more steps above the head: the stems do not collide
constexpr double graceStepAbove = 11;  // one step above (a doubling: any height above)
constexpr double graceNotAbove = 12;   // level with the head or below it, beside its stem

constexpr double noteGap = 16;  // between two heads of duration spacing, before gracenotes and dots

}  // namespace

SpacedNote spacedNote(const Note& note, LayoutOptions options) {
    SpacedNote n{&note, note.graces(), 0, 0};
    const bool spare = options.spareFreeGrace && note.ornament == Ornament::freeGrace;
    n.g = static_cast<int>(n.graces.size()) + (spare ? 1 : 0);
    n.toHead = graceToHead(note, n.graces);
    return n;
}

std::vector<SpacedNote> spaced(const std::vector<Note>& notes, LayoutOptions options) {
    std::vector<SpacedNote> result;
    result.reserve(notes.size());
    for (const Note& note : notes) result.push_back(spacedNote(note, options));
    return result;
}

double slotWidth(const SpacedNote& n) {
    double width = graceStep * n.g + 32;
    if (n.note->dotted) width += dotRoom;
    if (n.note->value == Value::whole) width += 24;
    if (n.note->value == Value::half) width += 12;
    return width;
}

double graceToHead(const Note& note, const std::vector<Pitch>& graces) {
    if (graces.empty()) return 0;
    const int d = rawValue(graces.back()) - rawValue(note.pitch);
    switch (Ornaments::row(note.ornament).spacing) {
        case Ornaments::GraceSpacing::apart:
            return graceApart;
        case Ornaments::GraceSpacing::doubling:
            return d > 0 ? graceStepAbove : graceNotAbove;
        case Ornaments::GraceSpacing::byStep:
            break;
    }
    if (d >= 2) return graceWellAbove;
    return d == 1 ? graceStepAbove : graceNotAbove;
}

// The room of the gracenotes before a head: distance to the last one plus a
// step for each earlier one (spare slot included).
static double graceRoom(const SpacedNote& n) { return n.toHead + graceStep * (n.g - 1); }

double firstGap(const std::vector<SpacedNote>& notes) {
    if (!notes.empty() && notes.front().g > 0) return graceRoom(notes.front()) + 5;
    return headClearance;
}

double gapBefore(const std::vector<SpacedNote>& notes, std::size_t i) {
    if (i == 0 || i >= notes.size()) return 0;
    double gap = noteGap;
    if (notes[i].g > 0) gap += graceRoom(notes[i]);
    if (notes[i - 1].note->dotted) gap += dotRoom;
    return gap;
}

ScoreLayout::AlignedMinimums alignedMinimums(const std::vector<SpacedNote>& notes) {
    ScoreLayout::AlignedMinimums result;
    result.first = firstGap(notes);
    result.gaps.reserve(notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) result.gaps.push_back(gapBefore(notes, i));
    return result;
}

// A note's share of the spare room: its length, two thirds for any note that
// carries a triplet id (valid group or not).
static double weight(const Note& note) { return Durations::share(note, note.triplet.has_value()); }

std::optional<DurationHeads> DurationHeads::of(const std::vector<SpacedNote>& notes, double left,
                                               double right, std::int64_t missing) {
    if (notes.empty()) return std::nullopt;
    DurationHeads heads;
    heads.notes_ = &notes;
    heads.start_ = left + firstGap(notes);
    if (!(right > heads.start_)) return std::nullopt;
    if (notes.size() == 1 && missing == 0) {
        heads.start_ = (heads.start_ + right) / 2;
        return heads;
    }
    // The gaps and a closing gap after the last head are fixed; the rest of
    // the room is shared out after each note in proportion to its weight.
    double fixed = 0;
    for (std::size_t i = 0; i < notes.size(); ++i) fixed += gapBefore(notes, i);
    fixed += headClearance + (notes.back().note->dotted ? dotRoom : 0);
    const double room = right - heads.start_;
    heads.squeeze_ = room < fixed ? room / fixed : 1;
    heads.spare_ = std::max(room - fixed, 0.0);
    heads.total_ = static_cast<double>(missing);
    for (const SpacedNote& n : notes) heads.total_ += weight(*n.note);
    if (!(heads.total_ > 0)) return std::nullopt;
    return heads;
}

double DurationHeads::next(double previous, std::size_t i) const {
    const std::vector<SpacedNote>& notes = *notes_;
    return previous + gapBefore(notes, i) * squeeze_ + weight(*notes[i - 1].note) * spare_ / total_;
}

std::optional<std::vector<double>> alignedHeads(const std::vector<SpacedNote>& notes, double left,
                                                double right, std::int64_t missing) {
    const std::optional<DurationHeads> byDuration = DurationHeads::of(notes, left, right, missing);
    if (!byDuration) return std::nullopt;
    std::vector<double> heads;
    heads.reserve(notes.size());
    heads.push_back(byDuration->first());
    for (std::size_t i = 1; i < notes.size(); ++i) heads.push_back(byDuration->next(heads.back(), i));
    return heads;
}

}  // namespace MeasureSpacing

}  // namespace skerrowin
