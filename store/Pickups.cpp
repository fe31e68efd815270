// Pickup measures: the short measure before the tune and, on request, before
// every part that starts with a repeat.
#include <algorithm>

#include "model/Translations.h"
#include "model/UnitMath.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

// The longer version of the notes in 32nds; 0 for none.
std::int64_t longestVersion(const std::vector<Note>& notes) {
    const std::vector<std::int64_t> units = Measure::versionUnits(notes);
    return units.empty() ? 0 : *std::max_element(units.begin(), units.end());
}

// The pickups to resize, ascending: the first measure's, and with
// everySection every other.
std::vector<std::size_t> existingPickups(const Score& score, bool everySection) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < score.measures.size(); ++i)
        if (score.measures[i].pickup && (i == 0 || everySection)) found.push_back(i);
    return found;
}

// Where new pickups go, descending so that each insertion leaves the lower
// places valid: before the first measure, and with everySection before every
// start repeat that no pickup precedes.
std::vector<std::size_t> insertionPlaces(const Score& score, bool everySection) {
    std::vector<std::size_t> places;
    for (std::size_t e = score.measures.size(); e-- > 0;) {
        const Measure& measure = score.measures[e];
        if (measure.pickup) continue;
        if (e == 0 || (everySection && measure.repeatStart && !score.measures[e - 1].pickup))
            places.push_back(e);
    }
    return places;
}

}  // namespace

void ScoreStore::refusePickup(const char* reason) {
    services_.dialogs->showAlert(*this,
                                 QString::fromStdString(Translations::translate("Pickup non aggiunto")),
                                 QString::fromStdString(Translations::translate(reason)));
}

void ScoreStore::addPickup(bool everySection) {
    if (!hasScore()) {
        refusePickup("Nessun brano aperto.");
        return;
    }
    Note sample;
    sample.value = dialogs.pickupValue();
    sample.dotted = dialogs.pickupDotted();
    const std::int64_t length = sample.units();
    // A time signature with a denominator of 0 or below has full measures of
    // 0, which no pickup is shorter than.
    if (length >= timeUnits(score().timeNumerator, score().timeDenominator)) {
        refusePickup("Il pickup deve durare meno di una battuta intera.");
        return;
    }
    const std::vector<std::size_t> resized = existingPickups(score(), everySection);
    for (std::size_t i : resized)
        if (longestVersion(score().measures[i].notes) > length) {
            refusePickup("Le note già scritte in un pickup non stanno nel nuovo valore.");
            return;
        }

    snapshot();
    Score changed = score();
    for (std::size_t i : resized) changed.measures[i].pickup = length;
    for (std::size_t e : insertionPlaces(changed, everySection)) {
        Measure pickup(std::vector<Note>{});
        pickup.pickup = length;
        changed.measures.insert(changed.measures.begin() + static_cast<std::ptrdiff_t>(e), std::move(pickup));
    }
    score = std::move(changed);
    input.selection = std::nullopt;
    input.selectedMeasures = {};
}

}  // namespace skerrowin
