// First- and second-time brackets and the brackets of in-measure variants, as
// records: where their lines, hooks, labels and handles stand.

#include "engraving/BracketLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engraving/MeasureSpacing.h"
#include "engraving/Pagination.h"

namespace skerrowin {

namespace BracketLayout {

namespace {

constexpr double hookEnd = 13;     // hooks reach down to system top + 13
constexpr double barInset = 2;     // a bracket ends (and starts, unless it opens a system) 2 inside a barline
constexpr double tailMeetGap = 3;  // tail brackets closer than this meet halfway, 1.5 either side

const Measure* scoreMeasure(const Score& score, std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(score.measures.size())) return nullptr;
    return &score.measures[static_cast<std::size_t>(index)];
}

bool hasEnding(const Score& score, std::int64_t index, std::int64_t ending) {
    const Measure* m = scoreMeasure(score, index);
    return m && m->ending == ending;
}

// One measure's piece of a first- or second-time bracket. A bracket that
// continues from the system before starts at the measure's x0, without hook
// or label; its height is that of the bracket's first measure (`first`).
LayoutBracket endingPiece(const Score& score, const LayoutSystem& system, std::size_t position,
                          std::int64_t first) {
    const LayoutMeasure& laid = system.measures[position];
    const Measure& m = *scoreMeasure(score, laid.index);
    const std::int64_t e = m.ending;
    const bool joinsPrev = hasEnding(score, laid.index - 1, e);
    const bool joinsNext = hasEnding(score, laid.index + 1, e);
    const double startX = position == 0 ? Staff::leftEdge : laid.x0 + barInset;
    LayoutBracket piece;
    piece.kind = LayoutBracket::Kind::ending;
    piece.measure = laid.index;
    piece.a = joinsPrev ? laid.x0 : startX;
    piece.b = joinsNext ? laid.x1 : laid.x1 - barInset;
    piece.y = system.bracketBase() - liftOf(scoreMeasure(score, first)->endingLift);
    piece.hookBottom = system.top + hookEnd;
    piece.hookAtA = !joinsPrev;
    piece.hookAtB = !joinsNext;
    if (!joinsPrev) piece.label = m.endingText ? *m.endingText : std::to_string(e) + ".";
    return piece;
}

// The second tail span: the second-time notes joined with the placeholder copies.
std::optional<XSpan> secondSpan(const LayoutMeasure& laid, const std::optional<XSpan>& t2) {
    if (t2 && laid.tail2Placeholder)
        return XSpan{std::min(t2->a, laid.tail2Placeholder->a), std::max(t2->b, laid.tail2Placeholder->b)};
    return t2 ? t2 : laid.tail2Placeholder;
}

// The brackets over the first- and second-time versions of a measure.
void addTails(std::vector<LayoutBracket>& brackets, const Measure& m, const LayoutMeasure& laid,
              const LayoutSystem& system) {
    const TailSpans spans = laid.tailSpans();
    std::optional<XSpan> first = spans.t1;
    std::optional<XSpan> second = secondSpan(laid, spans.t2);
    if (first && second && first->b > second->a - tailMeetGap) {
        const double meet = (first->b + second->a) / 2;
        first->b = meet - tailMeetGap / 2;
        second->a = meet + tailMeetGap / 2;
    }
    int number = 1;
    for (const std::optional<XSpan>& span : {first, second}) {
        if (span) {
            LayoutBracket tail;
            tail.kind = LayoutBracket::Kind::tail;
            tail.measure = laid.index;
            tail.a = span->a;
            tail.b = span->b;
            tail.y = system.bracketBase() - liftOf(m.tailLift);
            tail.hookBottom = system.top + hookEnd;
            tail.hookAtA = tail.hookAtB = true;
            tail.label = std::to_string(number) + ".";
            brackets.push_back(std::move(tail));
        }
        ++number;
    }
}

}  // namespace

double liftOf(const std::optional<double>& lift) { return lift ? PageFrame::usableDistance(*lift) : 0.0; }

std::vector<std::int64_t> bracketStarts(const Score& score) {
    std::vector<std::int64_t> starts(score.measures.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::int64_t e = score.measures[i].ending;
        const bool joins = i > 0 && e != 0 && score.measures[i - 1].ending == e;
        starts[i] = joins ? starts[i - 1] : static_cast<std::int64_t>(i);
    }
    return starts;
}

std::vector<LayoutBracket> of(const Score& score, const LayoutSystem& system) {
    return of(score, system, bracketStarts(score));
}

std::vector<LayoutBracket> of(const Score& score, const LayoutSystem& system,
                              const std::vector<std::int64_t>& starts) {
    std::vector<LayoutBracket> brackets;
    for (std::size_t position = 0; position < system.measures.size(); ++position) {
        const LayoutMeasure& laid = system.measures[position];
        const Measure* m = scoreMeasure(score, laid.index);
        if (m == nullptr) continue;
        const auto index = static_cast<std::size_t>(laid.index);
        const std::int64_t first = index < starts.size() ? starts[index] : laid.index;
        if (m->ending > 0) brackets.push_back(endingPiece(score, system, position, first));
        if (m->hasVersions()) addTails(brackets, *m, laid, system);
    }
    return brackets;
}

}  // namespace BracketLayout

TailSpans LayoutMeasure::tailSpans() const {
    TailSpans spans;
    for (std::int64_t version : {1, 2}) {
        const LayoutNote* first = nullptr;
        const LayoutNote* last = nullptr;
        for (const LayoutNote& n : notes) {
            if (n.note.variant != version) continue;
            if (first == nullptr) first = &n;
            last = &n;
        }
        if (first == nullptr) continue;
        const double a =
            (first->graceXs.empty() ? first->x : first->graceXs.front()) - MeasureSpacing::tailBefore;
        (version == 1 ? spans.t1 : spans.t2) = XSpan{a, last->x + MeasureSpacing::tailAfter};
    }
    return spans;
}

}  // namespace skerrowin
