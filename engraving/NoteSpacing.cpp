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

double Metrics::graceToHead(const Note& note) {
    return MeasureSpacing::graceToHead(MeasureSpacing::spacedNote(note, {}));
}

namespace MeasureSpacing {

namespace {

// The last gracenote's distance to the head, by how the embellishment is spaced.
constexpr double graceApart = 15;     // single gracenotes and strikes
constexpr double graceWellAbove = 7;  // two or more steps above the head: the stems do not collide
constexpr double graceStepAbove = 11;
constexpr double graceNotAbove = 12;

constexpr double noteGap = 16;  // between two heads of duration spacing, before gracenotes and dots

}  // namespace

SpacedNote spacedNote(const Note& note, LayoutOptions options) {
    SpacedNote n{&note, note.graces(), 0};
    const bool spare = options.spareFreeGrace && note.ornament == Ornament::freeGrace;
    n.g = static_cast<int>(n.graces.size()) + (spare ? 1 : 0);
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

double graceToHead(const SpacedNote& n) {
    if (n.graces.empty()) return 0;
    const int d = rawValue(n.graces.back()) - rawValue(n.note->pitch);
    switch (Ornaments::row(n.note->ornament).spacing) {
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
static double graceRoom(const SpacedNote& n) { return graceToHead(n) + graceStep * (n.g - 1); }

ScoreLayout::AlignedMinimums alignedMinimums(const std::vector<SpacedNote>& notes) {
    ScoreLayout::AlignedMinimums result;
    result.gaps.reserve(notes.size() + 1);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (i == 0) {
            result.gaps.push_back(0);
            continue;
        }
        double gap = noteGap;
        if (notes[i].g > 0) gap += graceRoom(notes[i]);
        if (notes[i - 1].note->dotted) gap += dotRoom;
        result.gaps.push_back(gap);
    }
    result.first = headClearance;
    if (!notes.empty() && notes.front().g > 0) result.first = graceRoom(notes.front()) + 5;
    return result;
}

// A note's share of the spare room: its length, two thirds for any note that
// carries a triplet id (valid group or not).
static double weight(const Note& note) { return Durations::share(note, note.triplet.has_value()); }

std::optional<std::vector<double>> alignedHeads(const std::vector<SpacedNote>& notes, double left,
                                                double right, std::int64_t missing) {
    return alignedHeads(notes, alignedMinimums(notes), left, right, missing);
}

std::optional<std::vector<double>> alignedHeads(const std::vector<SpacedNote>& notes,
                                                const ScoreLayout::AlignedMinimums& minimums, double left,
                                                double right, std::int64_t missing) {
    if (notes.empty() || minimums.gaps.size() != notes.size()) return std::nullopt;
    const double start = left + minimums.first;
    if (!(right > start)) return std::nullopt;
    if (notes.size() == 1 && missing == 0) return std::vector<double>{(start + right) / 2};
    const double closing = headClearance + (notes.back().note->dotted ? dotRoom : 0);
    double fixed = 0;
    for (double gap : minimums.gaps) fixed += gap;
    fixed += closing;
    const double room = right - start;
    const double squeeze = room < fixed ? room / fixed : 1;
    const double spare = std::max(room - fixed, 0.0);
    double total = static_cast<double>(missing);
    for (const SpacedNote& n : notes) total += weight(*n.note);
    if (!(total > 0)) return std::nullopt;
    std::vector<double> heads;
    heads.reserve(notes.size());
    heads.push_back(start);
    for (std::size_t i = 1; i < notes.size(); ++i)
        heads.push_back(heads.back() + minimums.gaps[i] * squeeze +
                        weight(*notes[i - 1].note) * spare / total);
    return heads;
}

}  // namespace MeasureSpacing

}  // namespace skerrowin
