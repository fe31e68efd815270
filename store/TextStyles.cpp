// The font, size, bold and italic of the text being worked on: the selected
// free text, else the page text being edited.
#include <cmath>
#include <string>

#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

// A style the document can store: no size that is not a finite number.
bool storable(const TextStyle& style) { return !style.size || std::isfinite(*style.size); }

}  // namespace

bool ScoreStore::isEditingText() const { return input.editingText() || input.editingFree(); }

// A selected id that matches no free text counts as no selection, so the callers fall through to
// the page text being edited.
std::optional<std::int64_t> ScoreStore::styledFree() const { return freeIndex(input.selectedFree()); }

std::optional<ActiveTextStyle> ScoreStore::activeTextStyle() const {
    if (const std::optional<std::int64_t> free = styledFree()) {
        const FreeText& text = score().freeTexts[static_cast<std::size_t>(*free)];
        // Members absent from the free text's style are shown with their defaults, so the controls
        // get definite values.
        return ActiveTextStyle{text.fontName, text.style.size.value_or(FreeTexts::defaultSize),
                               text.style.bold.value_or(false), text.style.italic.value_or(false)};
    }
    if (!input.editingText()) return std::nullopt;
    const PageTextField field = input.editingText()->field;
    const auto font = score().textFonts.find(std::string(PageTextFields::key(field)));
    // A field without an entry in textFonts reports no font, which stands for the system font.
    return ActiveTextStyle{font == score().textFonts.end() ? std::nullopt : std::optional(font->second),
                           PageTextFields::size(field, score()), PageTextFields::isBold(field, score()),
                           PageTextFields::isItalic(field, score())};
}

void ScoreStore::setTextFont(const std::optional<std::string>& family) {
    if (const std::optional<std::int64_t> free = styledFree()) {
        snapshot();
        Score changed = score();
        changed.freeTexts[static_cast<std::size_t>(*free)].fontName = family;
        score = std::move(changed);
        return;
    }
    if (!input.editingText()) return;
    // Taken only once a target is known, so a call with nothing to style leaves no undo step.
    snapshot();
    Score changed = score();
    const std::string key(PageTextFields::key(input.editingText()->field));
    // Without a family the entry is erased, not stored empty, and activeTextStyle then finds none.
    if (family)
        changed.textFonts[key] = *family;
    else
        changed.textFonts.erase(key);
    score = std::move(changed);
}

void ScoreStore::setTextStyle(const TextStyleChange& change) {
    // The change runs on a copy, before the snapshot. A size of NaN, for example, is dropped by
    // the storable test with the score and the undo steps untouched.
    Score changed = score();
    if (const std::optional<std::int64_t> free = styledFree()) {
        change(changed.freeTexts[static_cast<std::size_t>(*free)].style);
        if (!storable(changed.freeTexts[static_cast<std::size_t>(*free)].style)) return;
    } else if (input.editingText()) {
        const std::string key(PageTextFields::key(input.editingText()->field));
        const auto entry = changed.textStyles.find(key);
        // Starts from the stored style, so a change of size alone keeps the bold and italic
        // already set. A toggle to false stores an explicit false, which differs from absent and
        // so keeps the entry.
        TextStyle style = entry == changed.textStyles.end() ? TextStyle{} : entry->second;
        change(style);
        if (!storable(style)) return;
        // With every member back to absent the field has its defaults again.
        if (style == TextStyle{})
            changed.textStyles.erase(key);
        else
            changed.textStyles[key] = style;
    } else {
        return;
    }
    // Reached only with an accepted change; score() still holds the old state here, so the
    // snapshot must come before the assignment.
    snapshot();
    score = std::move(changed);
}

}  // namespace skerrowin
