// Texts typed into the on-page editors. Typing is the one change of the
// score that takes no undo snapshot: each keystroke reaches the document at
// once, and what was typed is undone with the step before it.
#include "engraving/PageTexts.h"
#include "store/ScoreStore.h"

namespace skerrowin {

void ScoreStore::setPageText(PageTextField field, std::string text) {
    Score changed = score();
    PageTextFields::text(field, changed) = std::move(text);
    score = std::move(changed);
}

void ScoreStore::setFreeText(const Uuid& freeID, std::string text) {
    const std::optional<std::int64_t> index = freeIndex(freeID);
    if (!index) return;
    Score changed = score();
    changed.freeTexts[static_cast<std::size_t>(*index)].text = std::move(text);
    score = std::move(changed);
}

}  // namespace skerrowin
