// Repeat signs and first- and second-time endings over whole measures: the
// start- and end-repeat buttons, their dialogs' confirmations and the removal
// of a repeat with the brackets linked to it. In-measure variants are in
// Variants.cpp, bracket heights in EndingDrags.cpp.
#include <algorithm>
#include <set>
#include <utility>

#include "store/EditDialogValues.h"
#include "store/EmptyMeasures.h"
#include "store/InputState.h"
#include "store/RepeatOffers.h"
#include "store/ScoreStore.h"

namespace skerrowin {

using EmptyMeasures::at;
using RepeatOffers::CloseKind;
using RepeatOffers::textForKind;

namespace {

// The last index of a run of `count` measures (at least one) from `first`,
// cut at the tune's end. Any count, however large, is safe.
std::int64_t runEnd(const Score& score, std::int64_t first, std::int64_t count) {
    const auto size = static_cast<std::int64_t>(score.measures.size());
    return first + std::min(std::max<std::int64_t>(count, 1), size - first) - 1;
}

std::int64_t endingAt(const Score& score, std::int64_t index) {
    if (index < 0 || static_cast<std::uint64_t>(index) >= score.measures.size()) return 0;
    return score.measures[static_cast<std::size_t>(index)].ending;
}

// The first and last index of the run of consecutive measures around
// `index` whose ending is `e`.
std::pair<std::int64_t, std::int64_t> bracketAround(const Score& score, std::int64_t index, std::int64_t e) {
    std::int64_t first = index;
    std::int64_t last = index;
    while (endingAt(score, first - 1) == e) --first;
    while (endingAt(score, last + 1) == e) ++last;
    return {first, last};
}

void addRange(std::pair<std::int64_t, std::int64_t> range, std::set<std::int64_t>& into) {
    for (std::int64_t k = range.first; k <= range.second; ++k) into.insert(k);
}

// The selected measures and the brackets linked to them: a second-time
// bracket with the first-time bracket just before it, a first-time bracket
// with the second-time bracket just after it, and the second-time bracket
// that follows a selected repeat end. A selected measure inside a bracket
// already collected links nothing new and is passed over, so a long
// selection inside one long bracket is walked once.
std::set<std::int64_t> linkedMeasures(const Score& score, const std::vector<std::int64_t>& selected) {
    std::set<std::int64_t> affected(selected.begin(), selected.end());
    std::set<std::int64_t> inBrackets;
    for (std::int64_t j : selected) {
        if (inBrackets.contains(j)) continue;
        const std::int64_t e = endingAt(score, j);
        if (e == 2) {
            const auto second = bracketAround(score, j, 2);
            addRange(second, inBrackets);
            if (endingAt(score, second.first - 1) == 1)
                addRange(bracketAround(score, second.first - 1, 1), inBrackets);
        } else if (e == 1) {
            const auto first = bracketAround(score, j, 1);
            addRange(first, inBrackets);
            if (endingAt(score, first.second + 1) == 2)
                addRange(bracketAround(score, first.second + 1, 2), inBrackets);
        } else if (score.measures[static_cast<std::size_t>(j)].repeatEnd && endingAt(score, j + 1) == 2) {
            addRange(bracketAround(score, j + 1, 2), inBrackets);
        }
    }
    affected.insert(inBrackets.begin(), inBrackets.end());
    return affected;
}

std::set<Uuid> idsOfRange(const Score& score, std::int64_t first, std::int64_t last) {
    std::set<Uuid> ids;
    for (std::int64_t k = first; k <= last; ++k) ids.insert(score.measures[static_cast<std::size_t>(k)].id);
    return ids;
}

}  // namespace

void ScoreStore::setRepeatStart(bool flag) { setSign(&Measure::repeatStart, flag); }

void ScoreStore::setRepeatEnd(bool flag) { setSign(&Measure::repeatEnd, flag); }

void ScoreStore::setSign(bool Measure::*sign, bool flag) {
    const std::vector<std::int64_t> indices = selectedIndices();
    if (indices.empty()) return;
    snapshot();
    Score changed = score();
    for (std::int64_t index : indices) at(changed, index).*sign = flag;
    score = std::move(changed);
}

void ScoreStore::openRepeat() {
    const std::vector<std::int64_t> indices = selectedIndices();
    if (indices.empty()) {
        refuse("Seleziona prima una o più battute");
        return;
    }
    const bool anyStart = std::any_of(indices.begin(), indices.end(), [this](std::int64_t m) {
        return score().measures[static_cast<std::size_t>(m)].repeatStart;
    });
    if (anyStart) {
        snapshot();
        Score changed = score();
        for (std::int64_t index : indices) at(changed, index).repeatStart = false;
        score = std::move(changed);
        return;
    }
    const std::int64_t first = indices.front();
    const std::int64_t wanted = indices.size() == 1 ? 8 : static_cast<std::int64_t>(indices.size());
    dialogs.openCount = std::max<std::int64_t>(
        1, std::min(static_cast<std::int64_t>(score().measures.size()) - first, wanted));
    dialogs.openSignOnly = false;
    dialogs.showOpenRepeat = true;
}

void ScoreStore::applyOpenRepeat() {
    const std::vector<std::int64_t> indices = selectedIndices();
    if (indices.empty()) return;
    snapshot();
    const std::int64_t first = indices.front();
    Score changed = score();
    at(changed, first).repeatStart = true;
    if (dialogs.openSignOnly()) {
        score = std::move(changed);
        return;
    }
    const std::int64_t last = runEnd(changed, first, dialogs.openCount());
    at(changed, last).repeatEnd = true;
    score = std::move(changed);
    input.selectedMeasures = idsOfRange(score(), first, last);
}

void ScoreStore::askCloseRepeat() {
    const std::vector<std::int64_t> indices = selectedIndices();
    if (indices.empty() && !tailStart()) {
        refuse("Seleziona prima una o più battute");
        return;
    }
    dialogs.closeKind = indices.empty() ? CloseKind::variant : CloseKind::endRepeat;
    dialogs.closeText = std::string();
    dialogs.closeCount = std::max<std::int64_t>(1, static_cast<std::int64_t>(indices.size()));
    dialogs.showCloseRepeat = true;
}

void ScoreStore::closeRepeat() {
    const std::int64_t kind = dialogs.closeKind();
    if (kind == CloseKind::variant) {
        makeTail();
        return;
    }
    const std::vector<std::int64_t> indices = selectedIndices();
    if (indices.empty()) return;
    // Any number that is no kind (from a script) would write an ending
    // numbered by it.
    if (!RepeatOffers::isEndRepeatKind(kind)) {
        services_.beep->beep();
        return;
    }
    snapshot();
    if (kind == CloseKind::endRepeat) {
        Score changed = score();
        at(changed, indices.back()).repeatEnd = true;
        score = std::move(changed);
    } else if (kind == CloseKind::bothEndings) {
        splitIntoEndings(indices);
    } else {
        makeEnding(indices.front());
    }
}

// Kind 3: the first half of the selection (the larger half when odd) under a
// first-time bracket "1." ending the repeat, the rest under "2.".
void ScoreStore::splitIntoEndings(const std::vector<std::int64_t>& indices) {
    if (!RepeatOffers::canSplitIntoEndings(indices.size())) {
        // The snapshot is taken already and stays.
        refuse("Seleziona almeno due battute");
        return;
    }
    const std::size_t half = (indices.size() + 1) / 2;
    Score changed = score();
    for (std::size_t k = 0; k < indices.size(); ++k) {
        Measure& measure = at(changed, indices[k]);
        measure.ending = k < half ? CloseKind::firstTime : CloseKind::secondTime;
        measure.endingText = k == 0      ? std::optional<std::string>(textForKind(CloseKind::firstTime))
                             : k == half ? std::optional<std::string>(textForKind(CloseKind::secondTime))
                                         : std::nullopt;
        measure.repeatEnd = k + 1 == half;
    }
    score = std::move(changed);
}

// Kinds 1 and 2: closeCount measures from `first` under an ending of that
// number labelled closeText; a first-time bracket ends the repeat, and no
// other measure of the range keeps a repeat end.
void ScoreStore::makeEnding(std::int64_t first) {
    Score changed = score();
    const std::int64_t end = runEnd(changed, first, dialogs.closeCount());
    for (std::int64_t k = first; k <= end; ++k) {
        Measure& measure = at(changed, k);
        measure.ending = dialogs.closeKind();
        measure.endingText = k == first ? std::optional<std::string>(dialogs.closeText()) : std::nullopt;
        measure.repeatEnd = dialogs.closeKind() == CloseKind::firstTime && k == end;
    }
    score = std::move(changed);
    input.selectedMeasures = idsOfRange(score(), first, end);
}

void ScoreStore::removeRepeat() {
    const std::vector<std::int64_t> indices = selectedIndices();
    if (indices.empty()) {
        refuse("Seleziona prima una o più battute");
        return;
    }
    const std::set<std::int64_t> affected = linkedMeasures(score(), indices);
    snapshot();
    Score changed = score();
    for (std::int64_t index : affected) {
        Measure& measure = at(changed, index);
        measure.repeatEnd = false;
        measure.ending = 0;
        measure.endingText.reset();
        measure.endingLift.reset();
    }
    for (std::int64_t index : indices) {
        at(changed, index).repeatStart = false;
        at(changed, index).removeVariants();
    }
    score = std::move(changed);
}

}  // namespace skerrowin
