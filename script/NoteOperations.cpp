// Note input of an edit script: the input tools, the keys, the note commands,
// the note-choice menu, ties, triplets and undo, each the store's own.
#include <array>

#include "script/EditOperations.h"
#include "store/ScoreStore.h"

namespace skerrowin::EditOperations {

namespace {

void ornament(const ScriptStep& step) {
    const std::optional<Ornament> named = ornamentFromRaw(step.text("v"));
    if (!named) throw ScriptStop{};
    step.store.setOrnament(*named);
}

// One keyboard character; a longer text is no key and does nothing.
void key(const ScriptStep& step) {
    const std::string& typed = step.text("v");
    if (typed.empty()) throw ScriptStop{};
    if (typed.size() != 1) return;
    if (const std::optional<Ornament> named = Ornaments::forKey(typed.front()))
        step.store.setOrnament(*named);
}

void left(const ScriptStep& step) {
    if (step.flag("shift"))
        step.store.nudgeSelected(-1);
    else
        step.store.moveSelection(-1);
}

void right(const ScriptStep& step) {
    if (step.flag("shift"))
        step.store.nudgeSelected(1);
    else
        step.store.moveSelection(1);
}

constexpr std::array rows{
    Row{"value", [](const ScriptStep& s) { s.store.setValue(s.value("v")); }},
    Row{"dot", [](const ScriptStep& s) { s.store.setDotted(s.flag("v")); }},
    Row{"orn", ornament},
    Row{"key", key},
    Row{"num", [](const ScriptStep& s) { s.store.pressValueKey(s.integer("v")); }},
    Row{"up", [](const ScriptStep& s) { s.store.movePitch(1); }},
    Row{"down", [](const ScriptStep& s) { s.store.movePitch(-1); }},
    Row{"left", left},
    Row{"right", right},
    Row{"delete", [](const ScriptStep& s) { s.store.deleteSelected(); }},
    Row{"undo", [](const ScriptStep& s) { s.store.undo(); }},
    Row{"grace", [](const ScriptStep& s) { s.store.setGracePitch(s.pitch("v")); }},
    Row{"hia", [](const ScriptStep& s) { s.store.setDoublingChoice(s.flag("v")); }},
    Row{"dsskip", [](const ScriptStep& s) { s.store.setDoubleStrikeChoice(s.flag("v")); }},
    Row{"tie", [](const ScriptStep& s) { s.store.toggleTie(); }},
    Row{"triplet", [](const ScriptStep& s) { s.store.tripletAction(); }},
};

}  // namespace

std::span<const Row> noteRows() { return rows; }

}  // namespace skerrowin::EditOperations
