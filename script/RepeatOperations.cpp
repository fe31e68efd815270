// Repeats, ending brackets and in-measure variants of an edit script. The
// repeat dialogs are filled in and confirmed by the rows, and closed again.
#include <array>
#include <string>
#include <utility>

#include "script/EditOperations.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "store/RepeatOffers.h"
#include "store/ScoreStore.h"

namespace skerrowin::EditOperations {

namespace {

// The measure of index m, when there is one.
const Measure* measureAt(const ScriptStep& step, std::int64_t m) {
    const std::vector<Measure>& measures = step.store.score().measures;
    if (m < 0 || static_cast<std::uint64_t>(m) >= measures.size()) return nullptr;
    return &measures[static_cast<std::size_t>(m)];
}

// Selects the bracket of measure m as a click on its handle would, without
// an undo step.
void selectEnding(const ScriptStep& step) {
    const Measure* measure = measureAt(step, step.integer("m"));
    const bool tail = step.flag("tail");
    if (measure == nullptr) return;
    step.store.selectEnding(EndingHit{measure->id, tail});
}

// The start-repeat button; when it opens its dialog, the dialog is filled
// in, confirmed and closed.
void openRepeat(const ScriptStep& step) {
    const std::int64_t count = step.integer("count");
    const bool signOnly = step.flag("signOnly");
    step.store.dialogs.showOpenRepeat = false;
    step.store.openRepeat();
    if (!step.store.dialogs.showOpenRepeat()) return;
    step.store.dialogs.openCount = count;
    step.store.dialogs.openSignOnly = signOnly;
    step.store.applyOpenRepeat();
    step.store.dialogs.showOpenRepeat = false;
}

// The end-repeat button, then its dialog filled in and confirmed with a kind
// the dialog offers now (another, negative ones included, is not chosen); an
// empty label of an ending becomes the kind's own ("1.", "2."). The dialog is
// closed again in any case.
void closeRepeat(const ScriptStep& step) {
    const std::int64_t kind = step.integer("kind");
    std::string text = step.optionalText("text").value_or("");
    const std::int64_t count = step.integer("count");
    step.store.dialogs.showCloseRepeat = false;
    step.store.askCloseRepeat();
    if (!step.store.dialogs.showCloseRepeat()) return;
    if (RepeatOffers::isOffered(kind, step.store.selectedIndices().size(), step.store.canMakeTail())) {
        if (text.empty()) text = RepeatOffers::textForKind(kind);
        step.store.dialogs.closeKind = kind;
        step.store.dialogs.closeText = std::move(text);
        step.store.dialogs.closeCount = count;
        step.store.closeRepeat();
    }
    step.store.dialogs.showCloseRepeat = false;
}

// A handle drag of measure m's bracket (or its in-measure brackets, with
// "tail") to `lift` above the bracket base of the system that holds it.
void dragEnding(const ScriptStep& step) {
    const std::int64_t m = step.integer("m");
    const bool tail = step.flag("tail");
    const double lift = step.number("lift");
    const Measure* measure = measureAt(step, m);
    if (measure == nullptr) return;
    const Uuid id = measure->id;
    const ScoreLayout layout = step.layout();
    const std::optional<LaidOutMeasure> at = laidOut(layout, m);
    if (!at) return;
    step.store.beginEndingDrag(EndingHit{id, tail});
    step.store.dragEnding({0, at->top - 2 - lift}, layout);
}

constexpr std::array rows{
    Row{"repeatStart", [](const ScriptStep& s) { s.store.setRepeatStart(s.flag("v")); }},
    Row{"repeatEnd", [](const ScriptStep& s) { s.store.setRepeatEnd(s.flag("v")); }},
    Row{"openRepeat", openRepeat},
    Row{"closeRepeat", closeRepeat},
    Row{"removeRepeat", [](const ScriptStep& s) { s.store.removeRepeat(); }},
    Row{"makeTail", [](const ScriptStep& s) { s.store.makeTail(); }},
    Row{"selectEnding", selectEnding},
    Row{"lift", [](const ScriptStep& s) { s.store.liftSelectedEnding(s.number("d")); }},
    Row{"dragEnding", dragEnding},
};

}  // namespace

std::span<const Row> repeatRows() { return rows; }

}  // namespace skerrowin::EditOperations
