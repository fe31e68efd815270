// Spacing of single notes: slot widths, gracenote distances and the fixed
// and shared distances of duration spacing.

#include <algorithm>
#include <cstddef>

#include "engraving/MeasureSpacing.h"
#include "engraving/ScoreLayout.h"

namespace skerrowin {

namespace {
// One per thread, so overlapping runs on different threads cannot mix their
// spare slots; within a thread SpareFreeGraceScope nests.
thread_local bool spareFreeGraceFlag = false;

constexpr double graceStep = 7.5;
}  // namespace

SpareFreeGraceScope::SpareFreeGraceScope(bool on) : previous_(spareFreeGraceFlag) { spareFreeGraceFlag = on; }

SpareFreeGraceScope::~SpareFreeGraceScope() { spareFreeGraceFlag = previous_; }

bool ScoreLayout::spareFreeGrace() { return spareFreeGraceFlag; }

double ScoreLayout::slotWidth(const Note& note) {
    return MeasureSpacing::slotWidth(MeasureSpacing::spacedNote(note));
}

ScoreLayout::AlignedMinimums ScoreLayout::alignedMinimums(const std::vector<Note>& notes) {
    return MeasureSpacing::alignedMinimums(MeasureSpacing::spaced(notes));
}

std::optional<std::vector<double>> ScoreLayout::alignedHeads(const std::vector<Note>& notes, double left,
                                                             double right, std::int64_t missing) {
    return MeasureSpacing::alignedHeads(MeasureSpacing::spaced(notes), left, right, missing);
}

double Metrics::graceToHead(const Note& note) {
    return MeasureSpacing::graceToHead(MeasureSpacing::spacedNote(note));
}

namespace MeasureSpacing {

SpacedNote spacedNote(const Note& note) {
    SpacedNote n{&note, note.graces(), 0};
    const bool spare = ScoreLayout::spareFreeGrace() && note.ornament == Ornament::freeGrace;
    n.g = static_cast<int>(n.graces.size()) + (spare ? 1 : 0);
    return n;
}

std::vector<SpacedNote> spaced(const std::vector<Note>& notes) {
    std::vector<SpacedNote> result;
    result.reserve(notes.size());
    for (const Note& note : notes) result.push_back(spacedNote(note));
    return result;
}

double slotWidth(const SpacedNote& n) {
    double width = graceStep * n.g + 32;
    if (n.note->dotted) width += 6;
    if (n.note->value == Value::whole) width += 24;
    if (n.note->value == Value::half) width += 12;
    return width;
}

double graceToHead(const SpacedNote& n) {
    if (n.graces.empty()) return 0;
    switch (n.note->ornament) {
        case Ornament::graceG:
        case Ornament::graceD:
        case Ornament::graceE:
        case Ornament::graceHiA:
        case Ornament::strike:
        case Ornament::fullStrike:
        case Ornament::doubleStrike:
        case Ornament::freeGrace:
            return 15;
        default:
            break;
    }
    // Closer when the last gracenote stands well above the head: their
    // stems do not collide.
    const int d = rawValue(n.graces.back()) - rawValue(n.note->pitch);
    if (n.note->ornament == Ornament::doubling) return d > 0 ? 11 : 12;
    if (d >= 2) return 7;
    return d == 1 ? 11 : 12;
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
        double gap = 16;
        if (notes[i].g > 0) gap += graceRoom(notes[i]);
        if (notes[i - 1].note->dotted) gap += 6;
        result.gaps.push_back(gap);
    }
    if (!notes.empty() && notes.front().g > 0) result.first = graceRoom(notes.front()) + 5;
    return result;
}

// A note's share of the spare room: its length, two thirds inside any triplet.
static double weight(const Note& note) {
    const double units = static_cast<double>(note.units());
    return note.triplet ? units * 2.0 / 3.0 : units;
}

std::optional<std::vector<double>> alignedHeads(const std::vector<SpacedNote>& notes, double left,
                                                double right, std::int64_t missing) {
    if (notes.empty()) return std::nullopt;
    ScoreLayout::AlignedMinimums minimums = alignedMinimums(notes);
    const double start = left + minimums.first;
    if (!(right > start)) return std::nullopt;
    if (notes.size() == 1 && missing == 0) return std::vector<double>{(start + right) / 2};
    minimums.gaps.push_back(notes.back().note->dotted ? 14 : 8);
    double fixed = 0;
    for (double gap : minimums.gaps) fixed += gap;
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
