// Cutting the measures into systems and sharing a system's width.

#include "engraving/SystemBreaking.h"

#include <algorithm>
#include <cassert>

namespace skerrowin {

LineBreaker::LineBreaker(const Score& score, std::vector<double> minimums, double usable)
    : score_(score),
      minimums_(std::move(minimums)),
      usable_(usable),
      count_(static_cast<std::int64_t>(std::min(score.measures.size(), minimums_.size()))) {
    // Tables made in one pass each, so that choosing a line costs no scan
    // beyond the line's own measures however many systems there are.
    nextBreak_.assign(static_cast<std::size_t>(count_) + 1, 0);
    for (std::int64_t i = count_ - 1; i >= 0; --i)
        nextBreak_[i] = score_.measures[i].breakAfter ? i + 1 : nextBreak_[i + 1];
    countedBefore_.assign(static_cast<std::size_t>(count_) + 1, 0);
    for (std::int64_t i = 0; i < count_; ++i) {
        countedBefore_[i + 1] = countedBefore_[i];
        if (hasPickup(i)) continue;
        ++countedBefore_[i + 1];
        countedMeasures_.push_back(i);
    }
}

bool LineBreaker::hasPickup(std::int64_t i) const { return score_.measures[i].pickup.has_value(); }

double LineBreaker::indent(std::int64_t s, bool firstSystem) const {
    if (firstSystem) return 70;
    return s < count_ && score_.measures[s].repeatStart ? 0 : 12;
}

std::int64_t LineBreaker::countedEnd(std::int64_t s) const {
    // The line ends after the measure that completes its count: the
    // `needed`-th measure without a pickup after s, else at the tune's end.
    const std::int64_t counted = hasPickup(s) ? 0 : 1;
    if (counted >= score_.measuresPerLine) return s + 1;
    const std::int64_t needed = score_.measuresPerLine - counted;
    const std::int64_t after = countedBefore_[s + 1];  // index in countedMeasures_ of the first after s
    if (needed > static_cast<std::int64_t>(countedMeasures_.size()) - after) return count_;
    return countedMeasures_[after + needed - 1] + 1;
}

bool LineBreaker::anyPickup(std::int64_t s, std::int64_t end) const {
    return countedBefore_[end] - countedBefore_[s] < end - s;
}

SystemLine LineBreaker::choose(std::int64_t s, double indent) const {
    assert(s >= 0 && s < count_);
    if (s < 0 || s >= count_) return SystemLine{count_, false, 0};
    const bool counting = score_.measuresPerLine >= 1;
    const std::int64_t breakEnd = nextBreak_[s];  // 0: no break from s on
    std::int64_t candidate = 0;
    bool forced = false;
    if (!counting) {
        if (breakEnd == 0) return fillByWidth(s, indent);
        candidate = breakEnd;
        forced = true;
    } else {
        const std::int64_t c = countedEnd(s);
        candidate = breakEnd != 0 ? std::min(breakEnd, c) : c;
        forced = breakEnd != 0 && breakEnd < c;
    }
    if (candidate - s < 2) return fillByWidth(s, indent);
    const double limit = forced ? usable_ / 0.4 : (anyPickup(s, candidate) ? usable_ * 2 : usable_ / 0.7);
    // Minimum widths are never negative, so the sum can stop once it is over
    // the limit: a line asked for far beyond the page costs what fits.
    double sum = indent;
    for (std::int64_t i = s; i < candidate; ++i) {
        sum += minimums_[i];
        if (sum > limit) return fillByWidth(s, indent);
    }
    return SystemLine{candidate, true, usable_ - sum};
}

SystemLine LineBreaker::fillByWidth(std::int64_t s, double indent) const {
    assert(s >= 0 && s < count_);
    if (s < 0 || s >= count_) return SystemLine{count_, false, 0};
    const std::int64_t counted = score_.measuresPerLine >= 1 ? countedEnd(s) : count_;
    double running = indent + minimums_[s];
    std::int64_t end = s + 1;
    while (end < count_ && end < counted && !score_.measures[end - 1].breakAfter &&
           running + minimums_[end] <= usable_) {
        running += minimums_[end];
        ++end;
    }
    return SystemLine{end, false, std::max(usable_ - running, 0.0)};
}

std::vector<double> LineBreaker::widths(std::int64_t s, const SystemLine& line, double indent) const {
    assert(s >= 0 && s < line.end && line.end <= count_);
    if (s < 0 || s >= line.end || line.end > count_) return {};
    const auto first = minimums_.begin() + s;
    std::vector<double> result(first, minimums_.begin() + line.end);
    double total = 0;
    for (double m : result) total += m;
    double extra = line.spare / static_cast<double>(result.size());
    double justify = 1;
    if (line.isRule && extra < 0) {
        justify = total > 0 ? std::max((usable_ - indent) / total, 0.1) : 1;
        extra = 0;
    }
    for (double& w : result) w = w * justify + extra;
    if (!line.isRule) return result;

    // Narrow measures of a rule line are raised to 40 at the others' expense.
    double narrowCount = 0;
    double wide = 0;
    for (double w : result) {
        if (w < narrowestMeasure)
            ++narrowCount;
        else
            wide += w;
    }
    const double room = usable_ - indent - narrowestMeasure * narrowCount;
    if (narrowCount > 0 && wide > room && wide > 0)
        for (double& w : result) w = w < narrowestMeasure ? narrowestMeasure : w * room / wide;
    return result;
}

}  // namespace skerrowin
