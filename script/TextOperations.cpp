// Page texts, free texts and text styles of an edit script.
#include <array>

#include "script/EditOperations.h"

namespace skerrowin::EditOperations {

namespace {

// The field's text becomes "v", as typing into the page text does: the
// changed score is assigned without an undo step.
void pageText(const ScriptStep& step) {
    const PageTextField field = step.field("field");
    const std::string& text = step.text("v");
    Score changed = step.store.score();
    // The copy is not const: the one lookup of a field's text serves here too.
    const_cast<std::string&>(PageTextFields::text(field, changed)) = text;
    step.store.score = std::move(changed);
}

// The id of free text i, when there is one.
std::optional<Uuid> freeTextAt(const ScriptStep& step, std::int64_t i) {
    const std::vector<FreeText>& texts = step.store.score().freeTexts;
    if (i < 0 || static_cast<std::uint64_t>(i) >= texts.size()) return std::nullopt;
    return texts[static_cast<std::size_t>(i)].id;
}

void freeDelete(const ScriptStep& step) {
    const std::optional<Uuid> id = freeTextAt(step, step.integer("i"));
    if (!id) return;
    step.store.selectedFree = *id;
    step.store.deleteSelected();
}

constexpr std::array rows{
    Row{"pageText", pageText},
    Row{"freeDelete", freeDelete},
};

}  // namespace

std::span<const Row> textRows() { return rows; }

}  // namespace skerrowin::EditOperations
