#pragma once

#include <cstdint>
#include <vector>

#include "model/Score.h"

// The steps of ScoreLayout::make that cut the measures into systems and give
// each measure of a system its width. Works on the measures' minimum widths
// only, so each step can be tried with made-up widths. Layout units.
namespace skerrowin {

// No measure is placed narrower than this, whatever share it gets.
inline constexpr double narrowestMeasure = 40;

// One system's measures: s ..< end, and how its width is shared.
struct SystemLine {
    std::int64_t end = 0;  // first measure not on the line (exclusive)
    bool isRule = false;   // the line follows measuresPerLine or a break and is justified to fit
    double spare = 0;      // usable - (indent + minimum widths); negative only on a rule line
};

class LineBreaker {
public:
    // minimums: one minimum width per measure of the score, none negative.
    // usable: the width a system spans (at least 200).
    LineBreaker(const Score& score, std::vector<double> minimums, double usable);

    // 70 on the first system (clef and time signature); later 12, or 0 when
    // the system opens with a repeat start.
    double indent(std::int64_t s, bool firstSystem) const;

    // The line that starts at measure s (< measure count): the line the
    // score asks for (measuresPerLine, breakAfter) when it stays within its
    // limit, else a line filled by width.
    SystemLine choose(std::int64_t s, double indent) const;

    // Filling by width: measures join while they fit in usable, stopping at
    // the counted end of measuresPerLine and after a breakAfter. Always
    // takes measure s, however wide.
    SystemLine fillByWidth(std::int64_t s, double indent) const;

    // The widths of measures s ..< line.end: spare shared equally; an
    // overfull rule line scaled down (not below a tenth), then narrow
    // measures of a rule line raised to 40 at the others' expense. Not yet
    // floored at 40: the caller places every measure at least 40 wide.
    std::vector<double> widths(std::int64_t s, const SystemLine& line, double indent) const;

    // measuresPerLine's end for a line from s: pickups do not count.
    std::int64_t countedEnd(std::int64_t s) const;

private:
    bool hasPickup(std::int64_t i) const;
    // Whether a measure of s ..< end has a pickup.
    bool anyPickup(std::int64_t s, std::int64_t end) const;

    const Score& score_;
    std::vector<double> minimums_;
    std::vector<std::int64_t>
        nextBreak_;  // per measure: index after the first breakAfter at or after it, or 0
    std::vector<std::int64_t> countedBefore_;    // per index i: measures of 0 ..< i that count (no pickup)
    std::vector<std::int64_t> countedMeasures_;  // indices of the measures that count, ascending
    double usable_;
    std::int64_t count_;
};

}  // namespace skerrowin
