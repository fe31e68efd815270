// Page texts, free texts and text styles of an edit script.
#include <array>

#include "script/EditOperations.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin::EditOperations {

namespace {

// The field's text becomes "v", as typing into the page text does.
void pageText(const ScriptStep& step) {
    const PageTextField field = step.field("field");
    step.store.setPageText(field, step.text("v"));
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
    step.store.input.selectedFree = *id;
    step.store.deleteSelected();
}

// A free text added at a point of a page and typed in; one left empty is
// removed again when its editing ends.
void freeAdd(const ScriptStep& step) {
    const std::int64_t page = step.integer("page");
    const QPointF point(step.number("x"), step.number("y"));
    step.store.addFreeText(page, point);
    // "text" is read only for a free text being edited.
    const std::optional<Uuid> edited = step.store.input.editingFree();
    if (step.store.freeIndex(edited)) step.store.setFreeText(*edited, step.text("text"));
    step.store.finishFreeEdit();
}

// Free text i selected and dragged by (dx, dy), then let go.
void freeMove(const ScriptStep& step) {
    const std::optional<Uuid> id = freeTextAt(step, step.integer("i"));
    const QSizeF translation(step.number("dx"), step.number("dy"));
    if (!id) return;
    step.store.input.selectedFree = *id;
    step.store.beginFreeDrag(*id);
    step.store.moveFree(*id, translation);
    step.store.input.freeDragOrigin = std::nullopt;
}

// A page text dragged by (dx, dy), then let go.
void fieldMove(const ScriptStep& step) {
    const PageTextField field = step.field("field");
    const QSizeF translation(step.number("dx"), step.number("dy"));
    step.store.beginFieldDrag(field);
    step.store.moveField(field, translation);
    step.store.input.fieldDragOrigin = std::nullopt;
}

// Runs `change` with the page text of page 0 open for editing, as the
// toolbar does; a selected free text takes the change instead (the store's
// rule), so a script that has just moved a free text styles that one.
template <typename Change>
void withFieldEdited(const ScriptStep& step, PageTextField field, Change change) {
    step.store.input.editingText = PageTextTarget{field, 0};
    change();
    step.store.input.editingText = std::nullopt;
}

void textFont(const ScriptStep& step) {
    const PageTextField field = step.field("field");
    const std::optional<std::string> family = step.optionalText("v");
    withFieldEdited(step, field, [&] { step.store.setTextFont(family); });
}

// "size" a number, "bold" and "italic" booleans set those members; "reset"
// true clears all three whatever the others say. Members missing or of
// another type leave the style as it was.
void textStyle(const ScriptStep& step) {
    const PageTextField field = step.field("field");
    const std::optional<double> size = step.optionalNumber("size");
    const std::optional<bool> bold = step.optionalBool("bold");
    const std::optional<bool> italic = step.optionalBool("italic");
    const bool reset = step.optionalBool("reset").value_or(false);
    const TextStyleChange change = [=](TextStyle& style) {
        if (size) style.size = *size;
        if (bold) style.bold = *bold;
        if (italic) style.italic = *italic;
        if (reset) style = TextStyle{};
    };
    withFieldEdited(step, field, [&] { step.store.setTextStyle(change); });
}

constexpr std::array rows{
    Row{"pageText", pageText},     Row{"freeAdd", freeAdd},     Row{"freeMove", freeMove},
    Row{"freeDelete", freeDelete}, Row{"fieldMove", fieldMove}, Row{"textFont", textFont},
    Row{"textStyle", textStyle},
};

}  // namespace

std::span<const Row> textRows() { return rows; }

}  // namespace skerrowin::EditOperations
