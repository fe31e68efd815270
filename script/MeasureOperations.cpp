// Measures, pickups, barlines, systems and page settings of an edit script.
// Where the window shows a dialog, the row fills in the dialog's values and
// runs its confirming operation.
#include <array>
#include <limits>

#include "script/EditOperations.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin::EditOperations {

namespace {

void insertMeasures(const ScriptStep& step) {
    step.store.dialogs.insertCount = step.integer("count");
    step.store.dialogs.insertAfter = step.flag("after");
    step.store.insertMeasures();
}

// The run stops on a time signature whose measure length, numerator * 32 /
// denominator taken as it stands, has no value in 64 bits. The store itself
// would go on: its measure length (timeUnits) is 0 for a denominator of 0 or
// below and is computed without the product, so its pickup would only be
// refused; ending the run is the runner's own rule for unusable values.
void requireMeasureLength(const Score& score) {
    std::int64_t product = 0;
    if (score.timeDenominator == 0 || __builtin_mul_overflow(score.timeNumerator, 32, &product))
        throw ScriptStop{};
    // The one quotient of two int64 that does not fit one.
    if (product == std::numeric_limits<std::int64_t>::min() && score.timeDenominator == -1)
        throw ScriptStop{};
}

// The pickup dialog confirmed with the row's length. Its refusals (a length
// not shorter than a measure, or shorter than the notes of a pickup it
// resizes) are the store's, shown in the script's alert, which nobody sees.
void pickup(const ScriptStep& step) {
    const Value value = step.value("value");
    const bool dotted = step.flag("dot");
    const bool every = step.flag("every");
    requireMeasureLength(step.store.score());
    step.store.dialogs.pickupValue = value;
    step.store.dialogs.pickupDotted = dotted;
    step.store.addPickup(every);
}

void barline(const ScriptStep& step) {
    const std::optional<Barline> named = barlineFromRaw(step.text("v"));
    if (!named) throw ScriptStop{};
    step.store.setBarline(*named);
}

// A denominator of 0 leaves a tune whose measures hold nothing (timeUnits
// gives 0, so every note and pickup is refused): the store takes it, but the
// run treats it as the unusable value it is and stops instead.
void time(const ScriptStep& step) {
    const std::int64_t numerator = step.integer("n");
    const std::int64_t denominator = step.integer("d");
    if (denominator == 0) throw ScriptStop{};
    step.store.setTime(numerator, denominator);
}

void spacing(const ScriptStep& step) {
    step.store.dialogs.spacingValue = step.number("v");
    step.store.applySpacing();
}

void topMargin(const ScriptStep& step) {
    step.store.dialogs.topMarginValue = step.number("v");
    step.store.applyTopMargin();
}

void footer(const ScriptStep& step) {
    step.store.toggleFooter();
    step.store.input.editingText = std::nullopt;
}

constexpr std::array rows{
    Row{"addMeasure", [](const ScriptStep& s) { s.store.addMeasure(); }},
    Row{"eraseMeasures", [](const ScriptStep& s) { s.store.eraseSelectedMeasures(); }},
    Row{"insertMeasures", insertMeasures},
    Row{"pickup", pickup},
    Row{"barline", barline},
    Row{"staffLine", [](const ScriptStep& s) { s.store.insertStaffLine(s.integer("choice")); }},
    Row{"addStaffLine", [](const ScriptStep& s) { s.store.addStaffLine(); }},
    Row{"perLine", [](const ScriptStep& s) { s.store.setMeasuresPerLine(s.integer("v")); }},
    Row{"breakAfter", [](const ScriptStep& s) { s.store.setBreakAfter(s.flag("v")); }},
    Row{"arrange", [](const ScriptStep& s) { s.store.arrangeSelection(s.integer("v")); }},
    Row{"time", time},
    Row{"zoom", [](const ScriptStep& s) { s.store.setZoom(s.number("v")); }},
    Row{"landscape", [](const ScriptStep& s) { s.store.setLandscape(s.flag("v")); }},
    Row{"spacing", spacing},
    Row{"topMargin", topMargin},
    Row{"footer", footer},
};

}  // namespace

std::span<const Row> measureRows() { return rows; }

}  // namespace skerrowin::EditOperations
